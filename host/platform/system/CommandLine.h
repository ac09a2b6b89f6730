#pragma once
// The program's command line and its own file name.

#include <string>
#include <vector>

namespace platform {

// Keeps the arguments (without the program name) for the switch test.
void SetCommandLine(int argc, const char* const* argv);
void SetCommandLine(const std::vector<std::string>& arguments);

// An argument is the switch when its first character is '-' or '/' and the
// rest equals the name, compared without regard to case.
bool FindCmdLineSwitch(const std::string& name);

// Full path of the running program file.
std::string ProgramFilePath();

}  // namespace platform
