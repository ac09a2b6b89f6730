/*
 * Tests for the platform helpers: command-line switch matching, path expansion and splitting,
 * pattern search in a folder, UTF-16 to UTF-8 conversion, escaping text onto one printable line,
 * per-display lock names and lock-file placement, and the host message table. Each test builds its
 * own inputs. The LockFolders fixture points HOME at a temporary folder and clears the runtime and
 * cache variables for each test, then puts the old values back.
 */
#include "core/HostMessages.h"
#include "TestSupport.h"
#include "platform/system/CommandLine.h"
#include "platform/system/DirectorySearch.h"
#include "platform/system/InstanceLock.h"
#include "platform/system/Paths.h"
#include "platform/system/TextEncoding.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <set>

using testing_support::CommandLineScope;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

TEST(CommandLine, SwitchRule)
{
    // A switch is one '-' or '/' followed by the name in any case, with nothing after it. A
    // missing prefix, a double dash, an extra letter or a missing letter all fail to match.
    struct Case {
        const char* argument;
        bool isBatch;
    } cases[] = {
        {"-batch", true},   {"/BATCH", true},   {"-BaTcH", true}, {"BATCH", false},
        {"-batchx", false}, {"--batch", false}, {"-", false},     {"/batc", false},
    };
    for (const Case& c : cases) {
        // "-log" comes first, so a match has to be found past the first argument.
        CommandLineScope scope({"-log", c.argument});
        EXPECT_EQ(platform::FindCmdLineSwitch("BATCH"), c.isBatch) << c.argument;
    }
}

TEST(Paths, ExpandAgainstTheWorkingFolder)
{
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    const std::string here = cwd;
    // A backslash counts as a separator, and a relative path is resolved against the working
    // folder: ".\\Plugins" becomes the working folder plus "/Plugins".
    EXPECT_EQ(platform::ExpandFileName(".\\Plugins"), here + "/Plugins");
    // ".." removes "b" and "." is dropped, but the trailing slash survives.
    EXPECT_EQ(platform::ExpandFileName("/a/b/../c/./d/"), "/a/c/d/");
    EXPECT_EQ(platform::ExpandFileName("/"), "/");
    EXPECT_EQ(platform::IncludeTrailingPathDelimiter("/a"), "/a/");
    EXPECT_EQ(platform::ExtractFileName("/a/b/Voltix.mdl"), "Voltix.mdl");
    // ExtractFileName splits only at '/', so a backslash stays inside the name.
    EXPECT_EQ(platform::ExtractFileName("/a/x\\Voltix.mdl"), "x\\Voltix.mdl");
    // Only the last path part is searched for an extension: the dot in "a.b" is ignored and the
    // name gets ".cfg" added, while ".exe" is replaced.
    EXPECT_EQ(platform::ChangeFileExt("/opt/a.b/Modeling", ".cfg"), "/opt/a.b/Modeling.cfg");
    EXPECT_EQ(platform::ChangeFileExt("/opt/Modeling.exe", ".log"), "/opt/Modeling.log");
}

TEST(DirectorySearch, FindsEveryKindOfEntryMatchingThePattern)
{
    TempDir dir;
    WriteFile(dir / "a.mdl", "");
    WriteFile(dir / ".hidden.mdl", "");
    WriteFile(dir / "b.txt", "");
    ASSERT_EQ(mkdir((dir / "folder.mdl").c_str(), 0755), 0);
    platform::DirectorySearch search;
    std::set<std::string> found;
    // FindFirst returns 0 when something matches and an errno value otherwise. The pattern matches
    // hidden names and folders as well as plain files.
    ASSERT_EQ(search.FindFirst(dir.Path(), "*.mdl"), 0);
    // FindFirst already stands on the first match, so the loop takes a name before it asks for the
    // next one.
    do
        found.insert(search.Name());
    while (search.FindNext() == 0);
    EXPECT_EQ(found, (std::set<std::string>{"a.mdl", ".hidden.mdl", "folder.mdl"}));

    // Both a pattern with no match and a missing folder give ENOENT.
    EXPECT_EQ(search.FindFirst(dir.Path(), "*.none"), ENOENT);
    EXPECT_EQ(search.FindFirst(dir / "missing", "*.mdl"), ENOENT);
}

TEST(TextEncoding, Utf16ToUtf8)
{
    // The surrogate pair becomes one four-byte sequence, and the unpaired high surrogate before
    // 'x' becomes the three replacement-character bytes. The NUL at index 8 ends the text even
    // though the count is 10, so 'y' never appears. A count of 3 stops after the first three
    // units.
    const std::uint16_t title[] = {0x0414, 0x0438, 0x043D, ' ', 0xD83D, 0xDE00, 0xD800, 'x', 0, 'y'};
    EXPECT_EQ(platform::Utf16ToUtf8(title, 10), "Дин \xF0\x9F\x98\x80\xEF\xBF\xBDx");
    EXPECT_EQ(platform::Utf16ToUtf8(title, 3), "Дин");
}

// CR and LF become "\r" and "\n", so a name that carries a line break and a fake log entry still
// prints as one line. Other controls and DEL are written as "\x" hex, bytes that are not valid
// UTF-8 become U+FFFD, and NEL, the line separator and the bidirectional controls are escaped so
// they can neither break nor reorder the text.
TEST(TextEncoding, PrintableTextKeepsOneLine)
{
    const struct {
        std::string text;
        std::string printable;
    } cases[] = {
        {"plain.mdl", "plain.mdl"},
        {"Модель.mdl", "Модель.mdl"},
        {"a\r\n01.01.2026 0:00:00 Plugin b.mdl loaded correctry.",
         "a\\r\\n01.01.2026 0:00:00 Plugin b.mdl loaded correctry."},
        {"tab\tesc\x1b[31mdel\x7f", "tab\\tesc\\x1B[31mdel\\x7F"},
        {"bad\xff\xfe utf8", "bad\uFFFD\uFFFD utf8"},
        {"next\u0085line\u2028sep", "next\\x85line\\u2028sep"},
        {"a\u202Eldm.exe\u202A\u2066b\u2069.mdl", "a\\u202Eldm.exe\\u202A\\u2066b\\u2069.mdl"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::PrintableText(c.text), c.printable) << c.text;
}

class LockFolders : public testing::Test {
protected:
    void SetUp() override
    {
        // Only variables that exist are saved, so TearDown can tell a variable that was absent
        // from one that was empty.
        for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME"})
            if (const char* value = std::getenv(name))
                saved_.emplace_back(name, value);
        unsetenv("XDG_RUNTIME_DIR");
        unsetenv("XDG_CACHE_HOME");
        // With both XDG variables gone, the lock has to fall back to the cache folder under this
        // temporary HOME.
        setenv("HOME", home_.Path().c_str(), 1);
    }
    void TearDown() override
    {
        // All three variables are unset first, so a variable that was absent before the test stays
        // absent; then the saved values are put back.
        for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME"})
            unsetenv(name);
        for (const auto& [name, value] : saved_)
            setenv(name.c_str(), value.c_str(), 1);
    }
    TempDir home_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

// Without a runtime folder the lock lives in the user's own cache folder;
// each display has its own.
TEST_F(LockFolders, WithoutRuntimeFolderTheLockIsPrivateAndPerDisplay)
{
    // ":0" and "localhost:10.0" give different names and so different files. A second lock under
    // the same name fails while the first one is held.
    const std::string local = platform::InstanceLock::NameForDisplay("{lock}", ":0");
    const std::string remote = platform::InstanceLock::NameForDisplay("{lock}", "localhost:10.0");
    platform::InstanceLock first(local, "op");
    platform::InstanceLock second(local, "op");
    platform::InstanceLock other(remote, "op");
    EXPECT_TRUE(first.TryAcquire());
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_TRUE(other.TryAcquire());
    struct stat info;
    ASSERT_EQ(stat((home_ / ".cache/modeling").c_str(), &info), 0);
    // The cache folder created for the locks must allow its owner alone, with mode 0700.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(platform::FileExists(home_ / (".cache/modeling/" + local)));
    EXPECT_TRUE(platform::FileExists(home_ / (".cache/modeling/" + remote)));
}

TEST(InstanceLock, NameForDisplay)
{
    const struct {
        const char* display;
        const char* name;
    } cases[] = {{":0", "L-:0"},
                 {":0.1", "L-:0"},
                 {"unix:0", "L-:0"},
                 {"localhost:10.0", "L-localhost:10"},
                 {"host.example:1", "L-host.example:1"},
                 {"/tmp/launch/org.x:0", "L-_tmp_launch_org.x:0"}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::InstanceLock::NameForDisplay("L", c.display), c.name) << c.display;
}

TEST(HostMessages, TableAndSystemErrorForm)
{
    EXPECT_EQ(LoadMessage(msg::ErrorTitle), "Ошибка");
    EXPECT_EQ(LoadMessage(msg::ProgramStop), "Остановка программы.\r\n");
    // An unknown message id gives an empty string.
    EXPECT_EQ(LoadMessage(4242), "");
    // The system text loses its trailing ". \r\n", and the message's own CR LF separates it from
    // the line that begins with the system-text label.
    EXPECT_EQ(SystemErrorMessage(LoadMessage(msg::CannotCreateMutex), "Access is denied. \r\n"),
              "Системная ошибка: Невозможно создать объект синхронизации.\r\nСистема сообщает: Access is denied");
    EXPECT_EQ(FormatMessage(msg::CannotLoadLibrary, "/p/x.mdl", "bad ELF"),
              "Невозможно загрузить бибилиотеку: /p/x.mdl.\r\nСистема сообщает: bad ELF");
}

}  // namespace
