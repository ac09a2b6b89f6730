/*
 * Holds the coil's geometry and the helix source points built lazily from it. A setter marks the
 * points stale only when its value changes; termCount and fieldAt, though const, rebuild them on
 * first use through mutable members. fieldAt hands the padded points to sumWindingField and scales
 * the sum by fieldConstant.
 */
#include "CoilWinding.h"

#include "WindingSum.h"

#include <cmath>

namespace {

constexpr double twoPi = 6.283185307179586;
// The rotation by one angle step is restarted from the exact angle this often,
// so its rounding does not add up over long coils.
constexpr std::size_t rotationRestart = 1024;

}  // namespace

void CoilWinding::setRadius(float radius)
{
    if (radius != radius_)
        sourcesBuilt_ = false;
    radius_ = radius;
}

void CoilWinding::setLength(float length)
{
    if (length != length_)
        sourcesBuilt_ = false;
    length_ = length;
}

void CoilWinding::setDensity(float density)
{
    if (density != density_)
        sourcesBuilt_ = false;
    density_ = density;
}

double CoilWinding::axialAdvance() const
{
    // Density 5 gives 1 / (500 * 2 pi), about 3.18e-4 model units per radian.
    return 1.0 / (100.0 * double(density_) * twoPi);
}

std::size_t CoilWinding::termCount() const
{
    if (!sourcesBuilt_)
        buildSources();
    return termCount_;
}

void CoilWinding::buildSources() const
{
    // Marked built before the early return, so a coil without terms is not rebuilt on every call.
    sourcesBuilt_ = true;
    termCount_ = 0;
    sourceX_.clear();
    sourceY_.clear();
    sourceZ_.clear();
    const double length = length_;
    // The negated tests also reject NaN; such coils keep zero terms and fieldAt gives the zero
    // vector.
    if (!(length > 0.0) || !(density_ > 0.0f) || !std::isfinite(density_))
        return;

    // Term k lies at the angle k * step and the height k * step * advance
    // above the start; the terms go on while that height is below L.
    const double heightStep = angleStep * axialAdvance();
    // Length 0.5 at density 5: 0.5 / 6.37e-5 = 7853.98, so 7854 terms; the two loops undo rounding
    // so count is exactly the number of k with k * heightStep < length.
    std::size_t count = std::size_t(std::ceil(length / heightStep));
    while (count > 1 && double(count - 1) * heightStep >= length)
        --count;
    while (double(count) * heightStep < length)
        ++count;
    count = count < 1 ? 1 : count;
    termCount_ = count;

    // 7854 pads to 7856; the padding points lie at z = windingPaddingZ.
    const std::size_t padded = (count + windingLanes - 1) / windingLanes * windingLanes;
    sourceX_.assign(padded, 0.0f);
    sourceY_.assign(padded, 0.0f);
    sourceZ_.assign(padded, windingPaddingZ);

    const double radius = radius_;
    // Each term rotates the previous one by one step instead of calling cos and sin.
    const double stepCos = std::cos(angleStep);
    const double stepSin = std::sin(angleStep);
    double c = 1.0;
    double s = 0.0;
    for (std::size_t k = 0; k < count; ++k) {
        if (k % rotationRestart == 0) {
            c = std::cos(angleStep * double(k));
            s = std::sin(angleStep * double(k));
        }
        sourceX_[k] = float(radius * c);
        sourceY_[k] = float(radius * s);
        sourceZ_[k] = float(double(k) * heightStep - 0.5 * length);
        const double nextC = c * stepCos - s * stepSin;
        s = s * stepCos + c * stepSin;
        c = nextC;
    }
}

FieldVector CoilWinding::fieldAt(FieldVector point) const
{
    if (!sourcesBuilt_)
        buildSources();
    if (termCount_ == 0)
        return FieldVector();

    const WindingSource source{sourceX_.data(), sourceY_.data(),       sourceZ_.data(),
                               sourceX_.size(), float(axialAdvance()), float(angleStep)};
    const float at[3] = {float(point.x), float(point.y), float(point.z)};
    double sum[3];
    sumWindingField(source, at, sum);
    FieldVector field(sum[0], sum[1], sum[2]);
    return field.scaled(field, fieldConstant);
}
