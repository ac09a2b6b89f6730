// Paints the circuit pictures of the model (300 x 229 PNG files) into the
// folder given as the only argument: circ0.png shows no circuit, circN_0.png
// circuit N with the supply key open and circN_1.png with it closed.
#include "SchematicPainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <functional>

namespace {

constexpr int pictureWidth = 300;
constexpr int pictureHeight = 229;

// The frame that the diagrams share.
constexpr double top = 50;
constexpr double bottom = 185;
constexpr double middle = (top + bottom) / 2;
constexpr double right = 255;

// Source on the left side, positive plate up.
void drawSource(SchematicPainter& p, double x)
{
    p.source({x, middle}, Qt::Vertical, {x, top});
    p.label({x - 32, middle + 6}, QStringLiteral("V"));
    p.text({x + 17, middle - 8}, QStringLiteral("+"), 13);
}

// A changeover key on the top wire: closed, it joins the chain to the source;
// open, it joins the chain to the bottom wire past the source, so that the
// circuit goes on with the source left out.
void drawChangeoverKey(SchematicPainter& p, bool closed, double left)
{
    const QPointF pivot(145, top);
    const QPointF sourceContact(105, top);
    const QPointF bypassContact(117, top + 29);
    p.wire({{left, middle}, {left, top}, sourceContact});
    p.wire({bypassContact, {bypassContact.x(), bottom}});
    p.wire({pivot, {right, top}, {right, bottom}, {left, bottom}, {left, middle}});
    p.junction({bypassContact.x(), bottom});
    p.contact(sourceContact);
    p.contact(bypassContact);
    p.lever(pivot, closed ? sourceContact : bypassContact);
    p.junction(pivot);
    p.label({pivot.x() - 12, top - 12}, QStringLiteral("К"));
    drawSource(p, left);
}

void drawCapacitorCircuit(SchematicPainter& p, bool closed)
{
    drawChangeoverKey(p, closed, 45);
    p.resistor({200, top}, Qt::Horizontal);
    p.label({195, top - 13}, QStringLiteral("R"));
    p.capacitor({right, middle}, Qt::Vertical);
    p.label({right + 20, middle + 6}, QStringLiteral("C"));
}

void drawOscillatingCircuit(SchematicPainter& p, bool closed)
{
    drawChangeoverKey(p, closed, 45);
    p.resistor({200, top}, Qt::Horizontal);
    p.label({195, top - 13}, QStringLiteral("R"));
    p.coil({right, middle}, Qt::Vertical);
    p.label({right + 18, middle + 6}, QStringLiteral("L"));
    p.capacitor({190, bottom}, Qt::Horizontal);
    p.label({185, bottom + 32}, QStringLiteral("C"));
}

// Coil circuit: a plain key; R2 lies across the source behind the key, R1 and
// the coil form the other branch, so the opened key leaves the coil to
// discharge through R1 and R2.
void drawCoilCircuit(SchematicPainter& p, bool closed)
{
    const double left = 40;
    const double branch = 145;
    const QPointF pivot(70, top);
    const QPointF keyContact(105, top);
    p.wire({{left, middle}, {left, top}, pivot});
    p.wire({keyContact, {right, top}, {right, bottom}, {left, bottom}, {left, middle}});
    p.wire({{branch, top}, {branch, bottom}});
    p.junction({branch, top});
    p.junction({branch, bottom});
    p.junction(pivot);
    p.contact(keyContact);
    p.lever(pivot, closed ? keyContact : QPointF(100, top - 19));
    p.label({80, top + 22}, QStringLiteral("К"));
    drawSource(p, left);

    p.resistor({branch, middle}, Qt::Vertical);
    p.label({branch + 13, middle + 6}, QStringLiteral("R"), QStringLiteral("2"));
    p.resistor({200, top}, Qt::Horizontal);
    p.label({192, top - 13}, QStringLiteral("R"), QStringLiteral("1"));
    p.coil({right, middle}, Qt::Vertical);
    p.label({right + 18, middle + 6}, QStringLiteral("L"));
}

// No circuit chosen: the symbols the diagrams are made of.
void drawSymbols(SchematicPainter& p)
{
    p.text({20, 30}, QStringLiteral("Элементы цепей"), 15);
    const double left = 25, centre = 55, end = 85, textLeft = 102;
    double y = 64;
    const double step = 35;

    p.wire({{left, y}, {end, y}});
    p.source({centre, y}, Qt::Horizontal, {left, y});
    p.text({textLeft, y + 5}, QStringLiteral("источник напряжения"), 13);

    y += step;
    p.wire({{left, y}, {centre - 15, y}});
    p.wire({{centre + 15, y}, {end, y}});
    p.junction({centre - 15, y});
    p.contact({centre + 15, y});
    p.lever({centre - 15, y}, {centre + 11, y - 15});
    p.text({textLeft, y + 5}, QStringLiteral("ключ"), 13);

    y += step;
    p.wire({{left, y}, {end, y}});
    p.resistor({centre, y}, Qt::Horizontal);
    p.text({textLeft, y + 5}, QStringLiteral("резистор"), 13);

    y += step;
    p.wire({{left, y}, {end, y}});
    p.capacitor({centre, y}, Qt::Horizontal);
    p.text({textLeft, y + 5}, QStringLiteral("конденсатор"), 13);

    y += step;
    p.wire({{left, y}, {end, y}});
    p.coil({centre, y}, Qt::Horizontal);
    p.text({textLeft, y + 5}, QStringLiteral("катушка индуктивности"), 13);
}

bool paint(const QDir& folder, const QString& fileName, const std::function<void(SchematicPainter&)>& draw)
{
    QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        SchematicPainter painter(image);
        draw(painter);
    }
    if (image.save(folder.filePath(fileName), "PNG"))
        return true;
    std::fprintf(stderr, "Cannot write %s\n", qPrintable(folder.filePath(fileName)));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const std::function<void(SchematicPainter&, bool)> circuits[] = {drawCapacitorCircuit, drawCoilCircuit,
                                                                     drawOscillatingCircuit};
    bool written = paint(folder, QStringLiteral("circ0.png"), drawSymbols);
    for (int circuit = 1; circuit <= 3; ++circuit)
        for (int closed = 0; closed <= 1; ++closed)
            written &= paint(folder, QStringLiteral("circ%1_%2.png").arg(circuit).arg(closed),
                             [&](SchematicPainter& p) { circuits[circuit - 1](p, closed == 1); });
    return written ? 0 : 1;
}
