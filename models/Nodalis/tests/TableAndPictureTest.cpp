// The table and picture export through the tool bar and the real save
// dialog, with names typed by xdotool into the dialog's name field.

#include "DialogInput.h"
#include "StartedForm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace nodalis::test {
namespace {

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits on CR LF only, so a lone LF stays inside a line. For example, "a\r\nb" gives {"a"} and a
// failed expectation, since start ends at 3, not 4.
std::vector<std::string> crlfLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the last line ends with CR LF too";
    return lines;
}

class ExportFixture : public StartedForm {
public:
    // The folder is removed and made again for each fixture, so files from an earlier run cannot
    // pass the exists checks.
    explicit ExportFixture(const std::string& name) : folder_(std::string(NODALIS_ARTEFACTS) + "/" + name)
    {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The old working folder is kept so that the destructor can go back to it.
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);  // the dialog opens here
    }
    ~ExportFixture()
    {
        // The plug-in is finished while the working folder is still the export folder.
        plugin.done();
        std::filesystem::current_path(previous_);
    }
    // Presses the button, whose handler runs the dialogs answered by a script
    // and writes the file before the press returns; the watchdog's generous
    // limit cancels what a lost answer leaves open. Each step: the title of
    // the window waited for and the text typed before Return.
    void exportWith(const SpeedButton* button, const std::vector<std::pair<std::string, std::string>>& steps,
                    const std::filesystem::path& expected)
    {
        DialogWatchdog watchdog(60);
        std::vector<DialogAnswer> answers;
        for (const auto& [title, text] : steps)
            answers.push_back({title, text, "Return"});
        // The answerer is built before the press so that it is in place when the handler opens the
        // first dialog.
        const DialogAnswers answerer(answers);
        press(button);
        // Only existence is checked here; the callers check contents.
        EXPECT_TRUE(std::filesystem::exists(expected));
    }
    std::filesystem::path file(const std::string& name) const { return folder_ / name; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

// The columns follow txt2, txt1, txt0, and each cell ends with a tab, so the line ends with one
// too.
std::string header(const TfmMain& form)
{
    return "t, с\tАмплитуда(" + form.txt2->text() + ")\tАмплитуда(" + form.txt1->text() + ")\tАмплитуда(" +
           form.txt0->text() + ")\t";
}

TEST(TableExportTest, HeaderOnlyBeforeAnyTickAndTheLastTwoThousandSamplesAfterALongRun)
{
    ExportFixture fixture("table-export");
    ASSERT_TRUE(fixture.start());
    TfmMain& form = *fixture.form;
    // Before the start button is pressed there are no samples, so the file must hold only the
    // header line.
    fixture.exportWith(form.sbExportText, {{"Экспорт", "empty"}}, fixture.file("empty.csv"));
    EXPECT_EQ(crlfLines(contents(fixture.file("empty.csv"))), std::vector<std::string>{header(form)});

    fixture.press(form.sbModelingStart);
    fixture.press(form.sbModelingPause);
    // 85 clicks in one xdotool run step quickly. The loop below then steps one press at a time
    // until at least 2300 cells have advanced, more than the 2000 rows the table holds.
    fixture.pressRepeatedly(form.sbModelingStepForward, 85);
    while (form.cellsAdvanced < 2300)
        fixture.press(form.sbModelingStepForward);
    fixture.exportWith(form.sbExportText, {{"Экспорт", "run"}}, fixture.file("run.csv"));
    const std::vector<std::string> lines = crlfLines(contents(fixture.file("run.csv")));
    // The header plus 2000 rows: with 2300 or more cells advanced, the older samples have been
    // dropped.
    ASSERT_EQ(lines.size(), 2001u);
    EXPECT_EQ(lines[0], header(form));
    // The time has six decimals and each of the three amplitudes has three; either separator
    // matches.
    const std::regex row("-?\\d+[.,]\\d{6}(\\t-?\\d+[.,]\\d{3}){3}");
    // Checks rows 1, 200, 399 and so on up to 1991.
    for (std::size_t n = 1; n < lines.size(); n += 199)
        EXPECT_TRUE(std::regex_match(lines[n], row)) << lines[n];
    // The newest sample of probe 2 ends the table.
    const double newest = (form.cellsAdvanced - 1) * 0.002 / 1;
    // A comma is turned into a point so that stod, under the process's C numeric locale, reads the
    // whole field.
    EXPECT_NEAR(std::stod(std::regex_replace(lines.back().substr(0, lines.back().find('\t')), std::regex(","), ".")),
                newest, 1e-6);
}

TEST(PictureExportTest, DefaultPngAndAnUnknownExtensionAskedAgain)
{
    ExportFixture fixture("picture-export");
    ASSERT_TRUE(fixture.start());
    TfmMain& form = *fixture.form;
    fixture.exportWith(form.sbExportPicture, {{"Экспорт", "plain"}}, fixture.file("plain.png"));
    const std::string png = contents(fixture.file("plain.png"));
    ASSERT_GT(png.size(), 24u);
    // Offset 1 skips the first signature byte; bytes 1 to 3 spell PNG.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Reads a 32-bit big-endian number. In a PNG, width and height sit at 16 and 20, after the
    // 8-byte signature and the IHDR chunk's length and type.
    auto bigEndian = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(bigEndian(16), static_cast<unsigned>(form.Panel1->width()));
    EXPECT_EQ(bigEndian(20), static_cast<unsigned>(form.Panel1->height()));

    // The unknown extension brings a warning, answered by Return. Then the save dialog opens
    // again, and a .bmp name is accepted.
    fixture.exportWith(form.sbExportPicture, {{"Экспорт", "odd.xyz"}, {"Предупреждение", ""}, {"Экспорт", "odd.bmp"}},
                       fixture.file("odd.bmp"));
    // Nothing is written under the rejected name.
    EXPECT_FALSE(std::filesystem::exists(fixture.file("odd.xyz")));
    EXPECT_EQ(contents(fixture.file("odd.bmp")).substr(0, 2), "BM");
}

// Under the locale runs: the table's numbers carry the user's separator.
TEST(LocaleTest, TableNumbersUseTheUsersDecimalSeparator)
{
    const char* wanted = std::getenv("NODALIS_EXPECT_DECIMAL");
    // Without the expected separator in the environment, the test stops here.
    ASSERT_NE(wanted, nullptr);
    // A folder per separator keeps the two locale runs apart.
    ExportFixture fixture(std::string("table-locale") + (std::string(wanted) == "," ? "-comma" : "-point"));
    ASSERT_TRUE(fixture.start());
    TfmMain& form = *fixture.form;
    fixture.press(form.sbModelingStart);
    fixture.press(form.sbModelingPause);
    fixture.exportWith(form.sbExportText, {{"Экспорт", "table"}}, fixture.file("table.csv"));
    const std::vector<std::string> lines = crlfLines(contents(fixture.file("table.csv")));
    ASSERT_GT(lines.size(), 1u);
    // The point needs escaping in the regex; the comma does not.
    const std::string d = std::string(wanted) == "," ? "," : "\\.";
    // The header shows the amplitude fields as the form starts, written with the wanted separator.
    EXPECT_EQ(lines[0], "t, с\tАмплитуда(0" + std::string(wanted) + "300)\tАмплитуда(0" + wanted + "500)\tАмплитуда(1" +
                            wanted + "700)\t");
    // Only the first data row is checked, and no minus sign is allowed before its time.
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("\\d+" + d + "\\d{6}(\\t-?\\d+" + d + "\\d{3}){3}"))) << lines[1];
}

}  // namespace
}  // namespace nodalis::test

namespace nodalis::test {
namespace {

// Writes beyond `bytes` fail with EFBIG, as a full disk fails them.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The old limit and the SIGXFSZ handler are kept for the destructor. Ignoring the signal
        // makes an oversized write fail with EFBIG instead of ending the process.
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousSignal_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous_;
        // Only the soft limit is lowered, so the destructor can raise it back to the unchanged
        // hard limit.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousSignal_);
    }

private:
    rlimit previous_{};
    sighandler_t previousSignal_;
};

std::vector<std::string> namesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    // Yields bare names, in whatever order the directory iteration gives.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

TEST(ExportOverAnOldFileTest, AFailedWriteKeepsTheOldFileAndLeavesNoOtherAndASuccessfulOneReplacesIt)
{
    ExportFixture fixture("export-over-old");
    ASSERT_TRUE(fixture.start());
    TfmMain& form = *fixture.form;
    struct Case {
        const SpeedButton* button;
        std::string name;
        std::string newStart;  // the first bytes of a new file
    };
    const Case cases[] = {{form.sbExportText, "old.csv", "t, с\t"}, {form.sbExportPicture, "old.png", "\x89PNG"}};
    // 9000 bytes, far beyond the 32-byte limit, so a truncated and rewritten old file would show
    // as changed.
    const std::string old(9000, 'o');
    for (const Case& c : cases) {
        // The folder is emptied so that the name checks see only this case's files.
        for (const std::string& name : namesIn(fixture.file("")))
            std::filesystem::remove(fixture.file(name));
        std::ofstream(fixture.file(c.name), std::ios::binary) << old;
        {
            DialogWatchdog watchdog(60);
            DialogsSeen dialogs;
            // The limit is scoped to this block, so it is lifted before the file checks and the
            // second export.
            FileSizeLimit limit(32);
            const DialogAnswers answerer({{"Экспорт", c.name, "Return"}, {"Предупреждение", "", "Return"}});
            fixture.press(c.button);
            // Two dialogs seen and none open means the save dialog and the warning have both come
            // and gone.
            ASSERT_TRUE(pumpUntil([&] { return dialogs.sightings().size() == 2 && !DialogsSeen::anyShown(); }, 60000));
            EXPECT_EQ(dialogs.sightings()[1].title, "Предупреждение") << c.name;
        }
        // The old contents survive the failed write, and no other file is left beside the old one.
        EXPECT_EQ(contents(fixture.file(c.name)), old) << c.name;
        EXPECT_EQ(namesIn(fixture.file("")), std::vector<std::string>{c.name});

        DialogWatchdog watchdog(60);
        const DialogAnswers answerer({{"Экспорт", c.name, "Return"}});
        fixture.press(c.button);
        // Without the limit the same export replaces the file; the wait lasts until its contents
        // differ and no dialog shows.
        ASSERT_TRUE(
            pumpUntil([&] { return contents(fixture.file(c.name)) != old && !DialogsSeen::anyShown(); }, 60000));
        // The new file begins with its format's own bytes: the start of the table header or the
        // PNG signature.
        EXPECT_EQ(contents(fixture.file(c.name)).substr(0, c.newStart.size()), c.newStart) << c.name;
        EXPECT_EQ(namesIn(fixture.file("")), std::vector<std::string>{c.name});
    }
}

std::string mountNamespaceOf(const std::string& process)
{
    std::error_code error;
    // On error, error_code is set and the path is empty, so two unreadable links compare equal.
    return std::filesystem::read_symlink("/proc/" + process + "/ns/mnt", error).string();
}

// A small file system of its own over a folder: a tmpfs mounted only in a
// mount namespace that the test process does not share with its parent (the
// test is run under unshare), so that nothing is mounted on the machine.
class PrivateTmpfs {
public:
    PrivateTmpfs(const std::filesystem::path& folder, unsigned long flags) : folder_(folder)
    {
        // Two empty strings count as one shared namespace, so nothing is mounted then.
        const bool isPrivate = mountNamespaceOf("self") != mountNamespaceOf(std::to_string(getppid()));
        // The 64 KiB size lets fill exhaust the file system quickly.
        mounted_ = isPrivate && mount("tmpfs", folder.c_str(), "tmpfs", flags, "size=64k") == 0;
    }
    ~PrivateTmpfs()
    {
        if (mounted_)
            umount2(folder_.c_str(), MNT_DETACH);
    }
    PrivateTmpfs(const PrivateTmpfs&) = delete;
    PrivateTmpfs& operator=(const PrivateTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    // Writes a file until the system says that no space is left.
    bool fill() const
    {
        const int fd = open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        const std::string block(4096, 'f');
        // Writes 4 KiB blocks until write stops returning a positive count.
        while (fd >= 0 && write(fd, block.data(), block.size()) > 0) {
        }
        // errno is read right after the failing write. Only ENOSPC counts as full; a failed open
        // gives false.
        const bool full = fd >= 0 && errno == ENOSPC;
        if (fd >= 0)
            close(fd);
        return full;
    }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

// Run in the Russian locale, in a mount namespace of its own. A read-only
// file system stands for a folder that cannot be written: root writes into
// any folder whatever its permissions, but not there.
TEST(UnwritableFolderTest, TheWarningGivesTheSystemsReasonOnAFullAndOnAReadOnlyFileSystem)
{
    ExportFixture fixture("unwritable-folder");
    ASSERT_TRUE(fixture.start());
    TfmMain& form = *fixture.form;
    const std::string full = "На устройстве не осталось свободного места";
    const std::string readOnly = "Файловая система доступна только для чтения";
    struct Case {
        const SpeedButton* button;
        std::string name;
        unsigned long mountFlags;
        std::string reason;
    };
    // Each button is tried on a full file system and on a read-only one, each with the system's
    // own message as the reason.
    const Case cases[] = {{form.sbExportText, "new.txt", 0, full},
                          {form.sbExportPicture, "new.png", 0, full},
                          {form.sbExportText, "new.txt", MS_RDONLY, readOnly},
                          {form.sbExportPicture, "new.png", MS_RDONLY, readOnly}};
    const std::filesystem::path& folder = fixture.folder();
    for (const Case& c : cases) {
        // A fresh tmpfs for each case is mounted over the fixture's folder and detached at the end
        // of the iteration.
        const PrivateTmpfs disk(folder, c.mountFlags);
        ASSERT_TRUE(disk.mounted()) << "run under unshare --mount --map-root-user";
        // The old working folder lies under the new mount, so it must be entered again to reach
        // the tmpfs.
        std::filesystem::current_path(folder);  // the dialog opens on the mounted folder
        // Only the writable case is filled; the read-only one refuses writes anyway.
        if (c.mountFlags == 0) {
            ASSERT_TRUE(disk.fill());
        }
        // The names before the export, filler included, must be unchanged afterwards.
        const std::vector<std::string> before = namesIn(folder);

        DialogWatchdog watchdog(60);
        DialogsSeen dialogs;
        const DialogAnswers answerer({{"Экспорт", c.name, "Return"}, {"Предупреждение", "", "Return"}});
        fixture.press(c.button);
        ASSERT_TRUE(pumpUntil([&] { return dialogs.sightings().size() == 2 && !DialogsSeen::anyShown(); }, 60000));
        EXPECT_EQ(dialogs.sightings()[1].title, "Предупреждение") << c.name;
        // The warning gives the full path of the file, then the system's reason.
        EXPECT_EQ(dialogs.sightings()[1].text,
                  "Не удалось записать файл " + (folder / c.name).string() + ": " + c.reason)
            << c.name;
        EXPECT_EQ(namesIn(folder), before) << c.name;
    }
}

}  // namespace
}  // namespace nodalis::test

namespace nodalis::test {
namespace {

// The pointer rests on the button until its tooltip shows, then clicks it.
void clickAfterTooltip(StartedForm& started, const SpeedButton* button)
{
    // Only a move, without a click, so the pointer rests on the button until the tooltip appears.
    runPumping({"xdotool", "mousemove", "--window", std::to_string(started.plugin.getHandle()),
                std::to_string(static_cast<int>(button->x() + button->width() / 2)),
                std::to_string(static_cast<int>(button->y() + button->height() / 2))});
    ASSERT_TRUE(pumpUntil([] { return DialogsSeen::tooltipShown(); }, 30000));
    // The click is a separate xdotool run, made only after the tooltip has shown.
    runPumping({"xdotool", "click", "1"});
}

// Once the dialog counted is shown, the pointer moves on the button below
// and the dialog is cancelled when a tooltip shows, or after the time a
// tooltip takes many times over.
class CancelAfterAMove {
public:
    CancelAfterAMove(const DialogsSeen& dialogs, std::size_t count)
        : dialogs_(dialogs), count_(count), source_(g_timeout_add(20, &CancelAfterAMove::look, this))
    {
    }
    ~CancelAfterAMove() { g_source_remove(source_); }

private:
    static gboolean look(gpointer self)
    {
        auto* probe = static_cast<CancelAfterAMove*>(self);
        // Waits while the number of sightings differs from count_ or no dialog is shown. For
        // example, with count 3 nothing happens during the first two dialogs.
        if (probe->dialogs_.sightings().size() != probe->count_ || !DialogsSeen::anyShown())
            return G_SOURCE_CONTINUE;
        // The first time, the time is noted and the pointer is moved 2 right and 1 down, without
        // waiting for xdotool.
        if (probe->movedAt_ == 0) {
            probe->movedAt_ = g_get_monotonic_time();
            startInBackground({"xdotool", "mousemove_relative", "--", "2", "1"});
        } else if (DialogsSeen::tooltipShown() || g_get_monotonic_time() - probe->movedAt_ > 5 * G_USEC_PER_SEC) {
            // Only the list is freed; its windows are not referenced by it.
            GList* toplevels = gtk_window_list_toplevels();
            for (GList* item = toplevels; item; item = item->next)
                if (GTK_IS_DIALOG(item->data) && gtk_widget_get_mapped(GTK_WIDGET(item->data)))
                    gtk_dialog_response(GTK_DIALOG(item->data), GTK_RESPONSE_CANCEL);
            g_list_free(toplevels);
        }
        return G_SOURCE_CONTINUE;
    }

    const DialogsSeen& dialogs_;
    std::size_t count_;
    guint source_;
    gint64 movedAt_ = 0;
};

TEST(ExportDialogsTest, TheSaveDialogAndTheWarningAreTransientForTheProgramAndHideTheTooltip)
{
    ExportFixture fixture("export-dialogs");
    ASSERT_TRUE(fixture.start());
    const SpeedButton* button = fixture.form->sbExportPicture;
    DialogWatchdog watchdog(60);
    DialogsSeen dialogs;
    // Acts on the third dialog, the save dialog that reopens after the warning, which the scripted
    // answers do not cover.
    CancelAfterAMove cancel(dialogs, 3);
    const DialogAnswers answerer({{"Экспорт", "odd.xyz", "Return"}, {"Предупреждение", "", "Return"}});
    clickAfterTooltip(fixture, button);
    ASSERT_TRUE(pumpUntil([&] { return dialogs.sightings().size() == 3 && !DialogsSeen::anyShown(); }, 60000));
    const std::vector<std::string> titles{"Экспорт", "Предупреждение", "Экспорт"};
    for (std::size_t n = 0; n < titles.size(); ++n) {
        EXPECT_EQ(dialogs.sightings()[n].title, titles[n]);
        // Each dialog must be transient for the host panel's top-level window, compared by window
        // id.
        EXPECT_EQ(dialogs.sightings()[n].transientFor, static_cast<unsigned long>(fixture.panel.toplevelWindow()))
            << titles[n];
    }
    // No tooltip may show next to any dialog.
    EXPECT_FALSE(dialogs.tooltipBesideADialog());
    EXPECT_TRUE(gtk_widget_get_has_tooltip(button->widget())) << "the hint is back after the dialogs";
}

}  // namespace
}  // namespace nodalis::test
