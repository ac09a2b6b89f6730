#pragma once

#include <qcustomplot.h>

// A graph of a growing record. Where its points are denser than the pixel
// columns they are drawn on (a long record zoomed out, which the library's
// adaptive sampling reduces to a band of vertical strokes), the line is
// drawn one pixel wide: the band looks the same, and wide strokes would make
// every replot of it many times slower.
class RecordGraph : public QCPGraph
{
public:
    RecordGraph(QCPAxis *keyAxis, QCPAxis *valueAxis);

protected:
    void drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const override;
};
