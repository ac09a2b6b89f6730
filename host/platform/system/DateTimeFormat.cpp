/*
 * Formats times as local time through one strftime pattern, built at construction from the user's
 * LC_TIME date and time formats, with the C locale's formats as fallback and "%x %X" when neither
 * locale loads.
 */
#include "DateTimeFormat.h"

#include <langinfo.h>
#include <locale.h>

namespace platform {

DateTimeFormat::DateTimeFormat() : pattern_("%x %X")
{
    locale_t user = newlocale(LC_TIME_MASK, "", nullptr);
    if (!user)
        user = newlocale(LC_TIME_MASK, "C", nullptr);
    if (user) {
        pattern_ = std::string(nl_langinfo_l(D_FMT, user)) + " " + nl_langinfo_l(T_FMT, user);
        freelocale(user);
    }
}

std::string DateTimeFormat::Format(std::time_t moment) const
{
    std::tm local{};
    localtime_r(&moment, &local);
    char buffer[128];
    // An expansion longer than 127 characters makes strftime return 0, so the result is an empty
    // string.
    std::size_t size = std::strftime(buffer, sizeof buffer, pattern_.c_str(), &local);
    return std::string(buffer, size);
}

std::string DateTimeFormat::Now() const
{
    return Format(std::time(nullptr));
}

}  // namespace platform
