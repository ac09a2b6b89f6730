#pragma once
// The host's text log: time-stamped lines appended to one file, written only
// when the program was started with the switch LOG.

#include "platform/system/DateTimeFormat.h"
#include "platform/system/ReadWriteLock.h"

#include <memory>
#include <string>

class tLogFile {
public:
    // Opens (or creates) the file when the switch LOG is given; raises
    // EFileError when it cannot, for example while another process holds it.
    explicit tLogFile(const std::string& fileName);
    virtual ~tLogFile();
    tLogFile(const tLogFile&) = delete;
    tLogFile& operator=(const tLogFile&) = delete;

    // Date and time, a blank, the text and CR LF, as one write.
    void WriteLine(const std::string& text);
    void WriteFmt(const char* format, ...) __attribute__((format(printf, 2, 3)));

protected:
    virtual void CloseFile();
    virtual void WriteRaw(const std::string& text);

private:
    std::unique_ptr<platform::ReadWriteLock> lock_;
    int fd_ = -1;  // the open log file, -1 without the switch
    platform::DateTimeFormat dateTime_;
};

// The process-wide host log: set while the program's run branch lives.
tLogFile* HostLog();
void SetHostLog(tLogFile* log);
// Writes a line to the host log when there is one.
void WriteHostLog(const std::string& text);
