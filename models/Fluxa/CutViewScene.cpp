/*
 * Paints the cut view's unchanging background into an image and draws that image until the Look
 * changes. draw repaints only when the Look differs from the last painted one; paint lays
 * everything out in the square from drawingSquare, with one model unit per quarter of its side and
 * the square's middle as the origin.
 */
#include "CutViewScene.h"

#include <QPainter>

#include <cmath>

namespace {

const QColor white(255, 255, 255);
const QColor gridColour(180, 180, 180);
const QColor coilColour(5, 205, 205);
const QColor windingColour(100, 100, 100);

constexpr int gridLines = 48;
constexpr float maximumWindingSpacing = 60.0f;

QPen linePen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// A grid label only where the view shows all of it: a line just past the
// view's edge would otherwise show the tail of its number ("450" for "-450").
void drawWholeLabel(QPainter& painter, QPoint baseline, const QString& text, QSize view)
{
    // The text's bounds are relative to its baseline, so they are moved to where it is drawn.
    const QRect box = painter.fontMetrics().boundingRect(text).translated(baseline);
    if (QRect(QPoint(0, 0), view).contains(box))
        painter.drawText(baseline, text);
}

}  // namespace

bool CutViewScene::Look::operator==(const Look& other) const
{
    // Every field takes part and floats are compared exactly, so any change of size, scale, font
    // or colour repaints.
    return size == other.size && devicePixelRatio == other.devicePixelRatio && font == other.font &&
           radius == other.radius && length == other.length && density == other.density && rPlot == other.rPlot &&
           zPlot == other.zPlot && verticalLineColor == other.verticalLineColor &&
           horizontalLineColor == other.horizontalLineColor;
}

void CutViewScene::draw(QPainter& painter, const Look& look)
{
    if (image.isNull() || look != painted) {
        // Sized in device pixels; with the ratio set, drawImage below shows it at the logical
        // size.
        image = QImage(look.size * look.devicePixelRatio, QImage::Format_RGB32);
        image.setDevicePixelRatio(look.devicePixelRatio);
        QPainter scenePainter(&image);
        scenePainter.setFont(look.font);
        scenePainter.setRenderHint(QPainter::Antialiasing);
        paint(scenePainter, look);
        painted = look;
    }
    painter.drawImage(QPoint(0, 0), image);
}

CutViewScene::Square CutViewScene::drawingSquare(QSize size)
{
    const int w = size.width();
    const int h = size.height();
    if (h > w)
        return {w, 0, 0.5f * w};
    // Wider than tall: the square is the full height, centred, so 800 x 400 gives side 400, xoff
    // 200, half 200. Taller views put it at the top, full width.
    return {h, (w - h) / 2, 0.5f * h};
}

void CutViewScene::paint(QPainter& painter, const Look& look)
{
    const int w = look.size.width();
    const int h = look.size.height();
    painter.fillRect(QRect(QPoint(0, 0), look.size), white);

    const auto [side, xoff, half] = drawingSquare(look.size);

    // Grid every 50 mm, with the axes through the centre drawn wider.
    auto gridPen = [](float v) { return linePen(gridColour, std::fabs(v) < 0.1f ? 2.0 : 0.5); };
    for (int i = 0; i < gridLines; ++i) {
        // v runs from -12 to 11.5 model units; at 800 x 400, v = 1 lands at 500 px and is labelled
        // 100.
        const float v = -12.0f + 0.5f * i;
        painter.setPen(gridPen(v));
        const int x = int(half + side * v * 0.25f + xoff);
        painter.drawLine(x, int(3.5f * side), x, int(-2.5f * side));
        drawWholeLabel(painter, QPoint(x + 5, int(half) - 5), QString::number(v * 100.0f, 'f', 0), look.size);
    }
    for (int i = 0; i < gridLines; ++i) {
        const float v = -12.0f + 0.5f * i;
        painter.setPen(gridPen(v));
        const int y = int(half - side * v * 0.25f);
        painter.drawLine(int(-2.5f * side + xoff), y, int(3.5f * side + xoff), y);
        drawWholeLabel(painter, QPoint(int(half + xoff) + 5, y - 5), QString::number(v * 100.0f, 'f', 0), look.size);
    }

    // The cut lines.
    painter.setPen(linePen(look.verticalLineColor, 2));
    // The vertical cut at z = 2 * zPlot: zPlot 0 is the square's centre, zPlot 1 its right edge.
    const int cutX = int((0.5f * look.zPlot + 0.5f) * side + xoff);
    painter.drawLine(cutX, 0, cutX, h);
    painter.setPen(linePen(look.horizontalLineColor, 2));
    // The horizontal cut at distance 2 * rPlot above the axis; rPlot 1 is the square's top.
    const int cutY = int((0.5f - 0.5f * look.rPlot) * side);
    painter.drawLine(0, cutY, w, cutY);

    // The coil body.
    const float radius = look.radius;
    const float length = look.length;
    const int centre = side / 2;
    painter.fillRect(int(centre + xoff - 0.5f * length * side * 0.25f), int(centre - radius * side * 0.25f),
                     int(length * side * 0.25f), int(2.0f * radius * side * 0.25f), coilColour);

    // The windings: slanted strokes from the lower to the upper edge.
    painter.setPen(linePen(windingColour, 2));
    // Spacing in pixels: density 5 gives 20; density 0 gives infinity, capped at 60; a negative
    // density gives a negative spacing and draws nothing.
    const float spacing = std::fmin(100.0f / look.density, maximumWindingSpacing);
    const float left = centre - 0.5f * length * side * 0.25f;
    const float right = centre + 0.5f * length * side * 0.25f;
    const float bottom = centre + radius * side * 0.25f;
    const float top = centre - radius * side * 0.25f;
    if (spacing > 0.0f) {
        // Each stroke spans one spacing; the loop stops before a stroke would end at or past the
        // right edge.
        for (float x0 = left, x1 = left + spacing; right > x1; x0 = x1, x1 = x1 + spacing)
            painter.drawLine(int(x0 + xoff), int(bottom), int(x1 + xoff), int(top));
    }
}
