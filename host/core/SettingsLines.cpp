/*
 * Keeps the lines in one buffer with the offset where each line begins, so a line ends where the
 * next begins or at the buffer's end. Set, Erase and Append edit the buffer, then Shift moves the
 * offsets of the later lines by the change in length.
 */
#include "SettingsLines.h"

#include <algorithm>

void SettingsLines::Split(std::string text)
{
    // find gives npos when there is no NUL, and min turns that into the text's size.
    const std::size_t end = std::min(text.size(), text.find('\0'));
    std::size_t count = 0;
    for (std::size_t at = 0; at < end; ++at) {
        // Example "a CR LF b CR c": the LF counts, the CR before it does not, the lone CR counts,
        // and the unended "c" adds one, for three lines.
        if (text[at] == '\n' || (text[at] == '\r' && !(at + 1 < end && text[at + 1] == '\n')))
            ++count;
    }
    if (end > 0 && text[end - 1] != '\n' && text[end - 1] != '\r')
        ++count;
    starts_.clear();
    starts_.reserve(count);
    // The line ends are squeezed out in place.
    std::size_t written = 0;
    std::size_t at = 0;
    while (at < end) {
        starts_.push_back(written);
        // written never passes at, so each byte is read before a copy could overwrite it.
        while (at < end && text[at] != '\r' && text[at] != '\n')
            text[written++] = text[at++];
        if (at < end && text[at] == '\r' && at + 1 < end && text[at + 1] == '\n')
            ++at;
        // This steps over the line end, so a final line end starts no empty line.
        ++at;
    }
    text.resize(written);
    text.shrink_to_fit();
    text_ = std::move(text);
}

std::string SettingsLines::Join() const
{
    std::string joined;
    // Two extra bytes per line leave room for each CR LF.
    joined.reserve(text_.size() + 2 * starts_.size());
    for (std::size_t i = 0; i < starts_.size(); ++i)
        joined.append(At(i)).append("\r\n");
    return joined;
}

std::size_t SettingsLines::End(std::size_t index) const
{
    return index + 1 < starts_.size() ? std::size_t(starts_[index + 1]) : text_.size();
}

std::string_view SettingsLines::At(std::size_t index) const
{
    const std::size_t start = std::size_t(starts_[index]);
    return std::string_view(text_).substr(start, End(index) - start);
}

void SettingsLines::Shift(std::size_t from, std::int64_t delta)
{
    for (std::size_t i = from; i < starts_.size(); ++i)
        starts_[i] = std::uint64_t(std::int64_t(starts_[i]) + delta);
}

void SettingsLines::Set(std::size_t index, const std::string& line)
{
    const std::size_t start = std::size_t(starts_[index]);
    const std::size_t size = End(index) - start;
    text_.replace(start, size, line);
    Shift(index + 1, std::int64_t(line.size()) - std::int64_t(size));
}

void SettingsLines::Erase(std::size_t index)
{
    const std::size_t start = std::size_t(starts_[index]);
    const std::size_t size = End(index) - start;
    text_.erase(start, size);
    starts_.erase(starts_.begin() + std::ptrdiff_t(index));
    Shift(index, -std::int64_t(size));
}

void SettingsLines::Append(const std::string& line)
{
    starts_.push_back(text_.size());
    text_ += line;
}
