/*
 * Keeps settings as name=value lines in a SettingsLines store, read from and written to either a
 * whole plain file or, while a section is set, that one section of a GLib key file. Each public
 * method first takes the read-write lock, shared to read and exclusive to change, which exists
 * only when useLock was given. The private helpers LineAt, FindName, ValueOf and SetValue take no
 * lock and are called only from inside a guarded method. Names match without regard to ASCII case,
 * and the first matching line is the one used.
 */
#include "Settings.h"

#include "HostError.h"
#include "HostMessages.h"
#include "platform/system/Paths.h"
#include "platform/system/PlainFile.h"
#include "platform/system/TextEncoding.h"
#include "platform/system/SystemError.h"

#include <glib.h>

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::ReadGuard;
using platform::WriteGuard;

// Names compare without regard to the case of ASCII letters; every other
// byte must be equal.
bool SameName(std::string_view part, const std::string& name)
{
    // The length check comes first, so exactly name.size() bytes are compared and the view needs
    // no terminating NUL; "Width" matches "WIDTH" but not "Widths".
    return part.size() == name.size() && g_ascii_strncasecmp(part.data(), name.data(), name.size()) == 0;
}

[[noreturn]] void RaiseFileError(const char* action, const std::string& fileName, int error)
{
    throw EFileError(FileErrorMessage(action, fileName, platform::SystemErrorText(error)));
}

std::string NamePart(std::string_view line)
{
    // The name is the text before the first '=': "a=b=c" gives "a", and a line without '=' gives
    // an empty name.
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string() : std::string(line.substr(0, equals));
}

}  // namespace

tSettings::tSettings(bool useLock) : tSettings(std::string(), std::string(), useLock) {}

tSettings::tSettings(const std::string& fileName, bool useLock) : tSettings(fileName, std::string(), useLock) {}

tSettings::tSettings(const std::string& fileName, const std::string& section, bool useLock)
    : section_(section), fileName_(fileName)
{
    try {
        Init(useLock);
    } catch (...) {
        Cleanup();
        throw;
    }
}

tSettings::~tSettings()
{
    Cleanup();
}

void tSettings::Init(bool useLock)
{
    if (useLock)
        lock_ = std::make_unique<platform::ReadWriteLock>();
    lines_ = std::make_unique<SettingsLines>();
}

void tSettings::Cleanup()
{
    lines_.reset();
    lock_.reset();
}

void tSettings::Load(const std::string& fileName)
{
    WriteGuard guard(lock_.get());
    // An empty argument means the stored file name.
    const std::string file = fileName.empty() ? fileName_ : fileName;
    // A missing file raises message 1004 before anything is read, leaving the lines as they were.
    if (!platform::FileExists(file))
        throw EFileError(FormatMessage(msg::CannotReadSettings, platform::PrintableText(file)));
    // With a section the file read is always stored; without one, only an explicit name replaces
    // it.
    if (!section_.empty()) {
        LoadIni(file);
        fileName_ = file;
    } else {
        LoadPlain(file);
        if (!fileName.empty())
            fileName_ = fileName;
    }
}

void tSettings::Save(const std::string& fileName)
{
    WriteGuard guard(lock_.get());
    const std::string file = fileName.empty() ? fileName_ : fileName;
    if (!section_.empty()) {
        SaveIni(file);
        fileName_ = file;
    } else {
        SavePlain(file);
        if (!fileName.empty())
            fileName_ = fileName;
    }
}

void tSettings::LoadPlain(const std::string& fileName)
{
    std::string reason;
    const int fd = platform::OpenPlainFile(fileName, O_RDONLY, reason);
    if (fd < 0)
        throw EFileError(FileErrorMessage("открыть", fileName, reason));
    std::string text;
    struct stat info;
    // When fstat works, a file over kMaxFileSize is refused before reading and the text is
    // reserved at once; when it fails, reading goes on without either.
    if (fstat(fd, &info) == 0) {
        if (std::uint64_t(info.st_size) > kMaxFileSize) {
            ::close(fd);
            RaiseFileError("прочитать", fileName, EFBIG);
        }
        text.reserve(std::size_t(info.st_size));
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        int error = got < 0 ? errno : 0;
        // The size from fstat is not relied on alone: the limit is checked again for each chunk.
        if (got > 0 && text.size() + std::size_t(got) > kMaxFileSize)
            error = EFBIG;  // the file grew while it was read
        // The descriptor is closed on every error path before raising, as at the normal end.
        if (error) {
            ::close(fd);
            RaiseFileError("прочитать", fileName, error);
        }
        if (got == 0)
            break;
        text.append(buffer, std::size_t(got));
    }
    ::close(fd);
    lines_->Split(std::move(text));
}

void tSettings::SavePlain(const std::string& fileName) const
{
    // The file is truncated before writing, and Join gives every line a CR LF end.
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out)
        RaiseFileError("создать", fileName, errno);
    const std::string text = lines_->Join();
    out.write(text.data(), std::streamsize(text.size()));
    out.flush();
    if (!out)
        RaiseFileError("записать", fileName, errno);
}

void tSettings::LoadIni(const std::string& fileName)
{
    GKeyFile* keys = g_key_file_new();
    GError* error = nullptr;
    // Comments are kept. On failure the GError's message becomes the reason, or an empty text when
    // there is none.
    if (!g_key_file_load_from_file(keys, fileName.c_str(), G_KEY_FILE_KEEP_COMMENTS, &error)) {
        const std::string reason = error ? error->message : "";
        g_clear_error(&error);
        g_key_file_free(keys);
        throw EFileError(FileErrorMessage("прочитать", fileName, reason));
    }
    std::string lines;
    gsize count = 0;
    // Only the keys of section_ are taken, each as one name=value line; a missing section gives no
    // lines, which empties the store.
    if (gchar** names = g_key_file_get_keys(keys, section_.c_str(), &count, nullptr)) {
        for (gsize i = 0; i < count; ++i) {
            gchar* value = g_key_file_get_value(keys, section_.c_str(), names[i], nullptr);
            lines.append(names[i]).append("=").append(value ? value : "").append("\n");
            g_free(value);
        }
        g_strfreev(names);
    }
    g_key_file_free(keys);
    lines_->Split(std::move(lines));
}

void tSettings::SaveIni(const std::string& fileName) const
{
    GKeyFile* keys = g_key_file_new();
    // An existing file is read first so its other sections and comments are written back; a failed
    // read is ignored and the file starts from an empty key file.
    if (platform::FileExists(fileName))
        g_key_file_load_from_file(keys, fileName.c_str(), G_KEY_FILE_KEEP_COMMENTS, nullptr);
    // Only lines holding '=' are written, and only by setting keys, so a setting erased from the
    // store stays in the file. Each value comes from ValueOf, so a repeated name writes the first
    // line's value.
    for (std::size_t i = 0; i < lines_->Size(); ++i) {
        const std::string_view line = lines_->At(i);
        const std::string name = NamePart(line);
        if (line.find('=') != std::string_view::npos)
            g_key_file_set_value(keys, section_.c_str(), name.c_str(), ValueOf(name).c_str());
    }
    GError* error = nullptr;
    const bool saved = g_key_file_save_to_file(keys, fileName.c_str(), &error);
    const std::string reason = error ? error->message : "";
    g_clear_error(&error);
    g_key_file_free(keys);
    if (!saved)
        throw EFileError(FileErrorMessage("создать", fileName, reason));
}

void tSettings::AssignTo(tSettings& target) const
{
    // The lines are copied through Join and Split, so the target gets its own text; its section
    // and file name follow the source's.
    ReadGuard read(lock_.get());
    WriteGuard write(target.lock_.get());
    std::string text = lines_->Join();
    target.section_ = section_;
    target.fileName_ = fileName_;
    target.lines_->Split(std::move(text));
}

void tSettings::SetSection(const std::string& section)
{
    WriteGuard guard(lock_.get());
    section_ = section;
}

std::string tSettings::GetSection() const
{
    ReadGuard guard(lock_.get());
    return section_;
}

void tSettings::SetFileName(const std::string& fileName)
{
    WriteGuard guard(lock_.get());
    fileName_ = fileName;
}

std::string tSettings::GetFileName() const
{
    ReadGuard guard(lock_.get());
    return fileName_;
}

int tSettings::GetCount() const
{
    ReadGuard guard(lock_.get());
    return int(lines_->Size());
}

std::string tSettings::GetNameByIndex(int index) const
{
    ReadGuard guard(lock_.get());
    return NamePart(LineAt(index));
}

// The value is looked up again by the line's name, so for a later line with a repeated name it is
// the first such line's value.
std::string tSettings::GetSettingByIndex(int index) const
{
    ReadGuard guard(lock_.get());
    return ValueOf(NamePart(LineAt(index)));
}

void tSettings::SetSettingByIndex(int index, const std::string& value)
{
    WriteGuard guard(lock_.get());
    SetValue(NamePart(LineAt(index)), value);
}

std::string tSettings::GetSettingByName(const std::string& name) const
{
    ReadGuard guard(lock_.get());
    return ValueOf(name);
}

// An empty value erases the first line with that name; any other value replaces that line or is
// appended.
void tSettings::SetSettingByName(const std::string& name, const std::string& value)
{
    WriteGuard guard(lock_.get());
    SetValue(name, value);
}

int tSettings::IndexOfName(const std::string& name) const
{
    ReadGuard guard(lock_.get());
    return FindName(name);
}

int tSettings::AddName(const std::string& name, const std::string& value)
{
    WriteGuard guard(lock_.get());
    const int index = FindName(name);
    if (index >= 0) {
        // Unlike SetValue, an empty value is kept: AddName("Mode", "") on a store without Mode
        // appends "Mode=" and returns Size() - 1.
        lines_->Set(std::size_t(index), name + "=" + value);
        return index;
    }
    lines_->Append(name + "=" + value);
    return int(lines_->Size()) - 1;
}

std::string_view tSettings::LineAt(int index) const
{
    // A negative or too large index raises EListIndexError with the index in its text.
    if (index < 0 || index >= int(lines_->Size()))
        throw EListIndexError(FormatText("Индекс списка вне допустимого диапазона (%d)", index));
    return lines_->At(std::size_t(index));
}

int tSettings::FindName(const std::string& name) const
{
    for (std::size_t i = 0; i < lines_->Size(); ++i) {
        const std::string_view line = lines_->At(i);
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos && SameName(line.substr(0, equals), name))
            return int(i);
    }
    return -1;
}

std::string tSettings::ValueOf(const std::string& name) const
{
    const int index = FindName(name);
    if (index < 0)
        return {};
    const std::string_view line = lines_->At(std::size_t(index));
    // The value is everything after the first '=', so "a=b=c" gives "b=c".
    return std::string(line.substr(line.find('=') + 1));
}

void tSettings::SetValue(const std::string& name, const std::string& value)
{
    const int index = FindName(name);
    if (!value.empty()) {
        if (index >= 0)
            lines_->Set(std::size_t(index), name + "=" + value);
        else
            lines_->Append(name + "=" + value);
    } else if (index >= 0) {
        lines_->Erase(std::size_t(index));
    }
}
