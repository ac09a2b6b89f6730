#pragma once
// The lines of a settings store, kept in one text with the start of each
// line: a large file costs a small multiple of its size, however short its
// lines are.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SettingsLines {
public:
    // Replaces all lines with those of text: lines end with CR LF, a lone CR
    // or a lone LF, the last one needs no line end, a NUL ends the text.
    void Split(std::string text);
    // Every line followed by CR LF.
    std::string Join() const;

    std::size_t Size() const { return starts_.size(); }
    std::string_view At(std::size_t index) const;
    void Set(std::size_t index, const std::string& line);
    void Erase(std::size_t index);
    void Append(const std::string& line);

private:
    std::size_t End(std::size_t index) const;
    void Shift(std::size_t from, std::int64_t delta);

    std::string text_;
    std::vector<std::uint64_t> starts_;
};
