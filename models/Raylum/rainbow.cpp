/*
 * Paints the lens bench in a square viewport: the axes, each ray's traced path, the lens outline
 * from the bench's current surface types and curvatures, optionally the surface marks and reverse
 * rays, and a cursor cross with a read-out in centimetres. toPixel maps bench x from -1 to 3 and y
 * from 2 down to -2 onto the square, shifted sideways by panX. A left-button drag changes panX;
 * other presses, and moves without a drag, place the cross. Nothing repaints here, so mouse
 * changes appear at the next paint.
 */
#include "rainbow.h"

#include "LensBench.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor axisColour(100, 100, 100);
const QColor pathColour(0, 0, 0);
const QColor outlineColour(0, 0, 70);
const QColor markColour(255, 0, 0);
const QColor reverseColour(0, 50, 250);
const QColor crossColour(255, 0, 0);
const QColor readOutBoxColour(220, 220, 220);
const QColor readOutTextColour(5, 0, 0);

// The integer part toward zero, kept within a range that any painter
// coordinate fits in; a value that is not a number lands on 0.
int truncated(double value)
{
    constexpr double limit = 1e7;
    if (!(value == value))
        return 0;
    return static_cast<int>(std::clamp(value, -limit, limit));
}

int rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

}  // namespace

rainbow::rainbow(const LensBench& bench, QWidget* parent) : QWidget(parent), bench(bench)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

void rainbow::toogleShowNormals(bool isShown)
{
    showNormals = isShown;
}

void rainbow::toogleShowReverseRays(bool isShown)
{
    showReverseRays = isShown;
}

void rainbow::mousePressEvent(QMouseEvent* event)
{
    const QPointF position = event->localPos();
    // The left button starts a horizontal drag from this x; any other button moves the cross and
    // ends dragging.
    if (event->button() == Qt::LeftButton) {
        dragX = rounded(position.x());
        dragging = true;
    } else {
        cursorX = rounded(position.x());
        cursorY = rounded(position.y());
        dragging = false;
    }
}

void rainbow::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF position = event->localPos();
    if (dragging) {
        // Pan grows by the x movement since the last event; the cross and read-out stay in widget
        // pixels and are not panned.
        panX += rounded(position.x()) - dragX;
        dragX = rounded(position.x());
    } else {
        cursorX = rounded(position.x());
        cursorY = rounded(position.y());
    }
}

QPoint rainbow::toPixel(double x, double y) const
{
    // With side 400 and no pan, bench (0, 0) lands at pixel (100, 200) and (3, -2) at (400, 400).
    return {truncated(sideX * (x + 1) * 0.25) + panX, truncated(sideY * (1 - y) * 0.25 + sideY * 0.25)};
}

QPoint rainbow::toPixel(const SpaceVector& v) const
{
    return toPixel(v.x, v.y);
}

QString rainbow::readOut() const
{
    // Inverts toPixel and doubles into centimetres: with side 400 and no pan, pixel (100, 200)
    // reads 0, 0 and pixel (300, 100) reads 4, 2.
    const double x = 8.0 * (cursorX - panX) / sideX - 2;
    const double y = 2 * (2 - 4.0 * cursorY / sideY);
    return QStringLiteral("x = ") + QString::number(x, 'f', 2) + QStringLiteral(" см,  y = ") +
           QString::number(y, 'f', 2) + QStringLiteral(" см");
}

void rainbow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(event->rect(), QColor(255, 255, 255));

    sideY = height();
    sideX = width();
    // Both sides take the smaller size so bench units are square, and at least 1 so readOut never
    // divides by zero.
    sideX = sideY = std::max(1, std::min(sideX, sideY));

    painter.setPen(axisColour);
    // The axes reach far past the view; truncated keeps such coordinates in painter range.
    painter.drawLine(toPixel(-40, 0), toPixel(40, 0));
    painter.drawLine(toPixel(0, -6), toPixel(0, 6));
    // Later layers paint over earlier ones, so the outline covers paths and the cross is always on
    // top.
    drawPaths(painter);
    drawOutline(painter);
    if (showNormals)
        drawMarks(painter);
    if (showReverseRays)
        drawReverseRays(painter);
    drawCross(painter);
}

void rainbow::drawPaths(QPainter& painter) const
{
    QVector<QPoint> points;
    for (const Ray& ray : bench.rays()) {
        painter.setPen(pathColour);
        // The newest point is not joined yet.
        const std::size_t joined = ray.path.size() >= 3 ? ray.path.size() - 1 : 0;
        points.clear();
        for (std::size_t j = 0; j < joined; ++j)
            points.append(toPixel(ray.path[j]));
        if (points.size() >= 2)
            painter.drawPolyline(points.constData(), points.size());
    }
}

void rainbow::drawOutline(QPainter& painter) const
{
    painter.setPen(outlineColour);
    const double kLeft = bench.parameters().leftCurvature;
    const double kRight = bench.parameters().rightCurvature;
    // Twenty segments of 0.1 in y join the face curve from -1 to 1; concave and flat sides add the
    // rim lines at y = +-1 from the lens plane to the face's end.
    for (float y = -1.0f; y < 1;) {
        const double next = y + 0.1;
        switch (bench.leftSurface) {
            case Concave:
                painter.drawLine(toPixel(leftConcave(next, kLeft), next), toPixel(leftConcave(y, kLeft), y));
                // -(kLeft + concaveVertex) is leftConcave at y = +-1, where the rim meets the
                // face.
                painter.drawLine(toPixel(0, 1), toPixel(-(kLeft + concaveVertex), 1));
                painter.drawLine(toPixel(0, -1), toPixel(-(kLeft + concaveVertex), -1));
                break;
            case Flat:
                painter.drawLine(toPixel(-kLeft, next), toPixel(-kLeft, y));
                painter.drawLine(toPixel(0, 1), toPixel(-kLeft, 1));
                painter.drawLine(toPixel(0, -1), toPixel(-kLeft, -1));
                break;
            default:
                painter.drawLine(toPixel(leftConvex(next, kLeft), next), toPixel(leftConvex(y, kLeft), y));
                break;
        }
        switch (bench.rightSurface) {
            case Concave:
                painter.drawLine(toPixel(rightConcave(next, kRight), next), toPixel(rightConcave(y, kRight), y));
                painter.drawLine(toPixel(0, 1), toPixel(kRight + concaveVertex, 1));
                painter.drawLine(toPixel(0, -1), toPixel(kRight + concaveVertex, -1));
                break;
            case Flat:
                painter.drawLine(toPixel(kRight, next), toPixel(kRight, y));
                painter.drawLine(toPixel(0, 1), toPixel(kRight, 1));
                painter.drawLine(toPixel(0, -1), toPixel(kRight, -1));
                break;
            default:
                painter.drawLine(toPixel(rightConvex(next, kRight), next), toPixel(rightConvex(y, kRight), y));
                break;
        }
        y = static_cast<float>(next);
    }
}

void rainbow::drawMarks(QPainter& painter) const
{
    painter.setPen(markColour);
    for (const Ray& ray : bench.rays()) {
        painter.drawLine(toPixel(ray.leftNormalTo), toPixel(ray.leftNormalFrom));
        painter.drawLine(toPixel(ray.leftTangentTo), toPixel(ray.leftTangentFrom));
        painter.drawLine(toPixel(ray.rightNormalTo), toPixel(ray.rightNormalFrom));
        painter.drawLine(toPixel(ray.rightTangentTo), toPixel(ray.rightTangentFrom));
    }
}

void rainbow::drawReverseRays(QPainter& painter) const
{
    painter.setPen(reverseColour);
    for (const Ray& ray : bench.rays())
        painter.drawLine(toPixel(ray.reverseTo), toPixel(ray.reverseFrom));
}

void rainbow::drawCross(QPainter& painter) const
{
    painter.setPen(crossColour);
    painter.drawLine(cursorX - 15, cursorY, cursorX + 15, cursorY);
    painter.drawLine(cursorX, cursorY - 15, cursorX, cursorY + 15);
    // 170 x 24 pixels, wider where the text needs it, with the same margin
    // on its right as on its left.
    const QString text = readOut();
    // The text starts 6 pixels inside the box's left edge, at cursorX + 21, so adding 2 * 6 to its
    // advance leaves the same gap on the right.
    const int boxWidth = std::max(170, painter.fontMetrics().horizontalAdvance(text) + 2 * 6);
    painter.fillRect(QRect(cursorX + 15, cursorY - 37, boxWidth, 24), readOutBoxColour);
    painter.setPen(readOutTextColour);
    painter.drawText(cursorX + 21, cursorY - 21, text);
}
