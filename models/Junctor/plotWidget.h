#pragma once

#include <qcustomplot.h>

// The output characteristic with a red cross at its marker. The window puts
// the marker on the operating point; a right press moves it to the pressed
// point and sends the read-out of that point.
class plotWidget : public QCustomPlot {
    Q_OBJECT

public:
    plotWidget();

    void setMarker(float x, float y);

signals:
    void newMarkerQString(QString str);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    float markerX = 0.0f;  // Uкэ, V
    float markerY = 0.0f;  // Iк, mA
};
