/*
 * Keeps a process-wide copy of the arguments, replaced whole by each SetCommandLine call, for
 * case-insensitive switch tests.
 */
#include "CommandLine.h"

#include <strings.h>
#include <unistd.h>

#include <climits>

namespace platform {
namespace {
std::vector<std::string>& Arguments()
{
    static std::vector<std::string> arguments;
    return arguments;
}
}  // namespace

void SetCommandLine(int argc, const char* const* argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    SetCommandLine(arguments);
}

void SetCommandLine(const std::vector<std::string>& arguments)
{
    Arguments() = arguments;
}

bool FindCmdLineSwitch(const std::string& name)
{
    for (const std::string& argument : Arguments()) {
        // Example: the name "debug" matches "-Debug" or "/DEBUG" but not "--debug", which is one
        // character too long.
        if (argument.size() == name.size() + 1 && (argument[0] == '-' || argument[0] == '/') &&
            strcasecmp(argument.c_str() + 1, name.c_str()) == 0)
            return true;
    }
    return false;
}

std::string ProgramFilePath()
{
    char buffer[PATH_MAX];
    // readlink adds no terminating zero, so the returned length builds the string. A failure gives
    // an empty string.
    ssize_t size = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return size > 0 ? std::string(buffer, std::size_t(size)) : std::string();
}

}  // namespace platform
