#include "Isotherm.h"

std::vector<IsothermPoint> isothermThrough(float volume, float pressure, float lower, float upper)
{
    std::vector<IsothermPoint> points;
    if (!(pressure > 0.0f && volume > 0.0f))
        return points;
    const float start = 1.1f * lower;
    if (!(upper > start))
        return points;
    const float temperatureTerm = static_cast<float>(volume * pressure / 8.3);
    const double constant = temperatureTerm * 8.314;
    const float step = (upper - lower) / 100.0f;
    if (!(step > 0.0f))
        return points;
    points.reserve(101);
    for (float v = start;;) {
        if (v > 0.0f)
            points.push_back({v, static_cast<float>(constant / v)});
        const float next = v + step;
        // Far out on a dragged axis the step can fall below the precision
        // of v: the grid ends there.
        if (!(next < upper && next > v))
            break;
        v = next;
    }
    return points;
}
