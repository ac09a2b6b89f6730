// Paints the schematic of the transistor stage (SCH.png, 400 x 200) into the
// folder given as the only argument: the transistor, its base circuit with
// the base source and an adjustable resistor, and its collector circuit with
// the collector source and the lamp. The lamp's bulb is the circle in the
// square (307, 28)-(329, 50), where the model paints its glow.
#include "SchematicPainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <cstdio>

namespace {

constexpr int pictureWidth = 400;
constexpr int pictureHeight = 200;

constexpr double bottom = 170;  // the common wire
constexpr double collectorWire = 39;
constexpr double baseWire = 110;
constexpr double left = 40;    // the base source
constexpr double right = 360;  // the collector source
const QRect bulb(QPoint(307, 28), QPoint(329, 50));

// The transistor's own points: the base bar, and the leads' ends on it and
// beside it.
constexpr double barX = 190;
constexpr double leadX = 212;
const QPointF collectorOnBar(barX, 101);
const QPointF collectorBend(leadX, 86);
const QPointF emitterOnBar(barX, 119);
const QPointF emitterBend(leadX, 134);

void paintCircuit(SchematicPainter& p)
{
    // Base circuit: source, adjustable resistor, base.
    p.wire({{barX, baseWire}, {left, baseWire}, {left, bottom}, {leadX, bottom}});
    p.resistor({100, baseWire}, Qt::Horizontal);
    p.label({92, baseWire - 14}, QStringLiteral("R"), QStringLiteral("б"));
    p.source({left, 140}, Qt::Vertical, {left, baseWire});
    p.label({left - 34, 146}, QStringLiteral("E"), QStringLiteral("б"));
    p.text({left + 17, 132}, QStringLiteral("+"), 13);

    // Collector circuit: collector, lamp, source, back along the common wire.
    p.wire({collectorBend, {leadX, collectorWire}, QPointF(bulb.left(), collectorWire)});
    p.wire(
        {QPointF(bulb.right(), collectorWire), {right, collectorWire}, {right, bottom}, {leadX, bottom}, emitterBend});
    p.junction({leadX, bottom});
    p.source({right, 105}, Qt::Vertical, {right, collectorWire});
    p.label({right + 19, 111}, QStringLiteral("E"), QStringLiteral("к"));
    p.text({right + 14, 92}, QStringLiteral("+"), 13);
    p.label(QPointF(bulb.left() - 4, bulb.top() - 8), QStringLiteral("HL"));
    p.label({leadX + 14, baseWire + 6}, QStringLiteral("VT"));
}

// The parts the schematic painter has no element for: the transistor, the
// resistor's adjusting arrow and the lamp's bulb.
void paintParts(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawLine(QPointF(barX, 94), QPointF(barX, 126));
    painter.drawLine(collectorOnBar, collectorBend);
    painter.drawLine(emitterOnBar, emitterBend);

    // The emitter's arrow points away from the base.
    const QPointF direction =
        (emitterBend - emitterOnBar) / std::hypot(leadX - barX, emitterBend.y() - emitterOnBar.y());
    const QPointF across(-direction.y(), direction.x());
    const QPointF tip = emitterBend - direction * 2;
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF({tip, tip - direction * 9 + across * 4, tip - direction * 9 - across * 4}));

    const QPointF arrowStart(82, baseWire + 14);
    const QPointF arrowEnd(118, baseWire - 14);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(arrowStart, arrowEnd);
    const QPointF arrowDirection = (arrowEnd - arrowStart) / std::hypot(36.0, 28.0);
    const QPointF arrowAcross(-arrowDirection.y(), arrowDirection.x());
    painter.drawPolygon(QPolygonF({arrowEnd, arrowEnd - arrowDirection * 8 + arrowAcross * 3.5,
                                   arrowEnd - arrowDirection * 8 - arrowAcross * 3.5}));

    // The bulb: a circle with two crossed diagonals, wires meeting its edge.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(bulb);
    painter.drawLine(326, 47, 310, 31);
    painter.drawLine(310, 47, 326, 31);
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        SchematicPainter painter(picture);
        paintCircuit(painter);
    }
    {
        QPainter painter(&picture);
        paintParts(painter);
    }
    const QString file = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("SCH.png"));
    if (!picture.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}
