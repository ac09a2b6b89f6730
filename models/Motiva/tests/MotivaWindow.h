#pragma once
// The real Motiva.mdl, started as the host would, with helpers that choose a
// system, set sliders and run the window's timer slot.

#include "ModelWindowTest.h"
#include "PlotInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaObject>
#include <qcustomplot.h>

#include <vector>

enum System { NoSystem = 0, Boat = 1, Throw = 2, Oscillations = 3 };

class MotivaWindow : public ModelWindowTest {
protected:
    QCustomPlot& plot() { return control<QCustomPlot>("plot"); }
    QWidget& scene() { return control<QWidget>("scene"); }
    QSlider& param(int k) { return slider(("paramSlider" + std::to_string(k)).c_str()); }
    QLabel& paramLabel(int k) { return label(("paramLabel" + std::to_string(k)).c_str()); }
    QObject& table() { return *window->findChild<QObject*>(QStringLiteral("clipboardTable")); }

    void choose(int system) { chooseItem(box("systemBox"), system); }
    // Slider values as a user sets them, from slider 0 on.
    void setSliders(std::initializer_list<int> values)
    {
        int k = 0;
        for (int value : values)
            moveSlider(param(k++), value);
    }
    // The window's timer slot, run `ticks` times here and now (the timer
    // itself may tick in between while events are delivered).
    void step(int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i)
            QMetaObject::invokeMethod(window, "replot", Qt::DirectConnection);
    }
    bool running() { return button("runButton").text() == QStringLiteral("Остановить"); }
    // Steps until the run stops by itself; false when it does not within the ticks.
    bool runToEnd(int maxTicks)
    {
        for (int i = 0; i < maxTicks && running(); ++i)
            step();
        return !running();
    }
    std::vector<QCPGraphData> points(int graph) { return graphPoints(*plot().graph(graph)); }
    // The table as "Скопировать" puts it on the clipboard.
    QString copiedTable()
    {
        click(button("copyButton"));
        return QGuiApplication::clipboard()->text();
    }
};
