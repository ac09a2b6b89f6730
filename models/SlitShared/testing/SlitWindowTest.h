#pragma once
// A fixture for the windows of the slit plug-ins: the real plug-in started as
// the host would, its plot, its replots and the recalculations of its model
// (the timeouts of the model's debounce timer).

#include "ModelWindowTest.h"
#include "PlotInput.h"

#include <qcustomplot.h>

#include <QElapsedTimer>

#include <vector>

class SlitWindowTest : public ModelWindowTest {
protected:
    void SetUp() override;

    // Waits for the next recalculation; false when none comes in time.
    bool waitRecalculation(int timeoutMilliseconds = 20000);
    // Milliseconds from the start of the clock to the last recalculation.
    qint64 lastRecalculationAt() const { return lastRecalculation; }

    // A click on the check box's text, as a user gives it.
    static void toggle(QCheckBox& box);

    std::vector<QCPGraphData> curve() const { return graphPoints(*plot->graph(0)); }
    // The curve's value nearest to the key (mm).
    double curveAt(double key) const;
    // The colour at the middle of the band over the key (mm).
    QColor bandAt(double key);

    QCustomPlot* plot = nullptr;
    QElapsedTimer clock;
    int replots = 0;
    int recalculations = 0;
    qint64 lastRecalculation = -1;
};
