#pragma once

#include <qcustomplot.h>

// The time plot of the two coordinates. A right press sets the marker, which
// the window shows in its read-out on its next tick; the wheel zooms the
// time axis only, a left drag moves both axes.
class plotWidget : public QCustomPlot {
public:
    plotWidget();

    float markerX = 0.0f;
    float markerY = 0.0f;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
