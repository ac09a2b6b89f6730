#pragma once
// The real Thermix.mdl started as the host starts it, with helpers to read
// its table and its plots and to run it faster than its timer.

#include "CopiedTable.h"
#include "ModelWindowTest.h"
#include "PlotInput.h"

#include <QApplication>
#include <QClipboard>
#include <QMetaObject>
#include <QRegularExpression>
#include <qcustomplot.h>

#include <vector>

class ThermixTestWindow : public ModelWindowTest {
protected:
    struct Row {
        double time, pressure, volume, temperature;
    };

    // The header row as copied: every point of the table, the header's too,
    // becomes a comma.
    static QString header() { return QStringLiteral("t, cек\tP, Па\tV, мл\tT, гр, К\n"); }

    QCustomPlot& timePlot() { return control<QCustomPlot>("timePlot"); }
    QCustomPlot& pvPlot() { return control<QCustomPlot>("pvPlot"); }

    // Ticks of the model delivered at once through the timer's slot.
    void advance(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            QMetaObject::invokeMethod(window, "replot", Qt::DirectConnection);
    }
    // Ticks until the drive has switched itself off; false after `limit`.
    bool advanceUntilDriveOff(int limit = 2000)
    {
        for (int i = 0; i < limit; ++i) {
            if (button("driveButton").text() == QStringLiteral("Включить"))
                return true;
            advance(1);
        }
        return false;
    }

    // The table as the copy button puts it on the clipboard.
    QString copiedTable()
    {
        click(button("copyButton"));
        return QApplication::clipboard()->text();
    }

    // The rows of a copied table; each is checked for four cells with four
    // decimals after a comma.
    static std::vector<Row> rows(const QString& table)
    {
        static const QRegularExpression cells(
            QStringLiteral("^(-?\\d+,\\d{4})\\t(-?\\d+,\\d{4})\\t(-?\\d+,\\d{4})\\t(-?\\d+,\\d{4})$"));
        std::vector<Row> result;
        for (const QString& line : tableRows(table, header(), cells)) {
            const QStringList c = line.split('\t');
            if (c.size() == 4)
                result.push_back({cellNumber(c[0]), cellNumber(c[1]), cellNumber(c[2]), cellNumber(c[3])});
        }
        return result;
    }

    // A left drag on the plot from one pixel to another.
    static void dragOnPlot(QCustomPlot& plot, QPoint from, QPoint to)
    {
        QMouseEvent press(QEvent::MouseButtonPress, from, plot.mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&plot, &press);
        moveOnPlot(plot, (from + to) / 2, Qt::LeftButton);
        moveOnPlot(plot, to, Qt::LeftButton);
        QMouseEvent release(QEvent::MouseButtonRelease, to, plot.mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&plot, &release);
    }
};
