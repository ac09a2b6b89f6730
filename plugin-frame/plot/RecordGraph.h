#pragma once

#include <qcustomplot.h>

// A graph of a growing record, with the library's adaptive sampling. It is
// drawn with its pen, except where adaptive sampling has actually reduced
// the visible points (a long record zoomed out, several points to each pixel
// column): there it is drawn as column bands (ColumnBands.h), at least as
// high as the pen is wide in every column the line passes. That covers what
// the line would and keeps a replot of an hour's record within a tick.
class RecordGraph : public QCPGraph {
public:
    RecordGraph(QCPAxis* keyAxis, QCPAxis* valueAxis);

protected:
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override;

private:
    bool isReduced(const QVector<QPointF>& lines) const;
};
