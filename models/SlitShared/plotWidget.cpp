#include "plotWidget.h"

#include "BandColour.h"
#include "FittedTicker.h"
#include "MarkerCross.h"
#include "ScreenScan.h"

#include <algorithm>

namespace {

constexpr int bandHeight = 50;

} // namespace

plotWidget::plotWidget()
{
    useFittedTickers(*this);
    // Tick labels carry "." as every other number of the model does.
    QLocale numbers = QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    setLocale(numbers);
    setMouseTracking(true);
}

void plotWidget::setSources(const double *band, const int *points, const double *wavelength)
{
    bandSource = band;
    pointsSource = points;
    wavelengthSource = wavelength;
}

void plotWidget::markAt(const QPointF &position)
{
    pressX = qRound(position.x());
    pressY = qRound(position.y());
    markerX = xAxis->pixelToCoord(pressX);
    markerY = yAxis->pixelToCoord(pressY);
}

void plotWidget::mousePressEvent(QMouseEvent *event)
{
    markAt(event->localPos());
    QCustomPlot::mousePressEvent(event);
    replot(QCustomPlot::rpRefreshHint);
}

void plotWidget::mouseMoveEvent(QMouseEvent *event)
{
    markAt(event->localPos());
    replot(QCustomPlot::rpRefreshHint);
}

void plotWidget::wheelEvent(QWheelEvent *event)
{
    // The vertical wheel zooms; a sideways turn or swipe (no vertical part)
    // and the start or end of a touchpad scroll do not.
    const QPoint delta = event->angleDelta();
    if (delta.y() == 0 && (delta.x() != 0 || event->phase() != Qt::NoScrollPhase))
        return;
    emit wheelRotated(delta.y());
    replot(QCustomPlot::rpRefreshHint);
}

void plotWidget::paintEvent(QPaintEvent *event)
{
    QCustomPlot::paintEvent(event);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 0, 0), 2));
    const QString readout = QStringLiteral("X = ") + QString::number(markerX, 'f', 2)
                            + QStringLiteral(" мм     I * 10^10 = ") + QString::number(markerY * 1e10, 'f', 3)
                            + QStringLiteral(" ед.");
    painter.drawText(pressX + 20, pressY + 20, readout);
    drawMarkerCross(painter, *this, markerX, markerY);
    paintBand(painter);
}

void plotWidget::paintBand(QPainter &painter) const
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
