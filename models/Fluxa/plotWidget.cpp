/*
 * A QCustomPlot that remembers the pixel of a right-button press or drag and, after the plot has
 * painted, draws a red label beside that pixel with the key and value the axes give it, then a
 * marker cross there.
 */
#include "plotWidget.h"

#include "FittedTicker.h"
#include "MarkerCross.h"

#include <cmath>

namespace {

constexpr int markTextOffset = 15;

int nearestPixel(double coordinate)
{
    // Halves round toward positive infinity: 12.5 gives 13, -12.5 gives -12.
    return static_cast<int>(std::floor(coordinate + 0.5));
}

}  // namespace

plotWidget::plotWidget()
{
    useFittedTickers(*this);
    setObjectName(QStringLiteral("plot"));
}

void plotWidget::mousePressEvent(QMouseEvent* event)
{
    QCustomPlot::mousePressEvent(event);
    // Other buttons reach only the base class, so they keep the mark where it was.
    if (event->buttons() & Qt::RightButton) {
        pressX = nearestPixel(event->localPos().x());
        pressY = nearestPixel(event->localPos().y());
        update();
    }
}

void plotWidget::mouseMoveEvent(QMouseEvent* event)
{
    QCustomPlot::mouseMoveEvent(event);
    // The press handling again: a drag starts afresh from here, and a drag
    // with the right button carries the mark.
    mousePressEvent(event);
}

void plotWidget::paintEvent(QPaintEvent* event)
{
    // The base plot is painted first, so the mark lies over the graphs.
    QCustomPlot::paintEvent(event);

    // Converted again on every paint, so after a rescale the label shows the new coordinates of
    // the same pixel.
    const double key = xAxis->pixelToCoord(pressX);
    const double value = yAxis->pixelToCoord(pressY);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 0, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawText(QPoint(pressX + markTextOffset, pressY - markTextOffset),
                     QString::number(key, 'f', 1) + QStringLiteral(" мм,\t") + QString::number(value, 'f', 4) +
                         QStringLiteral(" мТл"));
    drawMarkerCross(painter, *this, key, value);
}
