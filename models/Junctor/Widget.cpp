/*
 * The transistor model's window. Slider moves convert to volts, rebuild the output characteristic,
 * move the plot marker and repaint the lamp on the schematic. Marker read-outs from the plot go to
 * the info label. A 20 ms timer only replots, while the data changes on each slider move.
 */
#include "Widget.h"

#include "ControlBuilders.h"
#include "ModelWindowEvents.h"
#include "OutputCharacteristic.h"
#include "PluginPicture.h"
#include "plotWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The replot period in milliseconds.
constexpr int timerInterval = 20;
// The schematic's place; the lamp is drawn for a picture of this size.
const QSize schematicPlace(400, 200);
// Where the schematic's lamp lies, both corners included.
const QRect lampSquare(QPoint(307, 28), QPoint(329, 50));
// The lamp's glow colour; its alpha comes from the characteristic for each operating point.
const QColor glowColour(250, 150, 0);

}  // namespace

// Construction order matters here. setupControls clears graph 0 and calls getSliders, which
// reaches computeCharacteristics and showLamp. Those need the plot and pictureLabel, so setupPlots
// must run first.
Widget::Widget(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Квантикон - Транзистор"));
    resize(800, 600);

    setupPlots();
    setupControls();
    connect(plot, &plotWidget::newMarkerQString, this, &Widget::setText1);

    auto* controls = new QVBoxLayout;
    controls->addWidget(collectorVoltageLabel);
    controls->addWidget(collectorVoltageSlider);
    controls->addWidget(baseCurrentLabel);
    controls->addWidget(baseCurrentSlider);
    auto* lower = new QHBoxLayout;
    lower->addLayout(controls);
    lower->addWidget(pictureLabel);
    auto* plotRow = new QHBoxLayout;
    plotRow->addWidget(plot);
    auto* infoRow = new QHBoxLayout;
    infoRow->addWidget(infoLabel);
    // The window is built from top to bottom: the plot, then the read-out, then the sliders beside
    // the schematic.
    auto* layout = new QVBoxLayout;
    layout->addLayout(plotRow);
    layout->addLayout(infoRow);
    layout->addLayout(lower);
    setLayout(layout);

    timer = named(new QTimer(this), "timer");
    timer->setInterval(timerInterval);
    // The timer redraws on every tick, even when nothing has changed.
    connect(timer, &QTimer::timeout, this, &Widget::replot);
    timer->start();
}

void Widget::setupPlots()
{
    plot = named(new plotWidget, "plot");
    QCPGraph* graph = plot->addGraph(plot->xAxis, plot->yAxis);
    graph->setPen(QPen(QColor(180, 0, 40), 2, Qt::SolidLine));
    plot->xAxis->setLabel(QStringLiteral("Напряжение Uкэ, В"));
    plot->xAxis->setRange(-0.1, 20.5);
    plot->yAxis->setLabel(QStringLiteral("Ток Iк, мА"));
    plot->yAxis->setRange(-1.15, 31.05);
    pictureLabel = namedLabel("pictureLabel");
}

void Widget::setupControls()
{
    infoLabel = namedLabel("infoLabel", QStringLiteral("Кликните ПКМ по графику для получения координат точки"));
    collectorVoltageLabel = namedLabel("collectorVoltageLabel");
    // The collector slider runs 0 to 20000, which is 0 to 20 V in 1 mV steps, and starts at 10 V.
    collectorVoltageSlider = namedSlider("collectorVoltageSlider", 0, 20000, 10000);
    baseCurrentLabel = namedLabel("baseCurrentLabel");
    // The base slider runs 0 to 450, which is 0 to 0.45 V.
    baseCurrentSlider = namedSlider("baseCurrentSlider", 0, 450, 0);
    connect(collectorVoltageSlider, &QSlider::valueChanged, this, &Widget::getSliders);
    connect(baseCurrentSlider, &QSlider::valueChanged, this, &Widget::getSliders);
    // The graph starts empty, and the getSliders call then fills it.
    plot->graph(0)->data()->clear();
    getSliders();
}

void Widget::replot()
{
    plot->replot();
}

// Both sliders share this slot, so moving either one rebuilds the whole characteristic. At base
// slider 450, Ube = 0.45 V, and the label shows 0.45 · 1000 / 450 · 800 = 800 µA.
void Widget::getSliders()
{
    collectorVoltage = OutputCharacteristic::collectorVoltageOf(collectorVoltageSlider->value());
    baseVoltage = OutputCharacteristic::baseVoltageOf(baseCurrentSlider->value());
    collectorVoltageLabel->setText(QStringLiteral("Напряжение Uкэ = ") + QString::number(collectorVoltage, 'f', 2) +
                                   QStringLiteral(" В"));
    baseCurrentLabel->setText(QStringLiteral("Ток Iб = ") +
                              QString::number(OutputCharacteristic::baseCurrentMicroamps(baseVoltage), 'f', 2) +
                              QStringLiteral(" мкА"));
    computeCharacteristics();
}

void Widget::setText1(QString str)
{
    markerText = str;
    infoLabel->setText(markerText);
}

void Widget::computeCharacteristics()
{
    const OutputCharacteristic characteristic(collectorVoltage, baseVoltage);
    QVector<double> voltages, currents;
    voltages.reserve(static_cast<int>(characteristic.curve().size()));
    // The curve's size sets both capacities.
    currents.reserve(voltages.capacity());
    for (const CurvePoint& point : characteristic.curve()) {
        voltages.append(point.voltage);
        currents.append(point.current);
    }
    // The final true tells QCustomPlot the keys are already sorted. This holds because the curve's
    // rising points stay below the knee and its flat points lie above it.
    plot->graph(0)->setData(voltages, currents, true);
    plot->setMarker(characteristic.operatingVoltage(), characteristic.operatingCurrent());
    lampAlpha = characteristic.lampAlpha();
    showLamp();
}

// The schematic afresh from its file, with the lamp glowing over its bulb.
void Widget::showLamp()
{
    // A missing picture leaves a null pixmap, which clears the label rather than showing the stale
    // lamp.
    QPixmap picture = loadPluginPicture(QStringLiteral("SCH.png"), schematicPlace);
    if (!picture.isNull()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        painter.setBrush(Qt::white);
        // The bulb is first filled white, so the glow blends over white and not over the bulb in
        // the file.
        painter.drawEllipse(lampSquare);
        QColor glow = glowColour;
        glow.setAlpha(lampAlpha);
        painter.setBrush(glow);
        painter.drawEllipse(lampSquare);
        // The diagonals are redrawn over the glow, at the same coordinates the schematic generator
        // uses.
        painter.drawLine(326, 47, 310, 31);
        painter.drawLine(310, 47, 326, 31);
    }
    pictureLabel->setPixmap(picture);
}

void Widget::keyPressEvent(QKeyEvent* event)
{
    dropKey(*event);
}
