/*
 * Looks up one of four fixed scales by combo index and rejects any index outside 0 to 3; in every
 * scale `back` is nine times `ahead`.
 */
#include "TimeScale.h"

#include <array>

std::optional<TimeScale> TimeScale::at(int index)
{
    static constexpr std::array<TimeScale, 4> scales{{
        {200000, 4.5, 0.5},
        {250, 0.0225, 0.0025},
        {50, 0.0045, 0.0005},
        {5, 0.00045, 0.00005},
    }};
    if (index < 0 || index >= static_cast<int>(scales.size()))
        return std::nullopt;
    return scales[static_cast<std::size_t>(index)];
}
