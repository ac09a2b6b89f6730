#include "rainbow.h"

#include "ClipboardTable.h"
#include "plotWidget.h"
#include "toolDialog.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QColor white(255, 255, 255);
const QColor gridColour(180, 180, 180);
const QColor coilColour(5, 205, 205);
const QColor windingColour(100, 100, 100);
const QColor crossColour(255, 0, 0);
const QColor readOutColour(220, 220, 220);
const QColor black(0, 0, 0);

constexpr int gridLines = 48;
constexpr int crossHalfSize = 15;
constexpr float maximumWindingSpacing = 60.0f;

QPen linePen(const QColor &colour, qreal width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

bool fitsInt(double value)
{
    return std::isfinite(value) && value >= double(std::numeric_limits<int>::min())
           && value <= double(std::numeric_limits<int>::max());
}

// The whole number nearest to the value, halves toward positive infinity.
double nearestWhole(double value)
{
    return std::floor(value + 0.5);
}

int nearestPixel(double coordinate)
{
    return static_cast<int>(nearestWhole(coordinate));
}

} // namespace

rainbow::rainbow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("view"));
    table = new ClipboardTable(this, ClipboardTable::TabAfterEachCell);
    if (table->objectName().isEmpty())
        table->setObjectName(QStringLiteral("clipboardTable"));
}

void rainbow::setR(int _R)
{
    coil.setRadius(_R / 1000.0f);
}

void rainbow::setL(int _L)
{
    coil.setLength(_L / 1000.0f);
}

void rainbow::setRho(int _rho)
{
    coil.setDensity(_rho / 1000.0f);
}

void rainbow::setScale(int _val)
{
    current = _val / 1000.0f;
}

void rainbow::setRPlot(int _r)
{
    rPlot = _r / 1000.0f;
}

void rainbow::setZPlot(int _z)
{
    // The slider's range spans the whole width of the widget.
    if (height() > 0)
        zPlot = (_z / 1000.0f) * (float(width()) / float(height()));
}

void rainbow::setNotActual()
{
    profiles.setStale();
}

void rainbow::setVerticalAxis()
{
    verticalLineColor = QColor(235, 0, 5);
    horizontalLineColor = QColor(180, 180, 240);
}

void rainbow::setHorizontalAxis()
{
    verticalLineColor = QColor(235, 180, 180);
    horizontalLineColor = QColor(0, 0, 240);
}

void rainbow::setTableToClipboard()
{
    table->copyToClipboard();
}

void rainbow::restartTable()
{
    const QString r = QString::number(rPlot, 'f', 2);
    const QString z = QString::number(zPlot, 'f', 2);
    table->setHeader({QStringLiteral("point a"), QStringLiteral("Br_vert(r=") + r + QStringLiteral(", z=a), mT"),
                      QStringLiteral("Bz_vert(r=") + r + QStringLiteral(", z=a), mT"),
                      QStringLiteral("Br_horiz(r=a,") + z + QStringLiteral("), mT"),
                      QStringLiteral("Bz_horiz(r=a,") + z + QStringLiteral("), mT")},
                     {2, 4, 4, 4, 4});
}

void rainbow::buildPlot()
{
    const FieldProfiles::Step step
        = profiles.step(coil, double(current) * double(CoilWinding::fieldFactor), rPlot, zPlot);
    if (step.restarted)
        restartTable();
    for (const ProfilePoint &point : step.points) {
        const double position = 100.0 * double(point.position);
        table->appendRow({position, point.vertical.x, point.vertical.z, point.horizontal.x, point.horizontal.z});
    }
    if (!dialog)
        return;

    plotWidget &plot = dialog->profilePlot();
    if (step.restarted) {
        for (int graph = 0; graph < 4; ++graph)
            plot.graph(graph)->data()->clear();
    }
    for (const ProfilePoint &point : step.points) {
        const double position = 100.0 * double(point.position);
        plot.graph(0)->addData(position, point.vertical.x);
        plot.graph(1)->addData(position, point.vertical.z);
        plot.graph(2)->addData(position, point.horizontal.x);
        plot.graph(3)->addData(position, point.horizontal.z);
    }
    if (step.rangeChanged)
        plot.yAxis->setRange(profiles.rangeMin(), profiles.rangeMax());
    // A hidden plot is drawn when it is shown, at the next tick.
    if (dialog->isVisible())
        plot.replot();
}

void rainbow::mousePressEvent(QMouseEvent *event)
{
    mouseMoveEvent(event);
}

void rainbow::mouseMoveEvent(QMouseEvent *event)
{
    pressX = nearestPixel(event->localPos().x());
    pressY = nearestPixel(event->localPos().y());
    update();
}

void rainbow::paintEvent(QPaintEvent *event)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(event->rect(), white);

    // The drawing square: 4 model units (400 mm) across.
    int side = h;
    int xoff = (w - h) / 2;
    if (h > w) {
        side = w;
        xoff = 0;
    }
    const float half = 0.5f * side;

    // Grid every 50 mm, with the axes through the centre drawn wider.
    auto gridPen = [](float v) { return linePen(gridColour, std::fabs(v) < 0.1f ? 2.0 : 0.5); };
    for (int i = 0; i < gridLines; ++i) {
        const float v = -12.0f + 0.5f * i;
        painter.setPen(gridPen(v));
        const int x = int(half + side * v * 0.25f + xoff);
        painter.drawLine(x, int(3.5f * side), x, int(-2.5f * side));
        painter.drawText(QPoint(x + 5, int(half) - 5), QString::number(v * 100.0f, 'f', 0));
    }
    for (int i = 0; i < gridLines; ++i) {
        const float v = -12.0f + 0.5f * i;
        painter.setPen(gridPen(v));
        const int y = int(half - side * v * 0.25f);
        painter.drawLine(int(-2.5f * side + xoff), y, int(3.5f * side + xoff), y);
        painter.drawText(QPoint(int(half + xoff) + 5, y - 5), QString::number(v * 100.0f, 'f', 0));
    }

    // The cut lines.
    painter.setPen(linePen(verticalLineColor, 2));
    const int cutX = int((0.5f * zPlot + 0.5f) * side + xoff);
    painter.drawLine(cutX, 0, cutX, h);
    painter.setPen(linePen(horizontalLineColor, 2));
    const int cutY = int((0.5f - 0.5f * rPlot) * side);
    painter.drawLine(0, cutY, w, cutY);

    // The coil body.
    const float radius = coil.radius();
    const float length = coil.length();
    const int centre = side / 2;
    painter.fillRect(int(centre + xoff - 0.5f * length * side * 0.25f), int(centre - radius * side * 0.25f),
                     int(length * side * 0.25f), int(2.0f * radius * side * 0.25f), coilColour);

    // The windings: slanted strokes from the lower to the upper edge.
    painter.setPen(linePen(windingColour, 2));
    const float spacing = std::fmin(100.0f / coil.density(), maximumWindingSpacing);
    const float left = centre - 0.5f * length * side * 0.25f;
    const float right = centre + 0.5f * length * side * 0.25f;
    const float bottom = centre + radius * side * 0.25f;
    const float top = centre - radius * side * 0.25f;
    if (spacing > 0.0f) {
        for (float x0 = left, x1 = left + spacing; right > x1; x0 = x1, x1 = x1 + spacing)
            painter.drawLine(int(x0 + xoff), int(bottom), int(x1 + xoff), int(top));
    }

    // The pressed point, in model units.
    const float zc = 4.0f * (pressX - half - xoff) / side;
    const float rc = 4.0f * (half - pressY) / side;
    // Through the pixel's centre, so that the antialiased 1 px lines stay crisp.
    painter.setPen(QPen(crossColour, 1));
    const QPointF pixelCentre(pressX + 0.5, pressY + 0.5);
    painter.drawLine(pixelCentre - QPointF(crossHalfSize, 0), pixelCentre + QPointF(crossHalfSize, 0));
    painter.drawLine(pixelCentre - QPointF(0, crossHalfSize), pixelCentre + QPointF(0, crossHalfSize));

    // Its coordinates.
    painter.setPen(QPen(black, 1));
    // 165 x 24 pixels centred on the view, wider where the text needs it,
    // with its two leading spaces as the margin on the right too.
    const QString coordinates = QStringLiteral("  x = ") + QString::number(zc * 100.0f, 'f', 0) + QStringLiteral(" мм,")
                                + QStringLiteral("   y = ") + QString::number(rc * 100.0f, 'f', 0) + QStringLiteral(" мм");
    const QFontMetrics metrics = painter.fontMetrics();
    const int boxWidth = std::max(165, metrics.horizontalAdvance(coordinates + QStringLiteral("  ")));
    const int boxLeft = w / 2 - 82 - (boxWidth - 165) / 2;
    painter.fillRect(QRect(boxLeft, int(0.94 * h - 17), boxWidth, 24), readOutColour);
    painter.drawText(QPoint(boxLeft, int(0.94 * h)), coordinates);

    // The field there, in the cut plane: its radial component is B.y.
    const FieldVector field = coil.fieldAt(FieldVector(0.0, rc, zc));
    painter.setPen(linePen(black, 2));
    if (fitsInt(-field.y) && fitsInt(field.z)) {
        const double a = nearestWhole(double(int(-field.y)) * current);
        const double b = nearestWhole(double(int(field.z)) * current);
        double dy = nearestWhole(a * 0.05);
        double dx = nearestWhole(b * 0.05);
        // Beyond the widget the line is clipped: keep it within reach of it.
        const double reach = 4.0 * (w + h);
        const double extent = std::hypot(dx, dy);
        if (extent > reach) {
            dx *= reach / extent;
            dy *= reach / extent;
        }
        painter.drawLine(QLineF(pressX, pressY, pressX + dx, pressY + dy));
    }

    const double factor = double(current) * double(CoilWinding::fieldFactor);
    emit newInfoString(QStringLiteral(" Br = ") + QString::number(field.y * factor, 'f', 2)
                       + QStringLiteral(" мТл, Bz = ") + QString::number(field.z * factor, 'f', 2)
                       + QStringLiteral(" мТл"));
}
