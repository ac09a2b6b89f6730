/*
 * Draws a red cross reaching 15 units each way at a point given in the plot's xAxis and yAxis
 * coordinates. markerCrossCentre converts and clamps the point, and drawMarkerCross draws with the
 * caller's painter. paintMarkerCross opens a painter on the plot widget itself, so it is for use
 * while that widget paints.
 */
#include "MarkerCross.h"

#include <QPainter>
#include <qcustomplot.h>

#include <cmath>

namespace {

constexpr int halfSize = 15;

// Keeps a pixel coordinate within reach of the widget: the cross of a clamped
// point still lies wholly outside it. NaN goes to the lower margin.
double clampedPixel(double pixel, int extent)
{
    // Clamping to 60 units beyond the widget keeps the int casts in drawMarkerCross in range for
    // far-off coordinates, and a clamped cross, reaching only 15 back toward the widget, stays 45
    // outside its edge.
    const double margin = 4.0 * halfSize;
    if (std::isnan(pixel))
        return -margin;
    return std::fmin(std::fmax(pixel, -margin), extent + margin);
}

}  // namespace

QPointF markerCrossCentre(const QCustomPlot& plot, double key, double value)
{
    return {clampedPixel(plot.xAxis->coordToPixel(key), plot.width()),
            clampedPixel(plot.yAxis->coordToPixel(value), plot.height())};
}

void drawMarkerCross(QPainter& painter, const QCustomPlot& plot, double key, double value)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 0, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QPointF centre = markerCrossCentre(plot, key, value);
    const double xp = centre.x(), yp = centre.y();
    painter.drawLine(static_cast<int>(xp - halfSize), static_cast<int>(yp), static_cast<int>(xp + halfSize),
                     static_cast<int>(yp));
    painter.drawLine(static_cast<int>(xp), static_cast<int>(yp - halfSize), static_cast<int>(xp),
                     static_cast<int>(yp + halfSize));
}

void paintMarkerCross(QCustomPlot& plot, double key, double value)
{
    QPainter painter(&plot);
    drawMarkerCross(painter, plot, key, value);
}
