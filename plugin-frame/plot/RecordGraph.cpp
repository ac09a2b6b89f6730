#include "RecordGraph.h"

#include <algorithm>
#include <cmath>

namespace {

// One vertical stroke per pixel column, from the lowest to the highest point
// of the line in the column and the first point of the next one (the line's
// step into it). NaN points (gaps) end a column without a step.
QVector<QLineF> columnStrokes(const QVector<QPointF> &lines)
{
    QVector<QLineF> strokes;
    int i = 0;
    const int count = lines.size();
    while (i < count) {
        if (std::isnan(lines[i].y())) {
            ++i;
            continue;
        }
        const double column = std::floor(lines[i].x());
        double top = lines[i].y(), bottom = top;
        int next = i + 1;
        while (next < count && std::floor(lines[next].x()) == column && !std::isnan(lines[next].y())) {
            top = std::min(top, lines[next].y());
            bottom = std::max(bottom, lines[next].y());
            ++next;
        }
        if (next < count && !std::isnan(lines[next].y())) {
            top = std::min(top, lines[next].y());
            bottom = std::max(bottom, lines[next].y());
        }
        const double x = column + 0.5;
        strokes.append(QLineF(x, top, x, bottom));
        i = next;
    }
    return strokes;
}

} // namespace

RecordGraph::RecordGraph(QCPAxis *keyAxis, QCPAxis *valueAxis) : QCPGraph(keyAxis, valueAxis)
{
    setAdaptiveSampling(true);
}

bool RecordGraph::isReduced(const QVector<QPointF> &lines) const
{
    QCPGraphDataContainer::const_iterator begin, end;
    getVisibleDataBounds(begin, end, QCPDataRange(0, dataCount()));
    return lines.size() < end - begin;
}

void RecordGraph::drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const
{
    if (lineStyle() != lsLine || keyAxis()->orientation() != Qt::Horizontal || !isReduced(lines)) {
        QCPGraph::drawLinePlot(painter, lines);
        return;
    }
    QPen thin = painter->pen();
    thin.setWidth(1);
    thin.setCapStyle(Qt::FlatCap);
    painter->setPen(thin);
    painter->setBrush(Qt::NoBrush);
    painter->setAntialiasing(false);
    painter->drawLines(columnStrokes(lines));
}
