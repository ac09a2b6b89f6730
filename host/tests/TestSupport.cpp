/*
 * Implements the host tests' helpers: a temporary folder removed with all its contents, whole-file
 * binary reading, writing and copying, fixture paths, CR LF splitting, a scoped command line, and
 * a captured host log. CapturedLog relies on CommandLineScope: the log switch is present while the
 * tLogFile is built, then it is installed as the host log for the object's lifetime.
 */
#include "TestSupport.h"

#include "platform/system/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace testing_support {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "modeling-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in the buffer itself, so the buffer then holds the
    // created path. On failure the test is marked failed and path_ keeps the pattern.
    if (!mkdtemp(pattern.data()))
        ADD_FAILURE() << "cannot make a temporary folder";
    path_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // The file is read in binary mode, so CR LF survives; a file that cannot be opened gives an
    // empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), std::streamsize(content.size()));
}

void CopyFile(const std::string& from, const std::string& to)
{
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

std::string Fixture(const std::string& name)
{
    return std::string(FIXTURE_DIR) + "/" + name;
}

std::vector<std::string> SplitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each search restarts after the last CR LF. A trailing CR LF adds no empty last line, so
    // "a\r\n\r\n" gives "a" and "", and a bare LF stays inside its line.
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

CommandLineScope::CommandLineScope(const std::vector<std::string>& arguments)
{
    platform::SetCommandLine(arguments);
}

CommandLineScope::~CommandLineScope()
{
    // The destructor leaves an empty command line, not whatever was set before the scope.
    platform::SetCommandLine(std::vector<std::string>());
}

CapturedLog::CapturedLog()
{
    // The scope ends with the constructor, yet the log keeps writing afterwards, as the LogFile
    // tests' CapturedLog users expect.
    CommandLineScope logging({"-log"});
    log_ = std::make_unique<tLogFile>(dir_ / "host.log");
    SetHostLog(log_.get());
}

CapturedLog::~CapturedLog()
{
    // The log is unhooked here, before log_ is destroyed after this body, so the host is never
    // left holding a freed log.
    SetHostLog(nullptr);
}

std::string CapturedLog::Raw() const
{
    return ReadFile(dir_ / "host.log");
}

std::vector<std::string> CapturedLog::Lines() const
{
    // Every entry is "<date> <time> <text>": the text follows the second blank.
    std::vector<std::string> texts;
    for (const std::string& line : SplitCrLf(Raw())) {
        std::size_t first = line.find(' ');
        // A line with fewer than two blanks is kept whole.
        std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        texts.push_back(second == std::string::npos ? line : line.substr(second + 1));
    }
    return texts;
}

}  // namespace testing_support
