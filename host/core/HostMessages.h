#pragma once
// The host's numbered message table and the composition of system errors.

#include <cstdarg>
#include <string>

namespace msg {
enum : int {
    SystemError = 903,
    CannotSetCaption = 1000,
    CannotGetWindowClass = 1001,
    CannotCreateMutex = 1002,
    CannotReadSettings = 1004,
    CannotLoadLibrary = 1013,
    ProgramStart = 5000,
    ProgramStop = 5001,
    ExitQuestion = 5003,
    ErrorTitle = 20000,
    ConfirmationTitle = 20003,
};
}

// The text of a message id; empty for an id the table does not hold.
std::string LoadMessage(int id);

// printf-style formatting into a string.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatTextList(const char* format, va_list args);

// Formats a text taken from the message table (its placeholders are %s only).
std::string FormatMessage(int id, const std::string& first, const std::string& second = {});

// Text 903, the operation's text, then the system's text with trailing
// blanks, line ends and full stops removed.
std::string SystemErrorMessage(const std::string& operation, const std::string& systemText);

// The text of a file error: the action ("открыть", "создать", ...) that
// failed on the file, and why.
std::string FileErrorMessage(const char* action, const std::string& fileName, const std::string& reason);
