#pragma once

#include <qcustomplot.h>

// Time plot of the circuit: time at the bottom, voltage on the left, current
// on the right. A right press reads out the point under the pointer and
// moves a red cross there.
class plotWidget : public QCustomPlot {
    Q_OBJECT

public:
    plotWidget();

signals:
    void newMarkerQString(QString str);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    float markerTime = 0.0f;
    float markerVoltage = 0.0f;
    float markerCurrent = 0.0f;
};
