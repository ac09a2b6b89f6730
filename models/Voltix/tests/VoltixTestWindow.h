#pragma once
// The model-window fixture on the real Voltix.mdl, with its plot and the
// circuit runs the tests start.

#include "ModelWindowTest.h"
#include "PlotInput.h"

#include <qcustomplot.h>

#include <vector>

class VoltixTestWindow : public ModelWindowTest {
protected:
    void SetUp() override
    {
        ModelWindowTest::SetUp();
        findPlot();
    }

    void start(const QString& workingDirectory)
    {
        ModelWindowTest::start(workingDirectory);
        findPlot();
    }

    // A circuit chosen, the supply switched on and the run started, at a time scale.
    void runCircuit(int circuit, int timeScale, bool supplyOn = true)
    {
        chooseItem(box("timeScaleBox"), timeScale);
        chooseItem(box("circuitBox"), circuit);
        if (supplyOn)
            click(button("supplyButton"));
        click(button("runButton"));
    }

    std::vector<QCPGraphData> points(int graph) const { return graphPoints(*plot->graph(graph)); }

    QCustomPlot* plot = nullptr;

private:
    void findPlot()
    {
        plot = window ? findControl<QCustomPlot>(*window, "plot") : nullptr;
        ASSERT_NE(plot, nullptr);
    }
};
