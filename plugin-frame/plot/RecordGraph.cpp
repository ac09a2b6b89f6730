#include "RecordGraph.h"

RecordGraph::RecordGraph(QCPAxis *keyAxis, QCPAxis *valueAxis) : QCPGraph(keyAxis, valueAxis)
{
    setAdaptiveSampling(true);
}

void RecordGraph::drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const
{
    if (painter->pen().widthF() > 1) {
        QCPGraphDataContainer::const_iterator begin, end;
        getVisibleDataBounds(begin, end, QCPDataRange(0, dataCount()));
        if (lines.size() < end - begin) {
            QPen thin = painter->pen();
            thin.setWidthF(1);
            painter->setPen(thin);
        }
    }
    QCPGraph::drawLinePlot(painter, lines);
}
