/*
 * Paints the cylinder scene. The widget is filled white, and only for the piston system with a
 * bound position does it go on to draw the closed end, the two walls, the piston with its rod and
 * stripes, and a caption. Every coordinate is a fraction of the fixed 400 x 263 size, truncated to
 * an int.
 */
#include "rainbow.h"

#include <QPaintEvent>
#include <QPainter>

rainbow::rainbow(QWidget* parent) : QWidget(parent)
{
    setFixedSize(400, 263);
}

void rainbow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    // Unbound or another system: only the white fill remains.
    if (system != Piston || !pistonPosition)
        return;

    const double w = width();
    const double h = height();
    auto px = [](double value) { return static_cast<int>(value); };

    // The closed end and the two walls; the right end is open.
    painter.drawLine(px(0.2 * w), px(0.2 * h), px(0.2 * w), px(0.8 * h));
    painter.drawLine(px(0.2 * w), px(0.2 * h), px(0.8 * w), px(0.2 * h));
    painter.drawLine(px(0.2 * w), px(0.8 * h), px(0.8 * w), px(0.8 * h));

    const float x = static_cast<float>(*pistonPosition);
    // The piston's left face runs from 0.2 w at x = 0 to 0.8 w at x = 1; x = 0.9999 at w = 400
    // gives 319.98, drawn at 319.
    const float p = 0.2f * static_cast<float>(w) + 0.6f * x * static_cast<float>(w);
    const QColor dark(65, 65, 65);
    const QColor stripe(175, 175, 175);
    // The rod reaches from the piston past the widget's right edge.
    painter.fillRect(px(p), px(0.475 * h), px(w), px(0.05 * h), dark);       // rod
    painter.fillRect(px(p), px(0.2 * h), px(0.075 * w), px(0.6 * h), dark);  // piston
    painter.fillRect(px(p + 0.00975 * w), px(0.2 * h), px(0.005 * w), px(0.6 * h), stripe);
    painter.fillRect(px(p + 0.0195 * w), px(0.2 * h), px(0.005 * w), px(0.6 * h), stripe);

    // The caption is fixed text and does not read the model's constants.
    painter.drawText(QPoint(px(0.315 * w), px(0.92 * h)), QStringLiteral("L = 0.1 м, S = 7.854*1e-5 м^2"));
}
