#pragma once

#include <qcustomplot.h>

// The plot of the slit models: the intensity curve that the model fills in,
// a red cross with a read-out that follow the mouse pointer, and a band
// across the top in the colour of the light, brighter where the intensity is
// higher. The wheel asks the model to narrow or widen the screen range.
// Pointer moves repaint the kept drawing of the curve under the band, cross
// and read-out; only the model's replots draw the curve again. The read-out
// stands below and right of the cross, on the other side of it near the
// axis rect's right or bottom edge, always within it and over the band.
class plotWidget : public QCustomPlot {
    Q_OBJECT

public:
    plotWidget();

    // The model's band (slot 0 its normaliser), its point count and its
    // wavelength in nm, read at every paint; they must outlive the widget's
    // paints.
    void setSources(const double* band, const int* points, const double* wavelength);

signals:
    void wheelRotated(int delta);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void markAt(const QPointF& position);
    void paintBand(QPainter& painter) const;
    // Where the read-out's text of the given size goes, by the cross.
    QRect readoutPlace(const QSize& text) const;

    double markerX = 0.0;
    double markerY = 0.0;
    const double* bandSource = nullptr;
    const int* pointsSource = nullptr;
    const double* wavelengthSource = nullptr;
};
