#pragma once
// Helpers for the host's tests: temporary folders, files and a captured log.

#include "core/LogFile.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A fresh folder, removed with everything in it at the end of the scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);
void CopyFile(const std::string& from, const std::string& to);

// The path of a signed test plug-in built by the fixtures folder.
std::string Fixture(const std::string& name);

// The lines of a text split at CR LF.
std::vector<std::string> SplitCrLf(const std::string& text);

// The host log switched on (as with -log) and written to a temporary file for
// the scope; Lines() returns the texts of its entries without date and time.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    std::vector<std::string> Lines() const;
    std::string Raw() const;

private:
    TempDir dir_;
    std::unique_ptr<tLogFile> log_;
};

// Switches the command line for the scope.
class CommandLineScope {
public:
    explicit CommandLineScope(const std::vector<std::string>& arguments);
    ~CommandLineScope();
};

}  // namespace testing_support
