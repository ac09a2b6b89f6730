/*
 * Formats doubles with a small pattern language and parses user text, using the decimal and group
 * separators of the locale set in the environment. format turns the pattern into digit limits,
 * prints the absolute value with std::to_chars at the maximum number of decimals, then trims or
 * pads the digits, groups them in threes and adds the sign. parse maps the separators back to
 * plain syntax and reads the result with std::from_chars, which does not depend on the process's
 * locale.
 */
#include "NumberFormat.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <langinfo.h>
#include <locale.h>
#include <system_error>

namespace nodalis {

namespace {

struct Pattern {
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

// Only '0', '#', a ',' before the point and '.' count; other characters are ignored. For example,
// "#,##0.00##" gives grouping, one integer digit and 2 to 4 decimals.
Pattern parsePattern(const std::string& text)
{
    Pattern pattern;
    bool afterPoint = false;
    for (char c : text) {
        if (c == '.') {
            afterPoint = true;
        } else if (c == ',' && !afterPoint) {
            pattern.grouped = true;
        } else if (c == '0') {
            if (afterPoint) {
                ++pattern.minDecimals;
                ++pattern.maxDecimals;
            } else {
                ++pattern.minIntegerDigits;
            }
        } else if (c == '#' && afterPoint) {
            ++pattern.maxDecimals;
        }
    }
    return pattern;
}

std::string groupDigits(const std::string& digits, const std::string& separator)
{
    std::string grouped;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes before each digit whose distance from the end is a multiple of three,
        // so "1234567" becomes 1,234,567.
        if (i > 0 && (n - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

NumberFormat::NumberFormat(std::string decimalSeparator, std::string groupSeparator)
    : decimalSeparator_(std::move(decimalSeparator)), groupSeparator_(std::move(groupSeparator))
{
}

const NumberFormat& NumberFormat::user()
{
    static const NumberFormat format = [] {
        // Builds a locale from the environment for LC_NUMERIC alone, leaving the process's current
        // locale untouched. If that fails, "." and "," are used.
        locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
        if (!locale)
            return NumberFormat(".", ",");
        std::string decimal = nl_langinfo_l(RADIXCHAR, locale);
        std::string group = nl_langinfo_l(THOUSEP, locale);
        // The strings are copied before freelocale, since the ones returned by nl_langinfo_l
        // belong to the locale.
        freelocale(locale);
        // An empty group separator is kept, so grouped output just runs the digits together.
        return NumberFormat(decimal.empty() ? "." : decimal, group);
    }();
    return format;
}

std::string NumberFormat::format(double value, const std::string& patternText) const
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    const Pattern pattern = parsePattern(patternText);
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, pattern.maxDecimals);
    std::string digits(buffer, result.ptr);
    std::string integer = digits;
    std::string decimals;
    if (const auto point = digits.find('.'); point != std::string::npos) {
        integer = digits.substr(0, point);
        decimals = digits.substr(point + 1);
    }
    // Trailing decimal zeros are dropped down to minDecimals. For example, 1.5 with "0.000###"
    // prints as 1.500000 and is trimmed to 1.500.
    while (static_cast<int>(decimals.size()) > pattern.minDecimals && decimals.back() == '0')
        decimals.pop_back();
    // Leading zeros are stripped down to minIntegerDigits, and the next loop pads back the
    // required ones. With "#.##", 0.5 becomes .5.
    while (static_cast<int>(integer.size()) > pattern.minIntegerDigits && integer.size() > 0 && integer.front() == '0')
        integer.erase(0, 1);
    while (static_cast<int>(integer.size()) < pattern.minIntegerDigits)
        integer.insert(0, "0");
    // A value that rounds to all zeros gets no minus sign. For example, -0.0004 with "0.00" gives
    // 0.00.
    const bool zero = (integer + decimals).find_first_not_of('0') == std::string::npos;

    std::string text = (value < 0 && !zero) ? "-" : "";
    text += pattern.grouped ? groupDigits(integer, groupSeparator_) : integer;
    if (!decimals.empty())
        text += decimalSeparator_ + decimals;
    // An empty result becomes "0", for example 0 with the pattern "#".
    if (text.empty() || text == "-")
        text += "0";
    return text;
}

std::string NumberFormat::fixed(double value, int decimals) const
{
    // fixed(2.5, 2) builds the pattern "0.00" and gives 2.50. Zero or negative decimals give the
    // pattern "0", a whole number.
    std::string pattern = "0";
    if (decimals > 0)
        pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return format(value, pattern);
}

std::optional<double> NumberFormat::parse(const std::string& text) const
{
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        // The decimal separator is checked first, so if both separators are the same, it always
        // reads as the decimal point. A "." group separator is never dropped, which lets "." still
        // serve as a decimal point.
        if (text.compare(i, decimalSeparator_.size(), decimalSeparator_) == 0) {
            plain += '.';
            i += decimalSeparator_.size();
        } else if (!groupSeparator_.empty() && groupSeparator_ != "." &&
                   text.compare(i, groupSeparator_.size(), groupSeparator_) == 0) {
            i += groupSeparator_.size();
        } else if (text[i] == ' ') {
            ++i;
        } else {
            plain += text[i++];
        }
    }
    if (plain.empty())
        return std::nullopt;
    const char* first = plain.data();
    // from_chars does not accept a leading '+', so it is skipped here; a leading '-' is left for
    // from_chars to read.
    if (*first == '+')
        ++first;
    double value = 0;
    const auto result = std::from_chars(first, plain.data() + plain.size(), value);
    // The whole text must be consumed, so "12abc" fails. Out-of-range values and infinities also
    // give an empty result.
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace nodalis
