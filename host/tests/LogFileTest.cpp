/*
 * Tests for tLogFile and DateTimeFormat. Each log test puts a command line in place with
 * CommandLineScope before it builds a tLogFile, because that command line decides whether the log
 * touches the disk at all. The tests then check how entries are appended with CR LF, how a second
 * process is refused while the first holds the file, and that pipes and symbolic links are refused
 * with exact messages.
 */
#include "core/HostError.h"
#include "core/HostMessages.h"
#include "core/LogFile.h"
#include "TestSupport.h"
#include "platform/system/DateTimeFormat.h"
#include "platform/system/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <regex>

using testing::ElementsAre;
using testing_support::CommandLineScope;
using testing_support::ReadFile;
using testing_support::SplitCrLf;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

TEST(LogFile, WithoutTheSwitchNoFileIsCreated)
{
    TempDir dir;
    // None of these arguments is the switch: "LOG" has no '-' or '/' in front, and "-logs" has an
    // extra letter, so the log must stay silent.
    CommandLineScope noSwitch({"-batch", "LOG", "-logs"});
    {
        tLogFile log(dir / "m.log");
        log.WriteLine("nothing");
    }
    EXPECT_FALSE(platform::FileExists(dir / "m.log"));
}

TEST(LogFile, AppendsEntriesAfterOldContent)
{
    TempDir dir;
    WriteFile(dir / "m.log", "old\r\n");
    // A '/' prefix and mixed case still count as the log switch.
    CommandLineScope logging({"/Log"});
    {
        tLogFile log(dir / "m.log");
        log.WriteLine("Запуск программы.");
        log.WriteFmt("%s %d", "count", 3);
        log.WriteLine("Остановка программы.\r\n\r\n");
    }
    const std::string text = ReadFile(dir / "m.log");
    std::vector<std::string> lines = SplitCrLf(text);
    // Six lines: "old", the three entries, and two empty lines. The empty lines come from the CR
    // LF pairs inside the last entry's text, ahead of the CR LF that WriteLine adds itself.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "old");
    // The pattern takes an entry as date, blank, time, blank, then the text. Neither date nor time
    // may hold a blank.
    const std::regex entry(R"(\S+ \S+ (.*))");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[1], match, entry));
    EXPECT_EQ(match[1], "Запуск программы.");
    ASSERT_TRUE(std::regex_match(lines[2], match, entry));
    EXPECT_EQ(match[1], "count 3");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "");
    // The two CR LF pairs in the text plus the one WriteLine appends give the six closing
    // characters.
    EXPECT_EQ(text.substr(text.size() - 6), "\r\n\r\n\r\n");
}

TEST(LogFile, SecondProcessCannotOpenTheHeldFile)
{
    // The check runs twice: once when the first log creates the file, and once when it opens a
    // file that already exists.
    for (bool existedBefore : {false, true}) {
        TempDir dir;
        if (existedBefore)
            WriteFile(dir / "m.log", "");
        CommandLineScope logging({"-LOG"});
        tLogFile first(dir / "m.log");
        // The child tries to open the same file. Exit code 0 means it got an EFileError naming the
        // path, 1 means it opened the file, and 2 means the error did not name the path. _exit
        // skips the child's destructors, so the child neither closes the parent's log nor removes
        // the folder.
        pid_t child = fork();
        if (child == 0) {
            int code = 0;
            try {
                tLogFile second(dir / "m.log");
                code = 1;
            } catch (const EFileError& error) {
                code = std::string(error.what()).find(dir / "m.log") != std::string::npos ? 0 : 2;
            }
            _exit(code);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "existed before: " << existedBefore;
    }
}

TEST(LogFile, FileThatCannotBeCreatedRaisesFileError)
{
    TempDir dir;
    CommandLineScope logging({"-log"});
    // The parent folder does not exist, so the file cannot be created.
    EXPECT_THROW(tLogFile(dir / "missing-folder/m.log"), EFileError);
}

// A pipe would block the start; a link, or a link to nowhere, would append
// to (or create) another file.
TEST(LogFile, OnlyAPlainFileIsOpened)
{
    TempDir dir;
    CommandLineScope logging({"-log"});
    WriteFile(dir / "other.txt", "keep");
    // The fifo and the two links are made before any log is opened, so each case finds its entry
    // already in place.
    ASSERT_EQ(mkfifo((dir / "pipe.log").c_str(), 0600), 0);
    ASSERT_EQ(symlink((dir / "other.txt").c_str(), (dir / "link.log").c_str()), 0);
    ASSERT_EQ(symlink((dir / "created.txt").c_str(), (dir / "dangling.log").c_str()), 0);
    struct Case {
        const char* name;
        const char* message;
    } cases[] = {{"pipe.log", "Не удаётся открыть файл \"%s\". Это не обычный файл"},
                 {"link.log", "Не удаётся открыть файл \"%s\". Это символическая ссылка"},
                 {"dangling.log", "Не удаётся создать файл \"%s\". Это символическая ссылка"}};
    for (const Case& c : cases) {
        try {
            tLogFile log(dir / c.name);
            ADD_FAILURE() << c.name << " was opened";
        } catch (const EFileError& error) {
            EXPECT_EQ(error.what(), FormatText(c.message, (dir / c.name).c_str()));
        }
    }
    // The link's target keeps its content, and the target of the dangling link is never created.
    EXPECT_EQ(ReadFile(dir / "other.txt"), "keep");
    EXPECT_FALSE(platform::FileExists(dir / "created.txt"));
}

TEST(DateTimeFormat, FollowsTheUsersShortDateAndLongTime)
{
    const char* previous = std::getenv("LC_ALL");
    const std::string saved = previous ? previous : "";
    // The formatter is built under the Russian locale, and LC_ALL is restored at once. The
    // expected short date and long time therefore show that the formatter kept the locale it was
    // built with.
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    platform::DateTimeFormat russian;
    if (previous)
        setenv("LC_ALL", saved.c_str(), 1);
    else
        unsetenv("LC_ALL");

    // TZ is set to UTC, so the fixed timestamp gives the same wall-clock time on any machine.
    setenv("TZ", "UTC", 1);
    tzset();
    // 2026-03-05 07:08:09 UTC
    EXPECT_EQ(russian.Format(1772694489), "05.03.2026 07:08:09");
}

}  // namespace
