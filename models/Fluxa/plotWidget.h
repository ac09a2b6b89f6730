#pragma once

#include <qcustomplot.h>

// The profiles plot of the plots dialog. A right press (or a drag with the
// right button) puts a red mark at the pixel, labelled with the plot
// coordinates under it.
class plotWidget : public QCustomPlot {
public:
    plotWidget();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int pressX = 0;
    int pressY = 0;
};
