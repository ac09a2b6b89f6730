#pragma once
// The real Kinetra.mdl started as the host would, with the helpers its tests
// share: the plot, the recorded table and the choice of a system.

#include "CopiedTable.h"
#include "ModelWindowTest.h"
#include "PlotInput.h"

#include <QClipboard>
#include <QGuiApplication>

#include <ostream>
#include <qcustomplot.h>

// Readable failures of text comparisons.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class KinetraTestWindow : public ModelWindowTest {
protected:
    enum { NoSystem = 0, Pendulum = 1, Pulley = 2 };

    QCustomPlot& plot() { return control<QCustomPlot>("plot"); }
    QWidget& scene() { return control<QWidget>("scene"); }
    // The table as "Скопировать" puts it on the clipboard.
    QString copiedTable()
    {
        click(button("copyButton"));
        return QGuiApplication::clipboard()->text();
    }

    // Picks the system from the list, as with the mouse (the keys of
    // chooseItem pass the items in between), and lets a tick write its
    // starting history.
    void pick(int system) { box("systemBox").setCurrentIndex(system); }
    void choose(int system)
    {
        pick(system);
        tick();
    }
    // Runs the given number of ticks, then stops.
    void run(int ticks)
    {
        click(button("runButton"));
        tick(ticks);
        click(button("runButton"));
    }
    // The rows of the table after its header, whichever system's it is.
    QStringList rows(const QString& text) { return tableRows(text, text.section('\n', 0, 0) + '\n'); }
};
