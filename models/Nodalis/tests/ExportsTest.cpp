// The plug-in's entry points through dlopen: title, start and end of a
// model, the graphics runtime, and the embedding into a host panel.

#include "PluginProcess.h"

#include <array>
#include <memory>
#include <cstring>

#include <glib-object.h>
#include <gtest/gtest.h>

namespace nodalis::test {
namespace {

// The runtime's count as any module of the process sees it.
int runtimeStarts()
{
    // Read from type data on G_TYPE_OBJECT under a quark name, which the GLib type system keeps
    // once for the whole process; an unset value reads as 0.
    return GPOINTER_TO_INT(g_type_get_qdata(G_TYPE_OBJECT, g_quark_from_string("nodalis-graphics-runtime-starts")));
}

void setRuntimeStarts(int count)
{
    g_type_set_qdata(G_TYPE_OBJECT, g_quark_from_string("nodalis-graphics-runtime-starts"), GINT_TO_POINTER(count));
}

class ExportsTest : public testing::Test {
protected:
    LoadedPlugin plugin{pluginPath()};
};

TEST_F(ExportsTest, TitleIsWrittenWithItsSizeAndNothingMore)
{
    std::array<unsigned char, 512> buffer{};
    // The caller offers 256 bytes; the plug-in writes 28: 13 UTF-16 characters plus the
    // terminating zero, two bytes each.
    std::int32_t size = 256;
    ASSERT_EQ(plugin.getName(buffer.data(), &size), 0);
    EXPECT_EQ(size, 28);
    const char16_t title[] = u"Стоячие волны";
    // Index 13 compares the terminator; each unit is checked low byte first, so the title is
    // written little-endian.
    for (std::size_t i = 0; i < 14; ++i) {
        EXPECT_EQ(buffer[2 * i], title[i] & 0xFF) << i;
        EXPECT_EQ(buffer[2 * i + 1], title[i] >> 8) << i;
    }
    // Nothing past the reported size is touched, though 256 bytes were offered.
    for (std::size_t i = 28; i < buffer.size(); ++i)
        ASSERT_EQ(buffer[i], 0) << i;
    // A null buffer or a null size is refused with a non-zero result.
    EXPECT_NE(plugin.getName(nullptr, &size), 0);
    EXPECT_NE(plugin.getName(buffer.data(), nullptr), 0);
}

TEST_F(ExportsTest, DoneWithoutFormAndRunWithoutFormChangeNothing)
{
    // done without a form returns 0 each time, and the handle reads -1 while no form exists.
    EXPECT_EQ(plugin.done(), 0);
    EXPECT_EQ(plugin.done(), 0);
    EXPECT_EQ(plugin.mainForm(), nullptr);
    EXPECT_EQ(plugin.getHandle(), -1);
    HostPanel panel(400, 300);
    // run without init reports 1 and leaves the panel with no child window.
    EXPECT_EQ(plugin.run(panel.window()), 1);
    EXPECT_TRUE(childrenOf(panel.window()).empty());
}

TEST_F(ExportsTest, SecondInitKeepsTheOneForm)
{
    ASSERT_EQ(plugin.init(0), 0);
    TfmMain* first = plugin.mainForm();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(plugin.getHandle(), -1);
    // A second init returns 0 without making a second form; done then clears the form, the
    // parameter window and the handle.
    EXPECT_EQ(plugin.init(0), 0);
    EXPECT_EQ(plugin.mainForm(), first);
    EXPECT_EQ(plugin.done(), 0);
    EXPECT_EQ(plugin.mainForm(), nullptr);
    EXPECT_EQ(plugin.settings(), nullptr);
    EXPECT_EQ(plugin.getHandle(), -1);
}

TEST_F(ExportsTest, RuntimeIsStartedAndStoppedOnlyWhenItDidNotRun)
{
    // The count starts at 0 for this process; init raises it to 1 and done brings it back.
    ASSERT_EQ(runtimeStarts(), 0);
    plugin.init(0);
    EXPECT_EQ(runtimeStarts(), 1);
    plugin.done();
    EXPECT_EQ(runtimeStarts(), 0);

    setRuntimeStarts(1);  // another module of the process runs it
    plugin.init(0);
    // Found at 1, init leaves the runtime alone and done does not stop it, so the count stays 1.
    EXPECT_EQ(runtimeStarts(), 1);
    plugin.done();
    EXPECT_EQ(runtimeStarts(), 1);
    // Reset because the type data lasts for the whole process and later tests expect 0.
    setRuntimeStarts(0);
}

TEST_F(ExportsTest, RunPutsBothWindowsIntoThePanelAndFitsTheForm)
{
    HostPanel panel(900, 640);
    ASSERT_EQ(plugin.init(0), 0);
    const std::intptr_t form = plugin.getHandle();
    ASSERT_EQ(plugin.run(panel.window()), 0);
    pump(200);
    const auto children = childrenOf(panel.window());
    // The panel gets two child windows in this order: an unmapped one, then the form.
    ASSERT_EQ(children.size(), 2u);
    const WindowState hidden = windowState(static_cast<std::intptr_t>(children[0]));
    EXPECT_FALSE(hidden.mapped);
    const WindowState shown = windowState(form);
    EXPECT_EQ(static_cast<std::intptr_t>(children[1]), form);
    EXPECT_TRUE(shown.mapped);
    EXPECT_EQ(shown.parent, static_cast<XWindow>(panel.window()));
    // The form sits 2 pixels in from each edge: 900 x 640 gives 896 x 636 at (2, 2).
    EXPECT_EQ(shown.x, 2);
    EXPECT_EQ(shown.y, 2);
    EXPECT_EQ(shown.width, 896);
    EXPECT_EQ(shown.height, 636);
    // The form's client area follows the X window only after the main loop has run, so it is
    // waited for.
    EXPECT_TRUE(pumpUntil([&] { return plugin.mainForm()->client().width() == 896; }));
    screenshot("embedded");

    panel.resize(1000, 700);
    // fit applies the panel's new size to the form: 1000 x 700 gives 996 x 696.
    panel.fit(plugin.getHandle());
    pump(200);
    const WindowState refitted = windowState(form);
    EXPECT_EQ(refitted.width, 996);
    EXPECT_EQ(refitted.height, 696);
    EXPECT_TRUE(pumpUntil([&] { return plugin.mainForm()->client().height() == 696; }));

    plugin.done();
    pump(100);
    // done removes both child windows from the panel.
    EXPECT_TRUE(childrenOf(panel.window()).empty());
}

TEST_F(ExportsTest, RunIntoAWindowThatIsGoneFailsAndShowsNothing)
{
    ASSERT_EQ(plugin.init(0), 0);
    const int before = windowCount();
    // The panel is destroyed at the end of this block, leaving an X id that names no window.
    std::intptr_t gone = 0;
    {
        HostPanel panel(300, 200);
        gone = panel.window();
    }
    pump(50);
    // run into it returns 1 and writes a message naming _pmRun to stderr.
    testing::internal::CaptureStderr();
    EXPECT_EQ(plugin.run(gone), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Nodalis: _pmRun"), std::string::npos);
    pump(100);
    // The form stays unmapped and no window is left over: the count is at most what it was before
    // run.
    EXPECT_FALSE(windowState(plugin.getHandle()).mapped);
    EXPECT_EQ(plugin.done(), 0);
    EXPECT_LE(windowCount(), before);
}

// The program calls _pmDone before its panel goes; should a host destroy
// the panel first, the end must still be clean.
TEST_F(ExportsTest, DoneRightAfterTheHostPanelIsGoneLeavesTheProcessWorking)
{
    auto panel = std::make_unique<HostPanel>(500, 400);
    ASSERT_EQ(plugin.init(0), 0);
    ASSERT_EQ(plugin.run(panel->window()), 0);
    pump(100);
    // A click at (27, 26) of the form, which must set the modeling timer running, as the next
    // check requires.
    click(plugin.getHandle(), 8 + 19, 8 + 18);
    pump(60);
    EXPECT_TRUE(plugin.mainForm()->tmModeling->enabled());
    panel.reset();
    EXPECT_EQ(plugin.done(), 0);
    // The form and its running timer are gone: nothing of them fires later.
    EXPECT_EQ(plugin.mainForm(), nullptr);
    // Pumping for 200 ms gives anything left of the old form the chance to fire.
    pump(200);

    // A new init and run in a new panel still work: the form is mapped at 500 - 4 = 496 pixels
    // wide.
    HostPanel next(500, 400);
    ASSERT_EQ(plugin.init(0), 0);
    ASSERT_EQ(plugin.run(next.window()), 0);
    pump(100);
    EXPECT_TRUE(windowState(plugin.getHandle()).mapped);
    EXPECT_EQ(windowState(plugin.getHandle()).width, 496);
}

}  // namespace
}  // namespace nodalis::test
