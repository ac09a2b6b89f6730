/*
 * Draws the graph as column bands only for plain lines on a horizontal key axis, and only when
 * adaptive sampling has left fewer line points than visible data points; otherwise the library
 * draws it.
 */
#include "RecordGraph.h"

#include "ColumnBands.h"

RecordGraph::RecordGraph(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPGraph(keyAxis, valueAxis)
{
    setAdaptiveSampling(true);
}

bool RecordGraph::isReduced(const QVector<QPointF>& lines) const
{
    QCPGraphDataContainer::const_iterator begin, end;
    getVisibleDataBounds(begin, end, QCPDataRange(0, dataCount()));
    // Fewer line points than data points in the visible range means sampling merged points, for
    // example 400 line points for 10000 data points.
    return lines.size() < end - begin;
}

void RecordGraph::drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const
{
    if (lineStyle() != lsLine || keyAxis()->orientation() != Qt::Horizontal || !isReduced(lines)) {
        QCPGraph::drawLinePlot(painter, lines);
        return;
    }
    ColumnBands(lines, painter->pen().widthF(), clipRect()).draw(*painter, painter->pen().color());
}
