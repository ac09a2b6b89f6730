#pragma once

#include <ctime>
#include <string>

namespace platform {

// The user's short date and long time format, read from the environment's
// locale once, when the object is made.
class DateTimeFormat {
public:
    DateTimeFormat();

    // Date and time joined by one blank.
    std::string Format(std::time_t moment) const;
    std::string Now() const;

private:
    std::string pattern_;
};

}  // namespace platform
