#pragma once
// Numbers in the user's locale, taken from the environment (LC_ALL,
// LC_NUMERIC, LANG), whatever the process's current LC_NUMERIC is.
//
// Patterns: "0" a required digit, "#" an optional digit, "," digit grouping,
// "." the decimal separator; for example "0.000", "0.000###", "#,##0.####".

#include <optional>
#include <string>

namespace nodalis {

class NumberFormat {
public:
    NumberFormat(std::string decimalSeparator, std::string groupSeparator);

    // The format of the user's locale (read once).
    static const NumberFormat& user();

    std::string format(double value, const std::string& pattern) const;
    std::string fixed(double value, int decimals) const;
    // Accepts the locale's decimal separator or "."; surrounding blanks and
    // group separators are ignored. Empty when the text is no finite number
    // of double precision.
    std::optional<double> parse(const std::string& text) const;

private:
    std::string decimalSeparator_;
    std::string groupSeparator_;
};

}  // namespace nodalis
