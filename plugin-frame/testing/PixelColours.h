#pragma once
// Colours of what a widget painted.

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

class QWidget;

// What the widget shows now, painted afresh.
QImage grabbedImage(QWidget& widget);
// The pixels within the area (the whole image without one) whose colour
// passes the test.
int countPixels(const QImage& image, const std::function<bool(QColor)>& test, QRect area = QRect());
// The marker's red (255, 0, 0), antialiased edges included; the darker reds
// of graph pens are not.
bool isMarkerRed(QColor colour);
