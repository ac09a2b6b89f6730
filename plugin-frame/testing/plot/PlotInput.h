#pragma once
// Mouse input on a model's plot as a user gives it, and its points read back.

#include <QPoint>
#include <Qt>

#include <vector>

class QCPGraph;
class QCPGraphData;
class QCustomPlot;

// The widget pixel of a plot point (key on the bottom axis, value on the left).
QPoint plotPixel(const QCustomPlot& plot, double key, double value);
// A press at the pixel with the button, the buttons held at the press, then
// the release of the button.
void pressOnPlot(QCustomPlot& plot, QPoint pixel, Qt::MouseButton button, Qt::MouseButtons held);
void pressOnPlot(QCustomPlot& plot, QPoint pixel, Qt::MouseButton button = Qt::LeftButton);
// A pointer move to the pixel with the buttons held.
void moveOnPlot(QCustomPlot& plot, QPoint pixel, Qt::MouseButtons held = Qt::NoButton);
// A wheel turn at the pixel: 120 per notch, positive away from the user.
void wheelOnPlot(QCustomPlot& plot, QPoint pixel, int angleDelta);
// The graph's points in key order.
std::vector<QCPGraphData> graphPoints(const QCPGraph& graph);
