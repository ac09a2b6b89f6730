/*
 * Keeps a series's samples in two parallel vectors, which become a ring once a nonzero capacity is
 * reached: head_ then marks the oldest sample and slot() maps a logical index onto it. Every
 * mutator ends in changed(), which asks the attached chart to redraw unless a
 * beginUpdate()/endUpdate() bracket is open. Pixel conversions go through the chart's bottom axis.
 */
#include "FastLineSeries.h"

#include "LineChart.h"

#include <algorithm>
#include <limits>

namespace nodalis {

void FastLineSeries::setColor(unsigned rgb)
{
    color_ = rgb;
    changed();
}

void FastLineSeries::setPenWidth(double width)
{
    penWidth_ = width;
    changed();
}

void FastLineSeries::setActive(bool active)
{
    active_ = active;
    changed();
}

void FastLineSeries::endUpdate()
{
    // An unmatched endUpdate() leaves the depth at zero instead of going negative, and still
    // redraws.
    if (updateDepth_ > 0)
        --updateDepth_;
    changed();
}

void FastLineSeries::setX(std::size_t index, double value)
{
    xs_[slot(index)] = value;
    changed();
}

void FastLineSeries::add(double x, double y)
{
    // With no capacity, or below it, samples are appended and head_ stays 0; once full, the new
    // sample overwrites the oldest at head_, which then moves on to the next-oldest.
    if (capacity_ > 0 && xs_.size() == capacity_) {
        xs_[head_] = x;
        ys_[head_] = y;
        if (++head_ == capacity_)
            head_ = 0;  // no division: ticks append millions
    } else {
        xs_.push_back(x);
        ys_.push_back(y);
    }
    changed();
}

void FastLineSeries::addSamples(const double* xs, const double* ys, std::size_t count)
{
    if (capacity_ == 0 || xs_.size() + count <= capacity_) {
        xs_.insert(xs_.end(), xs, xs + count);
        ys_.insert(ys_.end(), ys, ys + count);
        changed();
        return;
    }
    // Only the newest `capacity_` samples stay: fill the ring up to its
    // capacity, then overwrite from the head in at most two runs.
    if (count >= capacity_) {
        // With at least capacity_ new samples no old one survives, so the last capacity_ of the
        // input replace everything in plain order.
        xs_.assign(xs + count - capacity_, xs + count);
        ys_.assign(ys + count - capacity_, ys + count);
        head_ = 0;
        changed();
        return;
    }
    // Example: capacity 5, stored a,b,c with head 0, new d,e,f,g: growth 2 appends d,e, then one
    // run of 2 writes f,g over slots 0 and 1 and head becomes 2, leaving c,d,e,f,g in order from
    // slot 2.
    const std::size_t growth = capacity_ - xs_.size();
    xs_.insert(xs_.end(), xs, xs + growth);
    ys_.insert(ys_.end(), ys, ys + growth);
    std::size_t done = growth;
    while (done < count) {
        const std::size_t run = std::min(count - done, capacity_ - head_);
        std::copy(xs + done, xs + done + run, xs_.begin() + static_cast<std::ptrdiff_t>(head_));
        std::copy(ys + done, ys + done + run, ys_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ += run;
        if (head_ == capacity_)
            head_ = 0;
        done += run;
    }
    changed();
}

void FastLineSeries::clear()
{
    xs_.clear();
    ys_.clear();
    head_ = 0;
    changed();
}

void FastLineSeries::assignValues(const FastLineSeries& other)
{
    xs_.resize(other.count());
    ys_.resize(other.count());
    // Reading through other.x()/y() unrolls the other's ring, so head_ 0 matches the now linear
    // order.
    for (std::size_t i = 0; i < other.count(); ++i) {
        xs_[i] = other.x(i);
        ys_[i] = other.y(i);
    }
    head_ = 0;
    changed();
}

double FastLineSeries::maxX() const
{
    // An empty series gives minus infinity, so it never raises a maximum taken over several
    // series.
    if (xs_.empty())
        return -std::numeric_limits<double>::infinity();
    return *std::max_element(xs_.begin(), xs_.end());
}

double FastLineSeries::calcXPos(double value) const
{
    return chart_ ? chart_->bottomAxis().pixelOf(value, chart_->plotRect()) : 0;
}

double FastLineSeries::xScreenToValue(double pixel) const
{
    return chart_ ? chart_->bottomAxis().valueAt(pixel, chart_->plotRect()) : 0;
}

void FastLineSeries::changed()
{
    // Without a chart, changes are only stored.
    if (updateDepth_ == 0 && chart_)
        chart_->invalidate();
}

}  // namespace nodalis
