#pragma once

#include <qcustomplot.h>

// The plot of the run: time at the bottom, coordinates on the left, forces
// on the right. A press with any button stores the point under the pointer
// on all three axes and moves the red cross there; the window shows the
// stored point in its read-out.
class plotWidget : public QCustomPlot {
public:
    plotWidget();

    float markerX = 0.0f;
    float markerY = 0.0f;
    float markerY2 = 0.0f;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
