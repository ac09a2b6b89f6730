/*
 * Slots turn slider integers in thousandths into the coil's geometry, the current and the cut
 * positions. buildPlot takes one step of the profile builder and sends its points to the clipboard
 * table and, when a dialog is set, to its four graphs. setNotActual makes the next step start
 * again, and plotStale holds back the dialog's replot until the dialog is visible. paintEvent
 * draws the scene, then the cross at the pressed pixel, its coordinate box and a line along the
 * field there, and emits the field read-out.
 */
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

const QColor crossColour(255, 0, 0);
const QColor readOutColour(220, 220, 220);
const QColor black(0, 0, 0);

constexpr int crossHalfSize = 15;

QPen linePen(const QColor& colour, qreal width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

// Guards the int conversions in paintEvent: converting a non-finite or out-of-range double to int
// is undefined, and the field is infinite on the winding itself.
bool fitsInt(double value)
{
    return std::isfinite(value) && value >= double(std::numeric_limits<int>::min()) &&
           value <= double(std::numeric_limits<int>::max());
}

// The whole number nearest to the value, halves toward positive infinity.
double nearestWhole(double value)
{
    // 2.5 gives 3 and -2.5 gives -2.
    return std::floor(value + 0.5);
}

int nearestPixel(double coordinate)
{
    return static_cast<int>(nearestWhole(coordinate));
}

}  // namespace

rainbow::rainbow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("view"));
    // A child of this widget, so Qt deletes it along with the widget.
    table = new ClipboardTable(this, ClipboardTable::TabAfterEachCell);
    // A name is given only when the table's constructor left it unnamed.
    if (table->objectName().isEmpty())
        table->setObjectName(QStringLiteral("clipboardTable"));
}

void rainbow::setR(int _R)
{
    // Slider values are in thousandths of a model unit: 500 gives a radius of 0.5.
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
    // A value of 200 gives a current factor of 0.2.
    current = _val / 1000.0f;
}

void rainbow::setRPlot(int _r)
{
    rPlot = _r / 1000.0f;
}

// Example: width 800, height 600 and _z 1000 give zPlot 1.333. While the height is zero, zPlot
// keeps its old value and there is no division by zero.
void rainbow::setZPlot(int _z)
{
    // The slider's range spans the whole width of the widget.
    if (height() > 0)
        zPlot = (_z / 1000.0f) * (float(width()) / float(height()));
}

void rainbow::setNotActual()
{
    // The next buildPlot step reports restarted and begins again at the first point.
    profiles.setStale();
}

void rainbow::setVerticalAxis()
{
    // The chosen cut line gets the strong colour and the other a pale one.
    verticalLineColor = QColor(235, 0, 5);
    horizontalLineColor = QColor(180, 180, 240);
    // The dialog shows the other pair of graphs.
    plotStale = true;
}

void rainbow::setHorizontalAxis()
{
    verticalLineColor = QColor(235, 180, 180);
    horizontalLineColor = QColor(0, 0, 240);
    plotStale = true;
}

void rainbow::setTableToClipboard()
{
    table->copyToClipboard();
}

void rainbow::restartTable()
{
    const QString r = QString::number(rPlot, 'f', 2);
    const QString z = QString::number(zPlot, 'f', 2);
    // The second list gives the decimals of each column: 2 for the position and 4 for each field
    // component.
    table->setHeader({QStringLiteral("point a"), QStringLiteral("Br_vert(r=") + r + QStringLiteral(", z=a), mT"),
                      QStringLiteral("Bz_vert(r=") + r + QStringLiteral(", z=a), mT"),
                      QStringLiteral("Br_horiz(r=a,") + z + QStringLiteral("), mT"),
                      QStringLiteral("Bz_horiz(r=a,") + z + QStringLiteral("), mT")},
                     {2, 4, 4, 4, 4});
}

void rainbow::buildPlot()
{
    // Multiplying by the current and fieldFactor turns the raw sums into millitesla.
    const FieldProfiles::Step step =
        profiles.step(coil, double(current) * double(CoilWinding::fieldFactor), rPlot, zPlot);
    // A restart replaces the header before the new rows arrive.
    if (step.restarted)
        restartTable();
    for (const ProfilePoint& point : step.points) {
        // Positions are in units of 0.1 m, so -2.2 becomes -220 mm.
        const double position = 100.0 * double(point.position);
        table->appendRow({position, point.vertical.x, point.vertical.z, point.horizontal.x, point.horizontal.z});
    }
    // The table is filled even when no dialog is set.
    if (!dialog)
        return;

    plotWidget& plot = dialog->profilePlot();
    if (step.restarted) {
        // Graphs 0 to 3 hold the same four components as table columns 1 to 4.
        for (int graph = 0; graph < 4; ++graph)
            plot.graph(graph)->data()->clear();
    }
    for (const ProfilePoint& point : step.points) {
        const double position = 100.0 * double(point.position);
        plot.graph(0)->addData(position, point.vertical.x);
        plot.graph(1)->addData(position, point.vertical.z);
        plot.graph(2)->addData(position, point.horizontal.x);
        plot.graph(3)->addData(position, point.horizontal.z);
    }
    if (step.rangeChanged)
        plot.yAxis->setRange(profiles.rangeMin(), profiles.rangeMax());
    // Staleness builds up over ticks, so changes made while the dialog is hidden are still drawn
    // once it is shown.
    plotStale = plotStale || step.restarted || !step.points.empty() || step.rangeChanged;
    // A hidden plot is drawn when it is shown, at the next tick.
    if (plotStale && dialog->isVisible()) {
        plot.replot();
        plotStale = false;
    }
}

void rainbow::mousePressEvent(QMouseEvent* event)
{
    // Any button, not only the right one, moves the cross.
    mouseMoveEvent(event);
}

void rainbow::mouseMoveEvent(QMouseEvent* event)
{
    pressX = nearestPixel(event->localPos().x());
    pressY = nearestPixel(event->localPos().y());
    update();
}

void rainbow::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.draw(painter, {size(), devicePixelRatioF(), font(), coil.radius(), coil.length(), coil.density(), rPlot,
                         zPlot, verticalLineColor, horizontalLineColor});

    const auto [side, xoff, half] = CutViewScene::drawingSquare(size());

    // The pressed point, in model units.
    const float zc = 4.0f * (pressX - half - xoff) / side;
    // Model units, four across the drawing square. Example: side 400, half 200, xoff 100 and
    // pressX 500 give zc = 4 * (500 - 200 - 100) / 400 = 2. Pixel y grows downward, so rc
    // subtracts pressY from half.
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
    const QString coordinates = QStringLiteral("  x = ") + QString::number(zc * 100.0f, 'f', 0) +
                                QStringLiteral(" мм,") + QStringLiteral("   y = ") +
                                QString::number(rc * 100.0f, 'f', 0) + QStringLiteral(" мм");
    const QFontMetrics metrics = painter.fontMetrics();
    // At least 165 pixels, widened to fit the text with two trailing spaces.
    const int boxWidth = std::max(165, metrics.horizontalAdvance(coordinates + QStringLiteral("  ")));
    // Example: w 800 and boxWidth 185 give 400 - 82 - 10 = 308, so the box stays centred as it
    // widens.
    const int boxLeft = w / 2 - 82 - (boxWidth - 165) / 2;
    // The box begins 17 pixels above the text baseline, which sits at 94 % of the height.
    painter.fillRect(QRect(boxLeft, int(0.94 * h - 17), boxWidth, 24), readOutColour);
    painter.drawText(QPoint(boxLeft, int(0.94 * h)), coordinates);

    // The field there, in the cut plane: its radial component is B.y.
    const FieldVector field = pressedField.at(coil, rc, zc);
    painter.setPen(linePen(black, 2));
    // On the winding the field is infinite; then no line is drawn, but the read-out is still sent.
    if (fitsInt(-field.y) && fitsInt(field.z)) {
        // The radial component drives the screen y and the axial one the screen x, at 5 % in
        // pixels. Example: field.z 300 and current 0.5 give b = 150 and dx = round(7.5) = 8.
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

    // Sent on every paint, in millitesla with two decimals.
    const double factor = double(current) * double(CoilWinding::fieldFactor);
    emit newInfoString(QStringLiteral(" Br = ") + QString::number(field.y * factor, 'f', 2) +
                       QStringLiteral(" мТл, Bz = ") + QString::number(field.z * factor, 'f', 2) +
                       QStringLiteral(" мТл"));
}
