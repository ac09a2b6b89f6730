#pragma once
// A fixture that runs the real model plug-in as the host would, with the
// program folder (and so its Plugins/ pictures) as the working directory,
// shows its window and finds controls by their object names. A test fails
// when Qt reports any warning while it runs, or when its thread pool ran
// (PooledThreads.h).
//
//   class VoltixWindow : public ModelWindowTest {};
//   TEST_F(VoltixWindow, Starts)
//   {
//       click(button("runButton"));
//       tick(3);
//       EXPECT_EQ(label("infoLabel").text(), "...");
//   }

#include "PluginHarness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

class ModelWindowTest : public ::testing::Test {
protected:
    // The model of modeling_add_model_test.
    ModelWindowTest();
    ModelWindowTest(const std::string& pluginPath, const QString& programDir);

    void SetUp() override;
    void TearDown() override;

    // Starts the model (pmInit) with the given working directory and shows its window.
    void start(const QString& workingDirectory);

    template <class Control>
    Control& control(const char* name)
    {
        Control* found = findControl<Control>(*window, QLatin1String(name));
        if (!found)
            throw std::runtime_error(std::string("no control ") + name);
        return *found;
    }
    QComboBox& box(const char* name) { return control<QComboBox>(name); }
    QPushButton& button(const char* name) { return control<QPushButton>(name); }
    QLabel& label(const char* name) { return control<QLabel>(name); }
    QSlider& slider(const char* name) { return control<QSlider>(name); }
    QCheckBox& checkBox(const char* name) { return control<QCheckBox>(name); }

    // Waits until the model's timers have ticked the given number of times.
    void tick(int ticks = 1);
    // Saves what the window shows as <name>.png among the test's artefacts.
    void saveScreenshot(const QString& name);

    QtMessageLog log;
    const QString home = QDir::currentPath();
    const QString programDir;
    PluginLibrary plugin;
    QWidget* window = nullptr;
};
