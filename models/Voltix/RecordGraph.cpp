/*
 * Draws a dense record with a thin pen. When there are more line points than pixel columns between
 * the first and last point, for example 800 points across 300 columns, a pen wider than one pixel
 * is drawn one pixel wide.
 */
#include "RecordGraph.h"

#include <cmath>

RecordGraph::RecordGraph(QCPAxis *keyAxis, QCPAxis *valueAxis) : QCPGraph(keyAxis, valueAxis)
{
    setAdaptiveSampling(true);
}

void RecordGraph::drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const
{
    if (lines.size() > 1) {
        const double columns = std::abs(lines.last().x() - lines.first().x());
        if (lines.size() > columns && painter->pen().widthF() > 1) {
            QPen thin = painter->pen();
            thin.setWidthF(1);
            painter->setPen(thin);
        }
    }
    QCPGraph::drawLinePlot(painter, lines);
}
