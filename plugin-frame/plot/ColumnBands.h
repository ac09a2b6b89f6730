#pragma once

#include <QRect>
#include <QVector>

class QColor;
class QCPPainter;
class QPointF;

// A polyline in pixel coordinates, drawn as one vertical band per pixel
// column: the range of the line within the column (its points there and
// where its segments cross the column's edges, so that neighbouring bands
// meet and a steep step covers the columns it passes), widened by half the
// pen's width above and below, never less than the pen's width. A pixel is
// in the band when its centre is. Points with a NaN coordinate break the
// line. Only columns and rows within the clip are kept: a line reaching far
// off the plot costs no more than the plot's width.
class ColumnBands {
public:
    ColumnBands(const QVector<QPointF>& line, double penWidth, const QRect& clip);

    // Fills the bands with the colour, without antialiasing.
    void draw(QCPPainter& painter, const QColor& colour) const;

private:
    void cover(int column, double y);
    void place(int column, int firstRow, int lastRow);

    QRect clip;
    QVector<double> top;
    QVector<double> bottom;
    QVector<QRect> rects;
    int core = 0;
};
