/*
 * Keeps settings as an ordered list of "name=value" lines, with an optional read-write lock.
 * Public methods take the lock and call private helpers that assume it is already held. Load and
 * Save pick the format by section: with a section, one group of a GLib key file is read, or merged
 * into the existing file; without one, the whole file is split into lines and written back with CR
 * LF. Names match without regard to case, and the first matching line wins.
 */
#include "Settings.h"

#include "HostError.h"
#include "HostMessages.h"
#include "platform/Paths.h"
#include "platform/SystemError.h"

#include <glib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <strings.h>

namespace {

using platform::ReadGuard;
using platform::WriteGuard;

// Names are compared without regard to case (letters of every script).
bool SameName(const std::string& a, const std::string& b)
{
    // Case folding is used only when both names are valid UTF-8. Otherwise an ASCII
    // case-insensitive compare runs, and it needs equal lengths first because strncasecmp looks at
    // only a.size() bytes.
    if (g_utf8_validate(a.data(), gssize(a.size()), nullptr) &&
        g_utf8_validate(b.data(), gssize(b.size()), nullptr)) {
        gchar* foldedA = g_utf8_casefold(a.data(), gssize(a.size()));
        gchar* foldedB = g_utf8_casefold(b.data(), gssize(b.size()));
        const bool same = std::strcmp(foldedA, foldedB) == 0;
        g_free(foldedA);
        g_free(foldedB);
        return same;
    }
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Lines end with CR LF, a lone CR or a lone LF; a NUL ends the text.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    // find gives npos when the text holds no NUL, so end becomes the full size; for "a\0b" end is
    // 1.
    const std::size_t end = std::min(text.size(), text.find('\0'));
    std::size_t start = 0;
    while (start < end) {
        std::size_t stop = start;
        while (stop < end && text[stop] != '\r' && text[stop] != '\n')
            ++stop;
        lines.push_back(text.substr(start, stop - start));
        // A CR LF pair counts as one break. In "a\r\nb" stop is 1, is moved to 2, and the next
        // line starts at 3. A break at the very end adds no empty line, but "a\n\nb" gives "a",
        // "", "b".
        if (stop < end && text[stop] == '\r' && stop + 1 < end && text[stop + 1] == '\n')
            ++stop;
        start = stop + 1;
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

[[noreturn]] void RaiseFileError(const char* action, const std::string& fileName, int error)
{
    // error is an errno value, turned into the system's text for the message.
    throw EFileError(FileErrorMessage(action, fileName, platform::SystemErrorText(error)));
}

std::string NamePart(const std::string& line)
{
    const std::size_t equals = line.find('=');
    // A line without '=' has an empty name; the name never includes the '='.
    return equals == std::string::npos ? std::string() : line.substr(0, equals);
}

} // namespace

tSettings::tSettings(bool useLock) : tSettings(std::string(), std::string(), useLock) {}

tSettings::tSettings(const std::string& fileName, bool useLock)
    : tSettings(fileName, std::string(), useLock)
{
}

tSettings::tSettings(const std::string& fileName, const std::string& section, bool useLock)
    : section_(section), fileName_(fileName)
{
    // A constructor that throws gets no destructor call, so Cleanup releases whatever Init made
    // before the exception is rethrown.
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
    // Without a lock, lock_ stays null.
    if (useLock)
        lock_ = std::make_unique<platform::ReadWriteLock>();
    lines_ = std::make_unique<std::vector<std::string>>();
}

void tSettings::Cleanup()
{
    lines_.reset();
    lock_.reset();
}

void tSettings::Load(const std::string& fileName)
{
    WriteGuard guard(lock_.get());
    const std::string file = fileName.empty() ? fileName_ : fileName;
    // Existence is checked first, so a missing file gives the CannotReadSettings message rather
    // than an open error.
    if (!platform::FileExists(file))
        throw EFileError(FormatMessage(msg::CannotReadSettings, file));
    // In both branches the stored name ends up as the file that was read.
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
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        RaiseFileError("открыть", fileName, errno);
    // The file is read as raw bytes; binary mode keeps CR LF for SplitLines.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        RaiseFileError("прочитать", fileName, errno);
    *lines_ = SplitLines(text);
}

void tSettings::SavePlain(const std::string& fileName) const
{
    // trunc replaces any existing content.
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out)
        RaiseFileError("создать", fileName, errno);
    const std::string text = JoinLines(*lines_);
    out.write(text.data(), std::streamsize(text.size()));
    // Flushing before the check makes write errors held in the buffer show up here.
    out.flush();
    if (!out)
        RaiseFileError("записать", fileName, errno);
}

void tSettings::LoadIni(const std::string& fileName)
{
    GKeyFile* keys = g_key_file_new();
    GError* error = nullptr;
    if (!g_key_file_load_from_file(keys, fileName.c_str(), G_KEY_FILE_KEEP_COMMENTS, &error)) {
        const std::string reason = error ? error->message : "";
        g_clear_error(&error);
        g_key_file_free(keys);
        throw EFileError(FileErrorMessage("прочитать", fileName, reason));
    }
    std::vector<std::string> lines;
    gsize count = 0;
    // A missing section gives null names, so the load ends with an empty list rather than an
    // error.
    if (gchar** names = g_key_file_get_keys(keys, section_.c_str(), &count, nullptr)) {
        for (gsize i = 0; i < count; ++i) {
            gchar* value = g_key_file_get_value(keys, section_.c_str(), names[i], nullptr);
            // Each line holds the value exactly as stored in the key file.
            lines.push_back(std::string(names[i]) + "=" + (value ? value : ""));
            g_free(value);
        }
        g_strfreev(names);
    }
    g_key_file_free(keys);
    *lines_ = std::move(lines);
}

void tSettings::SaveIni(const std::string& fileName) const
{
    GKeyFile* keys = g_key_file_new();
    // The existing file is loaded first so that other sections and comments survive. Its load
    // result is not checked, so a file that cannot be parsed is written back holding only this
    // section.
    if (platform::FileExists(fileName))
        g_key_file_load_from_file(keys, fileName.c_str(), G_KEY_FILE_KEEP_COMMENTS, nullptr);
    // Keys only set, never removed: a key of this section that has no line stays as it was loaded.
    for (const std::string& line : *lines_) {
        const std::string name = NamePart(line);
        // Lines without '=' are skipped. ValueOf returns the first line's value for a name, so
        // every duplicate of that name writes that same value.
        if (line.find('=') != std::string::npos)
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
    // The source is read under its read lock and the target is changed under its write lock.
    ReadGuard read(lock_.get());
    WriteGuard write(target.lock_.get());
    const std::string text = JoinLines(*lines_);
    target.section_ = section_;
    target.fileName_ = fileName_;
    *target.lines_ = SplitLines(text);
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
    return int(lines_->size());
}

std::string tSettings::GetNameByIndex(int index) const
{
    ReadGuard guard(lock_.get());
    return NamePart(LineAt(index));
}

std::string tSettings::GetSettingByIndex(int index) const
{
    ReadGuard guard(lock_.get());
    // The value is found through the name, so for duplicate names it comes from the first line of
    // that name, which may not be the line at index.
    return ValueOf(NamePart(LineAt(index)));
}

void tSettings::SetSettingByIndex(int index, const std::string& value)
{
    WriteGuard guard(lock_.get());
    // This also goes by the name: an empty value removes the first line of that name, and that
    // line may not be the one at index.
    SetValue(NamePart(LineAt(index)), value);
}

std::string tSettings::GetSettingByName(const std::string& name) const
{
    ReadGuard guard(lock_.get());
    return ValueOf(name);
}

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
        (*lines_)[std::size_t(index)] = name + "=" + value;
        return index;
    }
    lines_->push_back(name + "=" + value);
    return int(lines_->size()) - 1;
}

const std::string& tSettings::LineAt(int index) const
{
    // The message carries the bad index.
    if (index < 0 || index >= int(lines_->size()))
        throw EListIndexError(FormatText("Индекс списка вне допустимого диапазона (%d)", index));
    return (*lines_)[std::size_t(index)];
}

int tSettings::FindName(const std::string& name) const
{
    for (std::size_t i = 0; i < lines_->size(); ++i) {
        const std::string& line = (*lines_)[i];
        const std::size_t equals = line.find('=');
        // Lines without '=' never match, and the first match wins.
        if (equals != std::string::npos && SameName(line.substr(0, equals), name))
            return int(i);
    }
    return -1;
}

std::string tSettings::ValueOf(const std::string& name) const
{
    const int index = FindName(name);
    if (index < 0)
        return {};
    const std::string& line = (*lines_)[std::size_t(index)];
    // The value is everything after the first '=', so "a=b=c" gives "b=c".
    return line.substr(line.find('=') + 1);
}

void tSettings::SetValue(const std::string& name, const std::string& value)
{
    const int index = FindName(name);
    // The whole line is rewritten with the caller's spelling of the name.
    if (!value.empty()) {
        if (index >= 0)
            (*lines_)[std::size_t(index)] = name + "=" + value;
        else
            lines_->push_back(name + "=" + value);
    } else if (index >= 0) {
        lines_->erase(lines_->begin() + index);
    }
}
