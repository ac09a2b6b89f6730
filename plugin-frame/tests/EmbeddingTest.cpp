// Model windows run into an X window as the host runs them, under a real X
// server: reparenting, fitting, repeated starts and the X clipboard.

#include "PluginHarness.h"

#include <QApplication>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

class Embedding : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join('\n').toStdString(); }

    QtMessageLog log;
};

TEST_F(Embedding, RunEmbedsTheWindowAtTwoTwoAndAResizeRefitsIt)
{
    X11Panel panel(804, 604);
    PluginLibrary plugin(EMPTY_MODEL);
    ASSERT_EQ(plugin.init(), 0);
    const std::intptr_t handle = plugin.getHandle();
    ASSERT_NE(handle, -1);
    ASSERT_EQ(plugin.run(panel.id()), 0);
    EXPECT_TRUE(pumpUntil([&] { return panel.isViewable(handle); }));
    EXPECT_EQ(panel.parentOf(handle), panel.id());
    EXPECT_EQ(panel.geometry(handle), QRect(2, 2, 800, 600));
    QWidget* window = findModelWindow(plugin);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(plugin.getHandle(), handle);

    panel.resize(640, 480, plugin.getHandle());
    EXPECT_TRUE(pumpUntil([&] { return window->size() == QSize(636, 476); }));
    EXPECT_EQ(panel.geometry(handle), QRect(2, 2, 636, 476));

    ASSERT_EQ(plugin.done(), 0);
    EXPECT_EQ(panel.geometry(handle), QRect());
}

TEST_F(Embedding, TwoPluginsAlternatingTwentyTimesLeaveNoWindowBehind)
{
    X11Panel panel(804, 604);
    PluginLibrary empty(EMPTY_MODEL);
    PluginLibrary controls(CONTROLS_MODEL);
    const int windowsBefore = panel.countWindows();
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        const PluginLibrary& plugin = run % 2 ? controls : empty;
        ASSERT_EQ(plugin.init(), 0);
        const std::intptr_t handle = plugin.getHandle();
        plugin.run(panel.id());
        ASSERT_TRUE(pumpUntil([&] { return panel.isViewable(handle); }));
        ASSERT_TRUE(TimerTicks(*findModelWindow(plugin)).wait(2));
        ASSERT_EQ(plugin.done(), 0);
        EXPECT_EQ(panel.countWindows(), windowsBefore);
    }
}

TEST_F(Embedding, TheCopiedTableIsOnTheXClipboardWhileTheModelRuns)
{
    X11Panel panel(804, 604);
    PluginLibrary plugin(CONTROLS_MODEL);
    ASSERT_EQ(plugin.init(), 0);
    plugin.run(panel.id());
    QWidget* window = findModelWindow(plugin);
    moveSlider(*findControl<QSlider>(*window, "valueSlider"), 33);
    click(*findControl<QPushButton>(*window, "Копировать"));
    EXPECT_EQ(readClipboardText(), "t\tU\n0\t33");
}

}  // namespace
