#pragma once

#include <qcustomplot.h>

// A graph of a growing record, with the library's adaptive sampling. It is
// drawn with its pen, except where adaptive sampling has actually reduced
// the visible points (a long record zoomed out, several points to each pixel
// column): there the record is a band of vertical strokes, which is drawn as
// one 1 px stroke per column over the range of the line in that column. That
// covers the same pixels as the line and keeps a replot of an hour's record
// within a tick.
class RecordGraph : public QCPGraph
{
public:
    RecordGraph(QCPAxis *keyAxis, QCPAxis *valueAxis);

protected:
    void drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const override;

private:
    bool isReduced(const QVector<QPointF> &lines) const;
};
