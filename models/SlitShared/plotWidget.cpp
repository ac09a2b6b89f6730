#include "plotWidget.h"

#include "BandColour.h"
#include "FittedTicker.h"
#include "MarkerCross.h"
#include "ScreenScan.h"

#include <algorithm>

namespace {

constexpr int bandHeight = 50;
// From the cross's centre to the read-out's start and middle row.
constexpr int readoutOffset = 20;

// The start of an extent at its preferred start or, where that passes an end
// of [from, to), at the other start; at the one that passes less where both
// do, moved within the range as far as it fits.
int placeWithin(int preferred, int other, int extent, int from, int to)
{
    const auto overflow = [&](int start) { return std::max(0, from - start) + std::max(0, start + extent - to); };
    const int start = overflow(preferred) <= overflow(other) ? preferred : other;
    return std::max(from, std::min(start, to - extent));
}

}  // namespace

plotWidget::plotWidget()
{
    useFittedTickers(*this);
    // Tick labels carry "." as every other number of the model does.
    QLocale numbers = QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    setLocale(numbers);
    setMouseTracking(true);
    // The curve's 2 px line as separate segments: a polyline that zig-zags
    // over the plot's height is stroked as one path, at seconds a replot.
    setPlottingHint(QCP::phFastPolylines);
}

void plotWidget::setSources(const double* band, const int* points, const double* wavelength)
{
    bandSource = band;
    pointsSource = points;
    wavelengthSource = wavelength;
}

// The curve stays as last drawn: a repaint shows its kept pixels with the
// cross and read-out over them.
void plotWidget::markAt(const QPointF& position)
{
    markerX = xAxis->pixelToCoord(qRound(position.x()));
    markerY = yAxis->pixelToCoord(qRound(position.y()));
    update();
}

void plotWidget::mousePressEvent(QMouseEvent* event)
{
    markAt(event->localPos());
    QCustomPlot::mousePressEvent(event);
}

void plotWidget::mouseMoveEvent(QMouseEvent* event)
{
    markAt(event->localPos());
}

void plotWidget::wheelEvent(QWheelEvent* event)
{
    // The vertical wheel zooms; a sideways turn or swipe (no vertical part)
    // and the start or end of a touchpad scroll do not.
    const QPoint delta = event->angleDelta();
    if (delta.y() == 0 && (delta.x() != 0 || event->phase() != Qt::NoScrollPhase))
        return;
    emit wheelRotated(delta.y());
}

void plotWidget::paintEvent(QPaintEvent* event)
{
    QCustomPlot::paintEvent(event);

    QPainter painter(this);
    paintBand(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 0, 0), 2));
    const QString readout = QStringLiteral("X = ") + QString::number(markerX, 'f', 2) +
                            QStringLiteral(" мм     I * 10^10 = ") + QString::number(markerY * 1e10, 'f', 3) +
                            QStringLiteral(" ед.");
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect place = readoutPlace(QSize(metrics.horizontalAdvance(readout) + 2, metrics.height()));
    // A light backing keeps the text readable where the curve runs under it.
    painter.fillRect(place, QColor(255, 255, 255, 200));
    painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, readout);
    drawMarkerCross(painter, *this, markerX, markerY);
}

QRect plotWidget::readoutPlace(const QSize& text) const
{
    const QPoint cross = markerCrossCentre(*this, markerX, markerY).toPoint();
    const QRect bounds = axisRect()->rect();
    const int width = text.width(), height = text.height();
    const int left = placeWithin(cross.x() + readoutOffset, cross.x() - readoutOffset - width, width, bounds.left(),
                                 bounds.right() + 1);
    const int top = placeWithin(cross.y() + readoutOffset - height / 2, cross.y() - readoutOffset - height / 2, height,
                                bounds.top(), bounds.bottom() + 1);
    return QRect(left, top, width, height);
}

void plotWidget::paintBand(QPainter& painter) const
{
    const int left = static_cast<int>(xAxis->coordToPixel(xAxis->range().lower));
    const int right = static_cast<int>(xAxis->coordToPixel(xAxis->range().upper));
    painter.fillRect(QRect(QPoint(left, 0), QPoint(right - 1, bandHeight - 1)), Qt::black);
    if (!(left < right) || !bandSource || !pointsSource || !wavelengthSource)
        return;

    // Whole pixel columns: antialiased, each line would fall half on two
    // columns and dim the band.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int points = std::clamp(*pointsSource, 1, ScreenScan::largestPointCount);
    const double normaliser = bandSource[0];
    const double span = right - left;
    for (int i = left; i < right; ++i) {
        const int k = 1 + static_cast<int>((i - left) / span * (points * 0.9995));
        const BandColour colour = bandColour(*wavelengthSource, bandSource[k] / normaliser);
        painter.setPen(QPen(QColor(colour.red, colour.green, colour.blue), 1));
        painter.drawLine(i, 0, i, bandHeight);
    }
}
