/*
 * Paints the chosen system in a 250 px wide widget: paintEvent clears to white, takes the shorter
 * side as the scale and draws the pendulum, the pulley or the prompt from the model's state at
 * that moment. Every length is a fraction of that side, or a model length in metres times it,
 * truncated by toPixel. Both systems end with the shared ceiling and load arrow.
 */
#include "rainbow.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

constexpr int sceneWidth = 250;

// Every position of the drawing is truncated toward zero.
int toPixel(double value)
{
    return static_cast<int>(value);
}

QPen forcePen()
{
    return QPen(QColor(250, 30, 0), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The ceiling at height `ceiling`, hatched above, with the orange arrow of
// the load P hanging from its middle.
void drawCeilingAndLoad(QPainter& painter, int side, int ceiling)
{
    const double S = side;
    const int middle = side / 2;
    painter.drawLine(toPixel(middle - 0.2 * S), ceiling, toPixel(middle + 0.2 * S), ceiling);

    // At side 250 the ceiling spans x = 75 to 175 and strokes are 10 px: ten strokes, 75–85 up to
    // 165–175, each rising 10 px; the loop stops before a stroke would pass the ceiling's end.
    const double stroke = 0.04 * S;
    const double end = middle + 0.2 * S;
    int from = toPixel(middle - 0.2 * S);
    while (from + stroke <= end) {
        const int to = toPixel(from + stroke);
        painter.drawLine(from, ceiling, to, toPixel(ceiling - stroke));
        from = to;
    }

    painter.setPen(forcePen());
    // With the ceiling at 62 the shaft ends at y = 97, the head's sides start at (122, 90) and
    // (127, 90), and "P" sits at (137, 84).
    const int tip = toPixel(ceiling + 0.14 * S);
    painter.drawLine(middle, ceiling, middle, tip);
    const int headTop = toPixel(ceiling + 0.14 * S - 0.025 * S);
    painter.drawLine(toPixel(middle - 0.01 * S), headTop, middle, tip);
    painter.drawLine(toPixel(middle + 0.01 * S), headTop, middle, tip);
    painter.drawText(toPixel(middle + 0.05 * S), toPixel(ceiling + 0.09 * S), QStringLiteral("P"));
}

// A font too wide for the text in the room is scaled down to fit it.
void fitFont(QPainter& painter, const QString& text, int room, const QTextOption& option = QTextOption())
{
    // The box is far wider than any text, so this is the unwrapped width; the size scales by
    // room/needed, so 200 px of text in 100 px halves it, and the new font stays on the painter.
    const double needed = painter.boundingRect(QRectF(0, 0, 1e6, 1e3), text, option).width();
    if (needed > room && room > 0) {
        QFont font = painter.font();
        font.setPointSizeF(font.pointSizeF() * room / needed);
        painter.setFont(font);
    }
}

void drawCircle(QPainter& painter, int x, int y, int radius)
{
    painter.drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

}  // namespace

rainbow::rainbow(QWidget* parent) : QWidget(parent)
{
    setFixedWidth(sceneWidth);
}

void rainbow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(event->rect(), Qt::white);
    painter.setPen(QPen(QColor(0, 0, 0), 1));

    const int side = std::min(width(), height());
    if (system == DynamicsModel::Pendulum && model)
        drawPendulum(painter, side);
    else if (system == DynamicsModel::Pulley && model)
        drawPulley(painter, side);
    else if (system == DynamicsModel::NoSystem)
        drawPrompt(painter, side);
}

// The prompt starts at 1/3.5 of the side, within the drawing.
void rainbow::drawPrompt(QPainter& painter, int side) const
{
    const QString prompt = QStringLiteral("<выберите систему>");
    const int x = toPixel(side / 3.5);
    fitFont(painter, prompt, width() - x);
    painter.drawText(x, toPixel(0.5 * side), prompt);
}

void rainbow::drawPendulum(QPainter& painter, int side) const
{
    const double S = side;
    const float x = static_cast<float>(model->axlePos);
    const float r = static_cast<float>(model->axleRadius);
    const float R = static_cast<float>(model->discRadius);
    const float phase = static_cast<float>(model->bouncePhase);
    const int ceiling = toPixel(0.25 * S);
    // At side 250 the ceiling is at y = 62 and the axle's centre at 310 + 50 + 250·x: y = 360 at x
    // = 0, 2.5 px lower per centimetre.
    const double axleHeight = 5 * ceiling + (x + 0.2) * S;
    const int centreX = toPixel(0.5 * S);
    const int centreY = toPixel(axleHeight);

    // The thread leaves the axle at its side, or, while the axle turns at
    // the thread's end, over its top; each turn moves it to the other side.
    const bool even = model->bounceCount % 2 == 0;
    QPoint threadEnd;
    if (x < 0.45) {
        // For r = 0.019 m the end is at toPixel(0.519·250) = 129 on even counts and 120 on odd
        // ones.
        threadEnd = QPoint(toPixel(S * (even ? 0.5 + r : 0.5 - r)), toPixel(axleHeight));
    } else {
        // At phase 0 the end is level with the axle's centre, at phase π/2 straight above it by
        // r·S.
        const double across = r * std::cos(phase);
        threadEnd =
            QPoint(toPixel(S * (even ? 0.5 - across : 0.5 + across)), toPixel(axleHeight - r * S * std::sin(phase)));
    }
    painter.drawLine(QPoint(centreX, ceiling), threadEnd);
    drawCircle(painter, centreX, centreY, toPixel(r * S));
    drawCircle(painter, centreX, centreY, toPixel(R * S));
    drawCeilingAndLoad(painter, side, ceiling);
}

// The weights' depths at the top left, the baseline at y = 20, within the
// drawing: the tab in the text stops after two blanks.
void rainbow::drawPositions(QPainter& painter, float x1, float x2) const
{
    const QString text = QStringLiteral("  x1 = ") + QString::number(x1, 'f', 4) + QStringLiteral(",        \tx2 = ") +
                         QString::number(x2, 'f', 4);
    const QFont font = painter.font();
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(2 * painter.fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    fitFont(painter, text, width() - 10, option);
    const QFontMetrics metrics = painter.fontMetrics();
    // The rectangle's top at 20 − ascent puts the baseline at y = 20; the font is restored because
    // the ceiling's "P" is drawn with the same painter afterwards.
    painter.drawText(QRectF(10, 20 - metrics.ascent(), width(), metrics.height()), text, option);
    painter.setFont(font);
}

void rainbow::drawPulley(QPainter& painter, int side) const
{
    const double S = side;
    const float x1 = static_cast<float>(model->pos1), x2 = static_cast<float>(model->pos2);
    const float m1 = static_cast<float>(model->mass1), m2 = static_cast<float>(model->mass2);
    const float wheel = 0.08f, offset = 0.06f, weightWidth = 0.04f;
    const int centre = toPixel(0.5 * S);
    // 0.08f and 0.06f lie just below 0.08 and 0.06, so at side 250 the wheel's radius truncates to
    // 19 px and the right weight starts at x = 139; the ceiling is at y = 50.
    const int ceiling = toPixel(static_cast<float>(0.2 * S));
    // The wheel turns by the difference of the weights' positions over its radius, in radians; the
    // two marks at opposite angles show it.
    const float turn = (x2 - x1) / wheel;
    const double left = (0.5 - (offset + weightWidth)) * S;
    const double right = (0.5 + offset) * S;

    drawCircle(painter, centre, centre, toPixel(wheel * S));
    drawCircle(painter, centre, centre, toPixel(0.15 * wheel * S));
    const float markDistance = static_cast<float>(0.49 * wheel);
    for (const double angle : {static_cast<double>(turn), turn + 3.14159}) {
        drawCircle(painter, centre + toPixel(markDistance * S * std::cos(angle)),
                   centre + toPixel(markDistance * S * std::sin(angle)), toPixel(0.2 * wheel * S));
    }

    // Here `width` hides the widget's width(): it is the weights' width, 9 px at side 250.
    const int width = toPixel(weightWidth * S);
    // A weight's top lies x metres below the wheel's centre and it is 0.25·S px tall per kilogram,
    // 46 px for 0.75 kg; its label is at half that height.
    painter.fillRect(toPixel(left), toPixel(centre + S * x1), width, toPixel(0.25 * S * m1), Qt::black);
    painter.fillRect(toPixel(right), toPixel(centre + S * x2), width, toPixel(0.25 * S * m2), Qt::black);
    painter.drawText(toPixel(left - 0.08 * S), toPixel(centre + S * x1 + 0.125 * S * m1), QStringLiteral("m1"));
    painter.drawText(toPixel(right + 0.08 * S), toPixel(centre + S * x2 + 0.125 * S * m2), QStringLiteral("m2"));

    const int rightThread = toPixel((0.5 + wheel) * S), leftThread = toPixel((0.5 - wheel) * S);
    painter.drawLine(rightThread, centre, rightThread, toPixel(centre + S * x2));
    painter.drawLine(leftThread, centre, leftThread, toPixel(centre + S * x1));
    drawPositions(painter, x1, x2);

    const int middle = side / 2;
    painter.drawLine(middle, ceiling, middle, centre);
    drawCeilingAndLoad(painter, side, ceiling);
}
