#pragma once

#include <qcustomplot.h>

// The intensity curve of the slit plots. Drawn with its pen while its points
// are fewer than the pixel columns they span; a denser curve, where points
// share columns, is drawn as column bands (ColumnBands.h) of the pen's width
// and colour: what the line covers, at the cost of one rectangle a column
// however steeply the curve zig-zags.
class DenseCurveGraph : public QCPGraph {
public:
    DenseCurveGraph(QCPAxis* keyAxis, QCPAxis* valueAxis);

protected:
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override;
};
