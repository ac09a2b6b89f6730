// Model windows run into an X window as the host runs them, under a real X
// server: reparenting, fitting, repeated starts and the X clipboard.

#include "PluginHarness.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

class Embedding : public ::testing::Test {
protected:
    // Any Qt warning still in the log fails the test here; a test that expects a warning takes it
    // from the log first.
    void TearDown() override { EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join('\n').toStdString(); }

    QtMessageLog log;
};

TEST_F(Embedding, RunEmbedsTheWindowAtTwoTwoAndAResizeRefitsIt)
{
    // 804 x 604 leaves 800 x 600 for the model window inside the 2-pixel margin on each side.
    X11Panel panel(804, 604);
    PluginLibrary plugin(EMPTY_MODEL);
    ASSERT_EQ(plugin.init(), 0);
    const std::intptr_t handle = plugin.getHandle();
    ASSERT_NE(handle, -1);
    ASSERT_EQ(plugin.run(panel.id()), 0);
    // The asserts that follow rely on the X server reporting the window viewable, so events are
    // pumped until it does.
    EXPECT_TRUE(pumpUntil([&] { return panel.isViewable(handle); }));
    EXPECT_EQ(panel.parentOf(handle), panel.id());
    EXPECT_EQ(panel.geometry(handle), QRect(2, 2, 800, 600));
    QWidget* window = findModelWindow(plugin);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(plugin.getHandle(), handle);

    panel.resize(640, 480, plugin.getHandle());
    // The panel resize acts on the X side only; the Qt window learns its new size through the
    // event loop, hence the wait before comparing 636 x 476.
    EXPECT_TRUE(pumpUntil([&] { return window->size() == QSize(636, 476); }));
    EXPECT_EQ(panel.geometry(handle), QRect(2, 2, 636, 476));

    ASSERT_EQ(plugin.done(), 0);
    // After done the window is gone, so the query fails and the ignoring error handler leaves an
    // empty rectangle.
    EXPECT_EQ(panel.geometry(handle), QRect());
}

TEST_F(Embedding, TwoPluginsAlternatingTwentyTimesLeaveNoWindowBehind)
{
    X11Panel panel(804, 604);
    PluginLibrary empty(EMPTY_MODEL);
    PluginLibrary controls(CONTROLS_MODEL);
    // Taken once before the loop: after each done the server must be back at exactly this count.
    const int windowsBefore = panel.countWindows();
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        // Odd runs use the controls model and even runs the empty one, so each init follows the
        // other plug-in's done.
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

// Qt refuses the embedded model window as the transient parent of the
// windows made inside it (and warns); they get the host's window instead.
TEST_F(Embedding, TheModelsListsAndBoxesAreTransientForTheHostsWindow)
{
    X11Panel panel(804, 604);
    // Held by unique_ptr so the library can be unloaded before the last warning, which shows its
    // message handler is gone.
    auto plugin = std::make_unique<PluginLibrary>(CONTROLS_MODEL);
    ASSERT_EQ(plugin->init(), 0);
    plugin->run(panel.id());
    QWidget* window = findModelWindow(*plugin);
    ASSERT_TRUE(pumpUntil([&] { return panel.isViewable(plugin->getHandle()); }));

    auto* kinds = findControl<QComboBox>(*window, "kindBox");
    QTest::mouseClick(kinds, Qt::LeftButton);
    QWidget* list = kinds->view()->window();
    // The popup is a top-level window of its own; its X id is checked only once it is both visible
    // to Qt and viewable on the server.
    ASSERT_TRUE(pumpUntil([&] { return list->isVisible() && panel.isViewable(std::intptr_t(list->winId())); }));
    EXPECT_EQ(panel.transientFor(std::intptr_t(list->winId())), panel.id());
    kinds->hidePopup();

    click(*findControl<QPushButton>(*window, "fullButton"));
    auto* box = window->findChild<QMessageBox*>("tableFullBox");
    ASSERT_NE(box, nullptr);
    const auto boxWindow = std::intptr_t(box->winId());
    ASSERT_TRUE(pumpUntil([&] { return panel.isViewable(boxWindow); }));
    EXPECT_EQ(panel.transientFor(boxWindow), panel.id());
    // The box is not reparented into the panel; only its transient hint points at the panel.
    EXPECT_NE(panel.parentOf(boxWindow), panel.id());

    // Only the refusal is dropped; the handler before it gets everything else.
    qWarning("another warning");
    EXPECT_EQ(log.takeWarnings(), QStringList{QStringLiteral("another warning")});
    ASSERT_EQ(plugin->done(), 0);
    plugin.reset();
    // Were the plug-in's handler still installed, this would call into the
    // unloaded library.
    qWarning("after the model");
    EXPECT_EQ(log.takeWarnings(), QStringList{QStringLiteral("after the model")});
}

}  // namespace
