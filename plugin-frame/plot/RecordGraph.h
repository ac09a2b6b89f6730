#pragma once

#include <qcustomplot.h>

// A graph of a growing record, with the library's adaptive sampling. It is
// drawn with its pen, except where adaptive sampling has actually reduced
// the visible points (a long record zoomed out, drawn as a band of vertical
// strokes): there the line is drawn one pixel wide, which looks the same and
// keeps a replot of an hour's record within a tick.
class RecordGraph : public QCPGraph
{
public:
    RecordGraph(QCPAxis *keyAxis, QCPAxis *valueAxis);

protected:
    void drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const override;
};
