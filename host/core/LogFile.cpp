#include "LogFile.h"

#include "HostError.h"
#include "HostMessages.h"
#include "platform/system/CommandLine.h"
#include "platform/system/Paths.h"
#include "platform/system/PlainFile.h"
#include "platform/system/SystemError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

tLogFile* gHostLog = nullptr;

[[noreturn]] void RaiseOpenError(const char* action, const std::string& fileName, int error)
{
    throw EFileError(FileErrorMessage(action, fileName, platform::SystemErrorText(error)));
}

}  // namespace

tLogFile::tLogFile(const std::string& fileName)
{
    try {
        const bool exists = platform::FileExists(fileName);
        lock_ = std::make_unique<platform::ReadWriteLock>();
        if (platform::FindCmdLineSwitch("LOG")) {
            // Appended to; another process may read it but never write it
            // while this one holds the exclusive lock on the open file.
            // Only a plain file: a pipe would block the start, a link would
            // append to another file.
            const char* action = exists ? "открыть" : "создать";
            const int flags = exists ? O_WRONLY : (O_RDWR | O_CREAT);
            std::string reason;
            fd_ = platform::OpenPlainFile(fileName, flags | O_APPEND | O_NOFOLLOW, reason);
            if (fd_ < 0)
                throw EFileError(FileErrorMessage(action, fileName, reason));
            if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
                const int error = errno;
                if (error == EWOULDBLOCK)
                    throw EFileError(FileErrorMessage(action, fileName, "Файл занят другим процессом"));
                RaiseOpenError(action, fileName, error);
            }
        }
    } catch (const EHostError&) {
        CloseFile();
        throw;
    }
}

tLogFile::~tLogFile()
{
    CloseFile();
}

void tLogFile::CloseFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    lock_.reset();
}

void tLogFile::WriteLine(const std::string& text)
{
    WriteRaw(dateTime_.Now() + " " + text + "\r\n");
}

void tLogFile::WriteFmt(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = FormatTextList(format, args);
    va_end(args);
    WriteLine(text);
}

void tLogFile::WriteRaw(const std::string& text)
{
    platform::WriteGuard guard(lock_.get());
    if (fd_ >= 0) {
        // One write per entry; a failed or short write is not reported.
        const ssize_t written = ::write(fd_, text.data(), text.size());
        (void)written;
    }
}

tLogFile* HostLog()
{
    return gHostLog;
}

void SetHostLog(tLogFile* log)
{
    gHostLog = log;
}

void WriteHostLog(const std::string& text)
{
    if (gHostLog)
        gHostLog->WriteLine(text);
}
