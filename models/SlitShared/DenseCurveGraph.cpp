/*
 * Draws the graph's line through QCPGraph's own painting unless it holds more points than the
 * pixel columns it covers, when a ColumnBands paints it instead in the pen's width and colour.
 */
#include "DenseCurveGraph.h"

#include "ColumnBands.h"

#include <algorithm>
#include <cmath>

DenseCurveGraph::DenseCurveGraph(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPGraph(keyAxis, valueAxis) {}

void DenseCurveGraph::drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const
{
    const QRect clip = clipRect();
    const double span = lines.isEmpty() ? 0.0 : std::fabs(lines.last().x() - lines.first().x());
    const double columns = std::min(span, double(clip.width()));
    // lines holds pixel positions, so columns is the span in pixels, capped by the clip width; for
    // example, 500 points over a 300-pixel span give 300 columns and are drawn as bands.
    if (lineStyle() != lsLine || keyAxis()->orientation() != Qt::Horizontal || lines.size() <= columns) {
        QCPGraph::drawLinePlot(painter, lines);
        return;
    }
    ColumnBands(lines, painter->pen().widthF(), clip).draw(*painter, painter->pen().color());
}
