// The toolkit's pieces that need a display: bitmaps of controls, picture
// writers, the save dialog and the warning box, driven with real keys.

#include "DialogInput.h"
#include "MainLoop.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Form.h"
#include "toolkit/MessageBox.h"
#include "toolkit/PictureCodecs.h"
#include "toolkit/SaveDialog.h"
#include "toolkit/SpinBox.h"

#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

namespace nodalis::test {
namespace {

const std::string kArtefacts = NODALIS_ARTEFACTS;

TEST(PictureCodecsTest, WritersByExtensionInAnyCase)
{
    const std::string filter = PictureCodecs::filterString();
    EXPECT_NE(filter.find("|*.png"), std::string::npos) << filter;
    EXPECT_NE(filter.find("*.bmp"), std::string::npos) << filter;
    // The extension is matched in any case, and jpg maps to jpeg. A dot in a folder name is not
    // taken for an extension.
    EXPECT_EQ(PictureCodecs::codecFor("/tmp/a.PNG"), "png");
    EXPECT_EQ(PictureCodecs::codecFor("a.bmp"), "bmp");
    EXPECT_EQ(PictureCodecs::codecFor("a.jpg"), "jpeg");
    EXPECT_EQ(PictureCodecs::codecFor("a.xyz"), "");
    EXPECT_EQ(PictureCodecs::codecFor("/tmp/a.b/name"), "");
}

TEST(BitmapTest, APanelWithItsChildrenIsPaintedAndWritten)
{
    Form form(Form::Style::ToolWindow, 200, 100);
    Panel& inner = form.client().add<Panel>();
    inner.setBackground(0xFF0000);
    inner.setBounds({10, 10, 50, 40});
    form.show();
    // Painting waits until the child is mapped, then pumps a while longer so that it is drawn.
    ASSERT_TRUE(pumpUntil([&] { return gtk_widget_get_mapped(inner.widget()); }));
    pump(100);

    Bitmap bitmap(200, 100);
    bitmap.paint(form.client());
    const std::string path = kArtefacts + "/bitmap.png";
    PictureCodecs::save(bitmap, path, "png");
    GdkPixbuf* read = gdk_pixbuf_new_from_file(path.c_str(), nullptr);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(gdk_pixbuf_get_width(read), 200);
    EXPECT_EQ(gdk_pixbuf_get_height(read), 100);
    const guchar* pixels = gdk_pixbuf_get_pixels(read);
    const int stride = gdk_pixbuf_get_rowstride(read);
    const int channels = gdk_pixbuf_get_n_channels(read);
    // Pixel (20, 20) lies inside the red panel, which spans 10 to 60 across and 10 to 50 down;
    // (150, 80) lies outside it.
    const guchar* inside = pixels + 20 * stride + 20 * channels;
    const guchar* outside = pixels + 80 * stride + 150 * channels;
    EXPECT_EQ(inside[0], 255);
    EXPECT_EQ(inside[1], 0);
    // A nonzero green channel outside shows the background is not the panel's red.
    EXPECT_NE(outside[1], 0);
    g_object_unref(read);

    // Saving into a missing folder throws runtime_error.
    EXPECT_THROW(PictureCodecs::save(bitmap, "/nonexistent-folder/x.bmp", "bmp"), std::runtime_error);
}

TEST(SaveDialogTest, DefaultExtensionForANameWithoutOneAndCancel)
{
    const std::string folder = kArtefacts + "/save-dialog";
    std::filesystem::create_directories(folder);
    const Form owner(Form::Style::ToolWindow, 100, 100);
    // Two filter entries, with csv as the default extension.
    SaveDialog dialog("Экспорт", "CSV-файлы (*.csv)|*.csv|Все файлы (*.*)|*.*", "csv");
    DialogWatchdog watchdog(60);  // three dialogs in turn, on a busy machine
    // The dialog opens in the working folder with its name field focused:
    // plain names are typed, so no completion of a typed path gets in the way.
    const std::filesystem::path previous = std::filesystem::current_path();
    // The dialog opens in the working folder, which is restored at the end of the test.
    std::filesystem::current_path(folder);

    const struct {
        std::string text, keys;
        bool accepted;
        std::string fileName;
    } cases[] = {{"table", "Return", true, folder + "/table.csv"},
                 {"picture.bmp", "Return", true, folder + "/picture.bmp"},
                 {"", "Escape", false, ""}};
    for (const auto& c : cases) {
        const DialogAnswers answerer({{"Экспорт", c.text, c.keys}});
        // execute reports whether the dialog was accepted.
        ASSERT_EQ(dialog.execute(owner), c.accepted) << c.text;
        // The script must have answered this dialog itself.
        EXPECT_TRUE(answerer.done()) << c.text;
        if (c.accepted) {
            EXPECT_EQ(dialog.fileName(), c.fileName);
        }
    }
    std::filesystem::current_path(previous);
}

// The frequency field: [0..5000], whole numbers, showing 1.
TEST(SpinBoxTest, TextThatIsNoNumberKeepsTheValueAndANumberBeyondTheRangeIsClamped)
{
    Form form(Form::Style::ToolWindow, 200, 40);
    SpinBox& box = form.client().add<SpinBox>(SpinBox::Settings{0, 5000, 1, 1, 0, true});
    struct Case {
        std::string typed;
        double value;
        std::string shown;
    };
    // Out-of-range numbers clamp to 0 or 5000. 400 nines, 1e400 and 70000 sevens overflow, and
    // like text that is no number they keep the value 1.
    const Case cases[] = {
        {"250", 250, "250"}, {std::string(30, '9'), 5000, "5000"},
        {"-7", 0, "0"},      {std::string(400, '9'), 1, "1"},
        {"1e400", 1, "1"},   {std::string(70000, '7'), 1, "1"},
        {"abc", 1, "1"},     {"", 1, "1"},
        {"nan", 1, "1"},     {"inf", 1, "1"},
    };
    for (const Case& c : cases) {
        // Each case starts from the value 1, so a kept value shows as 1.
        gtk_spin_button_set_value(GTK_SPIN_BUTTON(box.widget()), 1);
        gtk_entry_set_text(GTK_ENTRY(box.widget()), c.typed.c_str());
        // Only the first 40 characters of the typed text go into a failure message.
        EXPECT_EQ(box.value(), c.value) << c.typed.substr(0, 40);
        EXPECT_EQ(gtk_entry_get_text(GTK_ENTRY(box.widget())), c.shown) << c.typed.substr(0, 40);
    }
}

TEST(MessageBoxTest, TheWarningReturnsWhenItsButtonIsPressed)
{
    DialogWatchdog watchdog(60);
    // The answerer exists before the warning opens, since warning returns only once the dialog is
    // closed.
    const DialogAnswers answerer({{"Предупреждение", "", "Return"}});
    const Form owner(Form::Style::ToolWindow, 100, 100);
    MessageBox::warning(owner, "Невозможно определить формат сохраняемого изображения.");
    EXPECT_TRUE(answerer.done()) << "closed by the watchdog, not by the key";
}

}  // namespace
}  // namespace nodalis::test
