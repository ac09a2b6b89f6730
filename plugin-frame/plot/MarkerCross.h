#pragma once
// The red marker cross of the model plots: 30 x 30 pixels centred on a plot
// point (key on the bottom axis, value on the left axis), pen red
// (255, 0, 0), 2 px, solid, square caps, bevel joins, antialiased. Each end
// is truncated toward zero to whole pixels after the 15 px offset; the cross
// is not clipped to the axis rect. A point far off the widget (or NaN) is
// clamped before the conversion to integers, so that it draws nothing
// instead of a wrapped-around line.
//
//   void plotWidget::paintEvent(QPaintEvent *event)
//   {
//       QCustomPlot::paintEvent(event);
//       paintMarkerCross(*this, markerX, markerY);
//   }

class QCustomPlot;
class QPainter;
class QPointF;
class QSize;

// Paints the cross on the plot widget with a painter of its own.
void paintMarkerCross(QCustomPlot& plot, double key, double value);
// Draws the cross with the given painter (its pen is set here and kept).
void drawMarkerCross(QPainter& painter, const QCustomPlot& plot, double key, double value);
// The cross's centre in widget pixels, clamped to within reach of the widget.
QPointF markerCrossCentre(const QCustomPlot& plot, double key, double value);
