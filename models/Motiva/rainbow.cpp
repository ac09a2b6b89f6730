/*
 * Paints the chosen system's scene into a cached image and adds the trajectory to it one point at
 * a time. Each paint first brings the image up to date. redrawPicture rebuilds the background and
 * every point when the image is marked stale or its size differs from the widget's. Otherwise
 * drawNewPoints adds only the points appended since the last paint. The image is then copied to
 * the widget, and for the three moving systems a small circle is drawn live over the last point.
 * pixelOf maps the normalised scene coordinates to pixels with a scale chosen per system.
 */
#include "rainbow.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

const QColor sand(255, 245, 200);
const QColor river(200, 220, 255);
const QColor sky(250, 245, 255);
const QColor field(75, 75, 120);
const QColor light(250, 250, 250);

// Any other value draws a plain white background, no trajectory, and maps points by the default
// case.
enum Mode { NoSystem = 0, Boat = 1, Throw = 2, Oscillations = 3 };

bool hasTrajectory(int mode)
{
    return mode >= Boat && mode <= Oscillations;
}

// Both corners included.
void fill(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour)
{
    // For example, fill(0, 0, W - 1, H - 1) covers the whole W by H widget.
    painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), colour);
}

}  // namespace

rainbow::rainbow(QWidget* parent) : QWidget(parent)
{
    setFixedSize(400, 263);
}

// The layout sizes a fixed-size widget by its hint: 400 wide, and as high as
// the window's minimum height allows.
QSize rainbow::sizeHint() const
{
    return {400, 263};
}

void rainbow::setMode(int mode)
{
    sceneMode = mode;
    // Only marks the picture stale; the next paint rebuilds it with the new background, and no
    // repaint is requested here.
    pictureCurrent = false;
}

void rainbow::clearTrajectory()
{
    points.clear();
    pictureCurrent = false;
}

void rainbow::addPointToTrajectory(double x, double y)
{
    // pictureCurrent is left as it is, so the next paint adds this point through drawNewPoints
    // instead of redrawing everything.
    points.append(QPointF(x, y));
}

void rainbow::paintEvent(QPaintEvent*)
{
    // The size check is needed because the picture takes the widget's size only when it is
    // rebuilt.
    if (!pictureCurrent || picture.size() != size())
        redrawPicture();
    else
        drawNewPoints();

    QPainter painter(this);
    painter.drawImage(0, 0, picture);
    if (!hasTrajectory(sceneMode))
        return;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(trajectoryPen());
    painter.setBrush(Qt::NoBrush);
    // With no points, the circle goes on the top-left corner.
    const QPoint last = points.isEmpty() ? QPoint(0, 0) : pixelOf(points.last());
    // The radii are 1.5 % of the size. At 400 by 263, rx = 6 and ry = 3 (3.945 truncated), so the
    // box runs from last.x - 6 to last.x + 5.
    const int rx = static_cast<int>(0.015 * width());
    const int ry = static_cast<int>(0.015 * height());
    painter.drawEllipse(QRect(QPoint(last.x() - rx, last.y() - ry), QPoint(last.x() + rx - 1, last.y() + ry - 1)));
}

void rainbow::redrawPicture()
{
    picture = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Text in the widget's own resolution, as a paint on the widget has it.
    painter.setFont(QFont(font(), this));
    drawBackground(painter);
    // The count is zeroed so that drawNewPoints repaints every point onto the fresh background.
    // The painter is ended first because drawNewPoints opens its own painter on the same image.
    pointsInPicture = 0;
    pictureCurrent = true;
    painter.end();
    drawNewPoints();
}

void rainbow::drawNewPoints()
{
    // Systems without a trajectory draw nothing and leave the count unchanged.
    if (!hasTrajectory(sceneMode) || pointsInPicture >= points.size())
        return;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(trajectoryPen());
    // One call per point: a batch of points would be stroked as one shape,
    // which blends overlapping points differently.
    for (int i = pointsInPicture; i < points.size(); ++i)
        painter.drawPoint(pixelOf(points[i]));
    pointsInPicture = points.size();
}

void rainbow::drawBackground(QPainter& painter) const
{
    const int W = width();
    const int H = height();
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));

    switch (sceneMode) {
        case NoSystem:
            painter.drawText(QPoint(static_cast<int>(W / 2.5), static_cast<int>(0.5 * H)), QStringLiteral("СИСТЕМА"));
            break;
        case Boat: {
            // The bank lines on the first and the last row of the band from 20 %
            // to 80 % of the height, the river filling the rows between them.
            const int farBank = static_cast<int>(double(0.2f) * H);
            // At H = 263: farBank = 52 and nearBank = 209, so the river fills rows 52 to 208 and
            // the lines lie on rows 52 and 209.
            const int nearBank = static_cast<int>(double(0.8f) * H) - 1;
            fill(painter, 0, 0, W - 1, H - 1, sand);
            fill(painter, 0, farBank, W - 1, nearBank - 1, river);
            painter.drawLine(0, farBank, W, farBank);
            painter.drawLine(0, nearBank, W, nearBank);
            break;
        }
        case Throw: {
            // At H = 263: ground = 236, the sky fills rows 0 to 235, and the sand fills rows 236
            // to 261.
            const int ground = static_cast<int>(double(0.9f) * H);
            fill(painter, 0, 0, W - 1, ground - 1, sky);
            fill(painter, 0, ground, W - 1, ground + static_cast<int>(0.1 * H) - 1, sand);
            painter.drawLine(0, ground, W, ground);
            break;
        }
        case Oscillations:
            fill(painter, 0, 0, W - 1, H - 1, field);
            break;
        default:
            break;
    }
}

QPen rainbow::trajectoryPen() const
{
    // A light pen on the dark oscillation field, and black everywhere else.
    return QPen(sceneMode == Oscillations ? light : QColor(Qt::black), 1, Qt::SolidLine);
}

QPoint rainbow::pixelOf(const QPointF& point) const
{
    const double W = width(), H = height(), u = point.x(), v = point.y();
    switch (sceneMode) {
        case Boat:
            // v = 0 lands on the near bank at 0.8 H and v = 1 on the far bank at 0.2 H. u runs
            // from -1 to 1 across the width.
            return {static_cast<int>((u + 1) * 0.5 * W), static_cast<int>((0.8 - 0.6 * v) * H)};
        case Throw:
            // v = -1 maps to 0.9 H, the ground line drawn by drawBackground. u = 0 sits 5 % of the
            // width in from the left.
            return {static_cast<int>((0.5 * u + 0.05) * W), static_cast<int>((0.4 - 0.5 * v) * H)};
        default:
            // The square from -1 to 1 fills the widget with y pointing up. For example, (0, 0)
            // maps to (200, 131) at 400 by 263.
            return {static_cast<int>((0.5 * u + 0.5) * W), static_cast<int>((0.5 - 0.5 * v) * H)};
    }
}
