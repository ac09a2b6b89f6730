/*
 * Draws circuit elements with one QPainter that lives as long as this object. linePen is the
 * resting pen, and each method that changes pen or brush either sets linePen back or uses save and
 * restore. Elements sitting on a wire call cover first, which paints a white rectangle over their
 * stretch of wire, and then draw their own strokes, so wires have to be drawn before the elements
 * on them. label and text set the painter's font and leave it set.
 */
#include "SchematicPainter.h"

#include <QPainterPath>
#include <QPolygonF>

namespace {

// Sizes are in the painter's units; the coil's length follows from its turns, 2 × 6 × 4 = 48.
constexpr double lineWidth = 2.0;
constexpr double resistorLength = 36.0;
constexpr double resistorWidth = 12.0;
constexpr double plateGap = 8.0;
constexpr double capacitorPlate = 26.0;
constexpr double sourceLongPlate = 28.0;
constexpr double sourceShortPlate = 14.0;
constexpr double coilTurnRadius = 6.0;
constexpr int coilTurns = 4;
constexpr double dotRadius = 3.2;
const QString fontFamily = QStringLiteral("DejaVu Sans");

// Unit vector along a direction and the one across it.
QPointF alongVector(Qt::Orientation along)
{
    return along == Qt::Horizontal ? QPointF(1, 0) : QPointF(0, 1);
}

QPointF acrossVector(Qt::Orientation along)
{
    return along == Qt::Horizontal ? QPointF(0, 1) : QPointF(1, 0);
}

}  // namespace

SchematicPainter::SchematicPainter(QPaintDevice& device)
    : painter(&device), linePen(Qt::black, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(linePen);
    painter.setBrush(Qt::NoBrush);
}

void SchematicPainter::wire(std::initializer_list<QPointF> points)
{
    // Square caps extend each end by half the line width, so wires meeting at a corner close
    // without a notch; the flat-capped linePen comes back afterwards.
    painter.setPen(QPen(Qt::black, lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPolyline(QPolygonF(QVector<QPointF>(points)));
    painter.setPen(linePen);
}

void SchematicPainter::cover(QPointF centre, Qt::Orientation along, double length)
{
    const QPointF half = alongVector(along) * (length / 2);
    // The white band reaches twice the line width to each side of the axis, 4 against the wire's
    // half width of 1, so it hides the whole wire.
    const QPointF side = acrossVector(along) * (lineWidth * 2);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(centre - half - side, centre + half + side).normalized());
    painter.restore();
}

void SchematicPainter::resistor(QPointF centre, Qt::Orientation along)
{
    // half holds both the half length along and the half width across, so a horizontal resistor is
    // a 36 by 12 box around centre; its white fill hides the wire inside, so no cover is needed.
    const QPointF half = alongVector(along) * (resistorLength / 2) + acrossVector(along) * (resistorWidth / 2);
    painter.save();
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(centre - half, centre + half).normalized());
    painter.restore();
}

void SchematicPainter::capacitor(QPointF centre, Qt::Orientation along)
{
    // Only the 8-unit gap between the plates is covered; the plates, 26 long across the wire,
    // stand at ±4 along it and are half a unit thicker than the wire.
    cover(centre, along, plateGap);
    const QPointF offset = alongVector(along) * (plateGap / 2);
    const QPointF plate = acrossVector(along) * (capacitorPlate / 2);
    painter.setPen(QPen(Qt::black, lineWidth + 0.5, Qt::SolidLine, Qt::FlatCap));
    for (QPointF side : {centre - offset, centre + offset})
        painter.drawLine(side - plate, side + plate);
    painter.setPen(linePen);
}

void SchematicPainter::coil(QPointF centre, Qt::Orientation along)
{
    const double length = 2 * coilTurnRadius * coilTurns;
    cover(centre, along, length);
    const QPointF direction = alongVector(along);
    // Half-turns bulge to the upper side of a horizontal coil, to the right
    // of a vertical one.
    const QPointF bulge = along == Qt::Horizontal ? QPointF(0, -1) : QPointF(1, 0);
    // The path starts at the coil's first end, and each cubic continues from where the previous
    // half-turn ended.
    QPainterPath path(centre - direction * (length / 2));
    for (int turn = 0; turn < coilTurns; ++turn) {
        const QPointF start = centre + direction * (-length / 2 + 2 * coilTurnRadius * turn);
        const QPointF end = start + direction * (2 * coilTurnRadius);
        // A cubic with both handles at 4/3 r is close to a half-circle of radius r.
        path.cubicTo(start + bulge * (coilTurnRadius * 4 / 3), end + bulge * (coilTurnRadius * 4 / 3), end);
    }
    painter.drawPath(path);
}

void SchematicPainter::source(QPointF centre, Qt::Orientation along, QPointF positiveTowards)
{
    cover(centre, along, plateGap);
    const QPointF direction = alongVector(along);
    const QPointF across = acrossVector(along);
    // The sign of positiveTowards' offset along the wire picks the long plate's side; a point
    // level with the centre counts as the positive direction.
    const QPointF toPositive = QPointF::dotProduct(positiveTowards - centre, direction) >= 0 ? direction : -direction;
    const QPointF longPlate = centre + toPositive * (plateGap / 2);
    const QPointF shortPlate = centre - toPositive * (plateGap / 2);
    painter.setPen(QPen(Qt::black, lineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(longPlate - across * (sourceLongPlate / 2), longPlate + across * (sourceLongPlate / 2));
    // The short plate is 2.5 times the line width, 5 units thick, against the long plate's 2.
    painter.setPen(QPen(Qt::black, lineWidth * 2.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(shortPlate - across * (sourceShortPlate / 2), shortPlate + across * (sourceShortPlate / 2));
    painter.setPen(linePen);
}

void SchematicPainter::lever(QPointF pivot, QPointF leverEnd)
{
    painter.setPen(QPen(Qt::black, lineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(pivot, leverEnd);
    painter.setPen(linePen);
}

void SchematicPainter::junction(QPointF point)
{
    painter.save();
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    // A junction is a filled black dot of radius 3.2; a contact below is the same size but white
    // with a 1.5-wide outline.
    painter.drawEllipse(point, dotRadius, dotRadius);
    painter.restore();
}

void SchematicPainter::contact(QPointF point)
{
    painter.save();
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawEllipse(point, dotRadius, dotRadius);
    painter.restore();
}

void SchematicPainter::label(QPointF baseLeft, const QString& name, const QString& subscript)
{
    QFont font(fontFamily);
    font.setItalic(true);
    font.setPixelSize(16);
    painter.setFont(font);
    painter.drawText(baseLeft, name);
    if (subscript.isEmpty())
        return;
    // The subscript starts one unit past the name's advance in the italic 16-pixel font and 4
    // units lower, in an upright 11-pixel font.
    const double width = QFontMetricsF(font).horizontalAdvance(name);
    QFont small(fontFamily);
    small.setPixelSize(11);
    painter.setFont(small);
    painter.drawText(baseLeft + QPointF(width + 1, 4), subscript);
}

void SchematicPainter::text(QPointF baseLeft, const QString& line, int pixelSize)
{
    QFont font(fontFamily);
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.drawText(baseLeft, line);
}
