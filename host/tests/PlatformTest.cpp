#include "HostMessages.h"
#include "TestSupport.h"
#include "platform/CommandLine.h"
#include "platform/DirectorySearch.h"
#include "platform/Paths.h"
#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <set>

using testing_support::CommandLineScope;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

TEST(CommandLine, SwitchRule)
{
    struct Case {
        const char* argument;
        bool isBatch;
    } cases[] = {
        {"-batch", true}, {"/BATCH", true}, {"-BaTcH", true}, {"BATCH", false},
        {"-batchx", false}, {"--batch", false}, {"-", false}, {"/batc", false},
    };
    for (const Case& c : cases) {
        CommandLineScope scope({"-log", c.argument});
        EXPECT_EQ(platform::FindCmdLineSwitch("BATCH"), c.isBatch) << c.argument;
    }
}

TEST(Paths, ExpandAgainstTheWorkingFolder)
{
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    const std::string here = cwd;
    EXPECT_EQ(platform::ExpandFileName(".\\Plugins"), here + "/Plugins");
    EXPECT_EQ(platform::ExpandFileName("/a/b/../c/./d/"), "/a/c/d/");
    EXPECT_EQ(platform::ExpandFileName("/"), "/");
    EXPECT_EQ(platform::IncludeTrailingPathDelimiter("/a"), "/a/");
    EXPECT_EQ(platform::ExtractFileName("/a/b/Voltix.mdl"), "Voltix.mdl");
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
    ASSERT_EQ(search.FindFirst(dir.Path(), "*.mdl"), 0);
    do
        found.insert(search.Name());
    while (search.FindNext() == 0);
    EXPECT_EQ(found, (std::set<std::string>{"a.mdl", ".hidden.mdl", "folder.mdl"}));

    EXPECT_EQ(search.FindFirst(dir.Path(), "*.none"), ENOENT);
    EXPECT_EQ(search.FindFirst(dir / "missing", "*.mdl"), ENOENT);
}

TEST(TextEncoding, Utf16ToUtf8)
{
    const std::uint16_t title[] = {0x0414, 0x0438, 0x043D, ' ', 0xD83D, 0xDE00, 0xD800, 'x', 0, 'y'};
    EXPECT_EQ(platform::Utf16ToUtf8(title, 10), "Дин \xF0\x9F\x98\x80\xEF\xBF\xBDx");
    EXPECT_EQ(platform::Utf16ToUtf8(title, 3), "Дин");
}

TEST(HostMessages, TableAndSystemErrorForm)
{
    EXPECT_EQ(LoadMessage(msg::ErrorTitle), "Ошибка");
    EXPECT_EQ(LoadMessage(msg::ProgramStop), "Остановка программы.\r\n");
    EXPECT_EQ(LoadMessage(4242), "");
    EXPECT_EQ(SystemErrorMessage(LoadMessage(msg::CannotCreateMutex), "Access is denied. \r\n"),
              "Системная ошибка: Невозможно создать объект синхронизации.\r\nСистема сообщает: Access is denied");
    EXPECT_EQ(FormatMessage(msg::CannotLoadLibrary, "/p/x.mdl", "bad ELF"),
              "Невозможно загрузить бибилиотеку: /p/x.mdl.\r\nСистема сообщает: bad ELF");
}

} // namespace
