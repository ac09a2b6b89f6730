#pragma once

#include <qcustomplot.h>

// A plot of the gas model with a cursor: a left press sets it (on the
// bottom, left and right axes) and a red cross marks it. With isotherms on,
// graph 0 follows the pointer with the isotherm through it and a right press
// puts the isotherm through the pressed point into graph 1. The wheel zooms
// the vertical axes only; the bottom axis can be dragged.
class plotWidget : public QCustomPlot {
public:
    explicit plotWidget(QWidget* parent = nullptr);

    float cursorX = 0.0f;
    float cursorY = 0.0f;
    float cursorY2 = 0.0f;
    bool isothermOn = false;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawIsotherm(QCPGraph* graph, QPoint pixel);
};
