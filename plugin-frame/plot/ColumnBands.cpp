#include "ColumnBands.h"

#include <QPointF>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool isPoint(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

}  // namespace

ColumnBands::ColumnBands(const QVector<QPointF>& line, double penWidth, const QRect& clip)
    : clip(clip),
      top(std::max(0, clip.width()), std::numeric_limits<double>::infinity()),
      bottom(std::max(0, clip.width()), -std::numeric_limits<double>::infinity())
{
    if (clip.isEmpty())
        return;
    const double left = clip.left(), right = clip.left() + clip.width();
    for (int i = 0; i < line.size(); ++i) {
        if (!isPoint(line[i]))
            continue;
        const QPointF a = line[i];
        const bool joined = i + 1 < line.size() && isPoint(line[i + 1]);
        const QPointF b = joined ? line[i + 1] : a;
        const QPointF &from = a.x() <= b.x() ? a : b, &to = a.x() <= b.x() ? b : a;
        if (to.x() < left || from.x() >= right)
            continue;
        const double slope = to.x() > from.x() ? (to.y() - from.y()) / (to.x() - from.x()) : 0.0;
        const auto yAt = [&](double x) { return from.y() + slope * (x - from.x()); };
        // The segment within each column it crosses, the clip's columns only.
        const double start = std::max(from.x(), left), end = std::min(to.x(), std::nextafter(right, left));
        const int first = static_cast<int>(std::floor(start)), last = static_cast<int>(std::floor(end));
        for (int column = first; column <= last; ++column) {
            const double x0 = std::max(start, double(column)), x1 = std::min(end, double(column + 1));
            cover(column, column == first && start == from.x() ? from.y() : yAt(x0));
            cover(column, column == last && end == to.x() ? to.y() : yAt(x1));
        }
        // A vertical segment has one column: both its ends are in it.
        if (first == last && to.x() == from.x()) {
            cover(first, a.y());
            cover(first, b.y());
        }
    }

    penWidth = std::max(penWidth, 1.0);
    const double half = penWidth / 2.0;
    const double lowest = clip.top() - 1.0, highest = clip.top() + clip.height() + 1.0;
    for (int i = 0; i < top.size(); ++i) {
        if (top[i] > bottom[i])
            continue;
        double upper = top[i] - half, lower = bottom[i] + half;
        if (lower - upper < penWidth) {
            const double middle = (upper + lower) / 2.0;
            upper = middle - half;
            lower = middle + half;
        }
        // The rows whose centres lie within the band.
        const double firstRow = std::ceil(std::clamp(upper, lowest, highest) - 0.5);
        const double lastRow = std::floor(std::clamp(lower, lowest, highest) - 0.5);
        if (firstRow > lastRow)
            continue;
        place(clip.left() + i, int(firstRow), int(lastRow));
    }
}

// Columns that hold a common part of their neighbour's band share one
// rectangle for it: the fill then runs along rows, not down 1 px columns.
void ColumnBands::place(int column, int firstRow, int lastRow)
{
    if (!rects.isEmpty() && rects[core].right() + 1 == column && firstRow <= rects[core].top() &&
        lastRow >= rects[core].bottom()) {
        rects[core].setRight(column);
        const int sharedTop = rects[core].top(), sharedBottom = rects[core].bottom();
        if (firstRow < sharedTop)
            rects.append(QRect(column, firstRow, 1, sharedTop - firstRow));
        if (lastRow > sharedBottom)
            rects.append(QRect(column, sharedBottom + 1, 1, lastRow - sharedBottom));
        return;
    }
    core = rects.size();
    rects.append(QRect(column, firstRow, 1, lastRow - firstRow + 1));
}

void ColumnBands::cover(int column, double y)
{
    const int i = column - clip.left();
    top[i] = std::min(top[i], y);
    bottom[i] = std::max(bottom[i], y);
}

void ColumnBands::draw(QCPPainter& painter, const QColor& colour) const
{
    // The plot's painter shifts by half a pixel while it antialiases; whole
    // pixels need the shift undone, which is also the fast way to fill.
    painter.save();
    painter.setAntialiasing(false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRects(rects);
    painter.restore();
}
