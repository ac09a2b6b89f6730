#pragma once
// A fixture that runs the real Voltix.mdl as the host would, with the program
// folder (and so its Plugins/ pictures) as the working directory, and finds
// the window's controls by their object names.

#include "PluginHarness.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <vector>

class VoltixTestWindow : public ::testing::Test
{
protected:
    void SetUp() override { start(VOLTIX_PROGRAM_DIR); }
    void TearDown() override
    {
        plugin.done();
        QDir::setCurrent(home);
        EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join('\n').toStdString();
    }

    // Starts the model with the given working directory.
    void start(const QString &workingDirectory)
    {
        ASSERT_TRUE(QDir::setCurrent(workingDirectory));
        ASSERT_EQ(plugin.init(), 0);
        window = findModelWindow(plugin);
        ASSERT_NE(window, nullptr);
        window->show();
        plot = findControl<QCustomPlot>(*window, "plot");
        ASSERT_NE(plot, nullptr);
    }

    template <class Control>
    Control &control(const char *name)
    {
        Control *found = findControl<Control>(*window, QLatin1String(name));
        if (!found)
            throw std::runtime_error(std::string("no control ") + name);
        return *found;
    }
    QComboBox &box(const char *name) { return control<QComboBox>(name); }
    QPushButton &button(const char *name) { return control<QPushButton>(name); }
    QLabel &label(const char *name) { return control<QLabel>(name); }
    QSlider &slider(const char *name) { return control<QSlider>(name); }

    // Waits until the model's timer has ticked the given number of times.
    void tick(int ticks = 1) { ASSERT_TRUE(TimerTicks(*window).wait(ticks, 20000)); }

    // A circuit chosen, the supply switched on and the run started, at a time scale.
    void runCircuit(int circuit, int timeScale, bool supplyOn = true)
    {
        chooseItem(box("timeScaleBox"), timeScale);
        chooseItem(box("circuitBox"), circuit);
        if (supplyOn)
            click(button("supplyButton"));
        click(button("runButton"));
    }

    std::vector<QCPGraphData> points(int graph) const
    {
        const auto data = plot->graph(graph)->data();
        return {data->constBegin(), data->constEnd()};
    }

    QtMessageLog log;
    const QString home = QDir::currentPath();
    PluginLibrary plugin{VOLTIX_PLUGIN};
    QWidget *window = nullptr;
    QCustomPlot *plot = nullptr;
};
