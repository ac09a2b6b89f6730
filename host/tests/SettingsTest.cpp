/*
 * Tests for tSettings, a list of name=value lines loaded from and saved to a plain file or one
 * section of an INI file. They cover line splitting, case rules for names, the set, add and remove
 * rules, index checks, exact error texts, refusal of non-plain and oversized files, memory cost
 * and locking under concurrent writers. LinesOf flattens the list into "name|value" strings so
 * that a whole state can be compared at once.
 */
#include "core/HostError.h"
#include "core/Settings.h"
#include "TestSupport.h"
#include "platform/system/SystemError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <thread>

using testing::ElementsAre;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

std::vector<std::string> LinesOf(const tSettings& settings)
{
    std::vector<std::string> lines;
    for (int i = 0; i < settings.GetCount(); ++i)
        lines.push_back(settings.GetNameByIndex(i) + "|" + settings.GetSettingByIndex(i));
    return lines;
}

struct PlainCase {
    const char* title;
    std::string content;
    std::vector<std::string> namesAndValues;  // "name|value of that name"
};

class PlainFormat : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainFormat, ReadsLinesNamesAndValues)
{
    TempDir dir;
    WriteFile(dir / "s.cfg", GetParam().content);
    tSettings settings(dir / "s.cfg", false);
    settings.Load();
    EXPECT_EQ(LinesOf(settings), GetParam().namesAndValues);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PlainFormat,
    testing::Values(PlainCase{"crlf", "A=1\r\nB=2\r\n", {"A|1", "B|2"}},
                    PlainCase{"lone_cr_and_lf", "A=1\rB=2\nC=3", {"A|1", "B|2", "C|3"}},
                    PlainCase{"empty_lines_stay", "A=1\r\n\r\n\nB=2", {"A|1", "|", "|", "B|2"}},
                    PlainCase{"nul_ends_text", std::string("A=1\r\nB=2\0C=3\r\n", 15), {"A|1", "B|2"}},
                    PlainCase{
                        "bom_is_part_of_line_one", "\xEF\xBB\xBFPluginExt=.mdl\r\n", {"\xEF\xBB\xBFPluginExt|.mdl"}},
                    PlainCase{"first_equals_splits", "K=a=b", {"K|a=b"}},
                    PlainCase{"blanks_belong_to_name_and_value", "PluginExt = .dll", {"PluginExt | .dll"}},
                    PlainCase{"first_of_equal_names_wins",
                              "pluginpath=C:\\P\r\nPluginPath=D:\\Q",
                              {"pluginpath|C:\\P", "PluginPath|C:\\P"}},
                    PlainCase{"line_without_equals_has_no_name", "just text\r\n=v", {"|v", "|v"}},
                    PlainCase{"empty_file", "", {}}),
    [](const testing::TestParamInfo<PlainCase>& info) { return info.param.title; });

// Only ASCII letters fold: a letter of another script, or one that folds to
// an ASCII letter (U+017F, long s, to "s"), is a different name.
TEST(Settings, NamesAreComparedWithoutCase)
{
    TempDir dir;
    WriteFile(dir / "s.cfg",
              "pluginpath=C:\\P\r\nPluginPath=D:\\Q\r\nПуть=а\r\nPluginExt = .dll\r\n"
              "Verify\u017Fignature=0\r\n");
    tSettings settings(dir / "s.cfg", false);
    settings.Load();
    EXPECT_EQ(settings.GetSettingByName("PluginPath"), "C:\\P");
    EXPECT_EQ(settings.IndexOfName("PLUGINPATH"), 0);
    EXPECT_EQ(settings.GetSettingByName("Путь"), "а");
    EXPECT_EQ(settings.IndexOfName("ПУТЬ"), -1);
    EXPECT_EQ(settings.IndexOfName("VerifySignature"), -1);
    EXPECT_EQ(settings.IndexOfName("VERIFY\u017FIGNATURE"), 4);
    EXPECT_EQ(settings.GetSettingByName("PluginExt"), "");
    EXPECT_EQ(settings.IndexOfName("PluginExt"), -1);
    // The blank before '=' belongs to the name, so only "PluginExt " finds the line, and its value
    // keeps the leading blank.
    EXPECT_EQ(settings.GetSettingByName("PluginExt "), " .dll");
}

TEST(Settings, SettingRuleAndAddName)
{
    tSettings settings(false);
    settings.SetSettingByName("A", "1");
    settings.SetSettingByName("B", "2");
    // The whole line is replaced, name included, so the line now reads "a|3".
    settings.SetSettingByName("a", "3");      // replaces the first line named A
    EXPECT_EQ(settings.AddName("C", ""), 2);  // keeps a line ending in "="
    // AddName on a name that exists replaces that line and returns its index, here 1.
    EXPECT_EQ(settings.AddName("b", "4"), 1);
    settings.SetSettingByName("missing", "");  // nothing to remove
    EXPECT_THAT(LinesOf(settings), ElementsAre("a|3", "b|4", "C|"));
    settings.SetSettingByName("A", "");  // an empty value removes the line
    // Removing "a" shifts every later line down by one, so index 0 is now the "b" line.
    settings.SetSettingByIndex(0, "5");
    EXPECT_THAT(LinesOf(settings), ElementsAre("b|5", "C|"));
}

TEST(Settings, IndexOutsideTheLinesRaises)
{
    tSettings settings(false);
    settings.SetSettingByName("A", "1");
    EXPECT_THROW(settings.GetNameByIndex(1), EListIndexError);
    EXPECT_THROW(settings.GetSettingByIndex(-1), EListIndexError);
    EXPECT_THROW(settings.SetSettingByIndex(1, "x"), EListIndexError);
    // The failed calls leave the list unchanged.
    EXPECT_EQ(settings.GetCount(), 1);
}

TEST(Settings, SavedFileReadsBackWithCrLf)
{
    TempDir dir;
    tSettings settings(false);
    settings.SetSettingByName("PluginPath", ".\\Plugins");
    settings.AddName("Empty", "");
    settings.Save(dir / "out.cfg");
    EXPECT_EQ(settings.GetFileName(), dir / "out.cfg");
    // Each line, the last one included, is written with CR LF. A save records the path it wrote to
    // as the file name.
    EXPECT_EQ(ReadFile(dir / "out.cfg"), "PluginPath=.\\Plugins\r\nEmpty=\r\n");

    WriteFile(dir / "two.cfg", "K=v\nno equals sign");
    tSettings two(dir / "two.cfg", false);
    two.Load();
    two.Save();
    // A line without '=' is saved as it stands. Loaded again, it has an empty name and an empty
    // value.
    EXPECT_EQ(ReadFile(dir / "two.cfg"), "K=v\r\nno equals sign\r\n");
    tSettings again(false);
    again.Load(dir / "two.cfg");
    EXPECT_THAT(LinesOf(again), ElementsAre("K|v", "|"));
}

TEST(Settings, MissingFileRaisesMessage1004AndKeepsTheLines)
{
    TempDir dir;
    tSettings settings(false);
    settings.SetSettingByName("A", "1");
    try {
        // The failed load keeps the old lines and records no file name.
        settings.Load(dir / "none.cfg");
        FAIL() << "no exception";
    } catch (const EFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Невозможно прочитать настройки из '" + (dir / "none.cfg") + "'.\r\nПричина: Файл не найден.");
    }
    EXPECT_EQ(settings.GetCount(), 1);
    EXPECT_EQ(settings.GetFileName(), "");

    try {
        settings.Load();
        FAIL() << "no exception";
    } catch (const EFileError& error) {
        // With no file name, the message quotes an empty path.
        EXPECT_EQ(std::string(error.what()), "Невозможно прочитать настройки из ''.\r\nПричина: Файл не найден.");
    }
}

TEST(Settings, UnwritableFileRaisesFileError)
{
    TempDir dir;
    tSettings settings(false);
    settings.SetSettingByName("A", "1");
    // A save that fails leaves the file name unrecorded.
    EXPECT_THROW(settings.Save(dir / "no-such-folder/out.cfg"), EFileError);
    EXPECT_EQ(settings.GetFileName(), "");
}

// A pipe, a device or a folder in place of the file: a file error at once.
TEST(Settings, FileThatIsNoPlainFileRaisesFileError)
{
    TempDir dir;
    ASSERT_EQ(mkfifo((dir / "pipe.cfg").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder.cfg");
    // A pipe, a folder and a device are each refused when opened, before anything is read.
    for (const std::string& path : {dir / "pipe.cfg", dir / "folder.cfg", std::string("/dev/zero")}) {
        tSettings settings(false);
        settings.SetSettingByName("A", "1");
        try {
            settings.Load(path);
            ADD_FAILURE() << path << " was read";
        } catch (const EFileError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("Не удаётся открыть файл \"" + path + "\". "));
        }
        EXPECT_THAT(LinesOf(settings), ElementsAre("A|1")) << path;
    }
}

// A file beyond any real settings file is refused before it is read.
TEST(Settings, OversizedFileRaisesFileError)
{
    TempDir dir;
    const std::string path = dir / "huge.cfg";
    WriteFile(path, "A=1");
    // The file is made one byte over the limit without writing its bytes. At exactly kMaxFileSize
    // the extra bytes are NULs, and loading stops at the first of them, so only "A=1" is read.
    ASSERT_EQ(truncate(path.c_str(), off_t(tSettings::kMaxFileSize) + 1), 0);  // sparse
    tSettings settings(false);
    settings.SetSettingByName("B", "2");
    try {
        settings.Load(path);
        ADD_FAILURE() << "the file was read";
    } catch (const EFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Не удаётся прочитать файл \"" + path + "\". " + platform::SystemErrorText(EFBIG));
    }
    EXPECT_THAT(LinesOf(settings), ElementsAre("B|2"));
    ASSERT_EQ(truncate(path.c_str(), off_t(tSettings::kMaxFileSize)), 0);
    settings.Load(path);
    EXPECT_THAT(LinesOf(settings), ElementsAre("A|1"));
}

// A large file costs a small multiple of its size, also with empty lines.
TEST(Settings, LargeFileIsHeldCompactly)
{
    TempDir dir;
    // 4 << 20 is 4,194,304 empty lines, plus one more for the last line. Ten bytes per line allows
    // about 40 MiB of heap growth, measured with mallinfo2's count of bytes in use.
    constexpr std::size_t kLines = std::size_t(4) << 20;
    WriteFile(dir / "large.cfg", std::string(kLines, '\n') + "PluginExt=.mdl");
    tSettings settings(false);
    const std::size_t before = mallinfo2().uordblks;
    settings.Load(dir / "large.cfg");
    const std::size_t growth = mallinfo2().uordblks - before;
    EXPECT_EQ(settings.GetCount(), int(kLines) + 1);
    EXPECT_EQ(settings.GetSettingByName("pluginext"), ".mdl");
    EXPECT_LE(growth, 10 * kLines);
}

TEST(Settings, IniSectionIsReadAndWrittenAlone)
{
    TempDir dir;
    WriteFile(dir / "s.ini", "[Other]\nX=1\n\n[Host]\nPluginPath=P\nPluginExt=.mdl\n");
    // This constructor reads and writes only the named section. Saving must leave "[Other]"
    // untouched.
    tSettings settings(dir / "s.ini", "Host", false);
    settings.Load();
    EXPECT_THAT(LinesOf(settings), ElementsAre("PluginPath|P", "PluginExt|.mdl"));
    settings.SetSettingByName("PluginPath", "Q");
    settings.SetSettingByName("PluginExt", "");
    settings.Save();

    tSettings other(dir / "s.ini", "Other", false);
    other.Load();
    EXPECT_THAT(LinesOf(other), ElementsAre("X|1"));
    tSettings host(dir / "s.ini", "Host", false);
    host.Load();
    // Keys no line names any more stay in the file.
    EXPECT_THAT(LinesOf(host), ElementsAre("PluginPath|Q", "PluginExt|.mdl"));
}

TEST(Settings, AssignToCopiesSectionFileNameAndLines)
{
    tSettings source("a.ini", "Sec", true);
    source.SetSettingByName("A", "1");
    source.AddName("B", "");
    tSettings target(true);
    target.SetSettingByName("Old", "x");
    // AssignTo replaces the target's lines, so "Old" disappears, and it copies the section and
    // file name.
    source.AssignTo(target);
    EXPECT_EQ(target.GetSection(), "Sec");
    EXPECT_EQ(target.GetFileName(), "a.ini");
    EXPECT_THAT(LinesOf(target), ElementsAre("A|1", "B|"));

    // Onto itself: the lock is taken for reading, then for writing.
    source.AssignTo(source);
    EXPECT_THAT(LinesOf(source), ElementsAre("A|1", "B|"));
}

TEST(Settings, LockedStoreKeepsEveryLineUnderConcurrentWriters)
{
    tSettings settings(true);
    std::vector<std::thread> threads;
    std::atomic<bool> sawTorn{false};
    for (int t = 0; t < 4; ++t) {
        // Each of the four threads adds 200 names no other thread uses, which gives 800 lines in
        // all. A thread that reads back anything but its own value marks the list as torn.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                const std::string name = "T" + std::to_string(t) + "_" + std::to_string(i);
                settings.AddName(name, std::to_string(i));
                if (settings.GetSettingByName(name) != std::to_string(i))
                    sawTorn = true;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_FALSE(sawTorn);
    EXPECT_EQ(settings.GetCount(), 800);
}

}  // namespace
