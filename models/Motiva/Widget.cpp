/*
 * Builds the mechanics model window and drives a MotionModel from it. The constructor creates the
 * table, resets the model, builds plots and controls, wires the buttons and lays everything out.
 * It then starts a 16 ms timer that runs for the window's whole life, and each timeout calls
 * replot. Choosing a system, the reset button and restarting a finished run all go through
 * setNewCircuit. It stops the run, clears the curves, sets up the sliders, axes and header, and
 * resets the model. Slider moves reach param through getSliders, and each tick reads param as it
 * stands.
 */
#include "Widget.h"

#include "ClipboardTable.h"
#include "ControlBuilders.h"
#include "FixedText.h"
#include "LegendPlacement.h"
#include "ModelWindowEvents.h"
#include "RecordGraph.h"
#include "TableFullBox.h"
#include "plotWidget.h"
#include "rainbow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Timer period in ms. Each tick advances the model by 10000 substeps of 1 us, which is 0.01 s of
// model time, so a run plays 0.01 s of model time per 16 ms.
constexpr int timerInterval = 16;
// Angle slider limits in thousandths of a radian, since getSliders divides by 1000: 1571 is about
// pi/2 and 3142 about pi.
constexpr int halfTurn = 1571;
constexpr int fullTurn = 3142;

// An angle parameter in degrees, as the labels show it.
QString degrees(float radians)
{
    // Example: 1.571 rad gives 1.571 / 3.14159265 * 180, shown as about 90.01.
    return fixed(static_cast<float>(radians / MotionModel::pi * 180), 3);
}

}  // namespace

Widget::Widget(QWidget* parent) : QWidget(parent)
{
    // The table must exist before setupControls, whose call to setNewCircuit sets its header.
    table = new ClipboardTable(this);
    setWindowTitle(QStringLiteral("Квантикон - Механические явления"));
    resize(800, 600);

    // Runs while systemBox is still null, so resetModel falls back to NoSystem.
    resetModel();
    // Plots and scene come before the controls because setupControls ends with setNewCircuit,
    // which clears the graphs and sets the scene's mode.
    setupPlots();
    setupControls();

    connect(runButton, &QPushButton::clicked, this, &Widget::startStopTimer);
    // Reset starts the current system over through setNewCircuit.
    connect(resetButton, &QPushButton::clicked, this, &Widget::drop);
    connect(copyButton, &QPushButton::clicked, this, &Widget::copyToClipboard);

    setupLayout();

    // The object names set by named are what the benchmarks look controls up by, such as
    // systemBox, runButton, plot and scene.
    timer = named(new QTimer(this), "timer");
    timer->setInterval(timerInterval);
    connect(timer, &QTimer::timeout, this, &Widget::replot);
    // Connected only after setupControls, so the first setNewCircuit there is a direct call rather
    // than one set off by the combo box.
    connect(systemBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Widget::setNewCircuit);
    // The timer is never stopped. Between runs each timeout still refreshes the cursor read-out
    // and repaints, and startStopTimer only flips running.
    timer->start();
}

void Widget::setupPlots()
{
    infoLabel = namedLabel("infoLabel");
    plot = named(new plotWidget, "plot");
    // These two record graphs become graph 0 (x) and graph 1 (y), which advance and setNewCircuit
    // address by index.
    new RecordGraph(plot->xAxis, plot->yAxis);
    new RecordGraph(plot->xAxis, plot->yAxis);
    plot->graph(0)->setPen(QPen(QColor(0, 180, 40), 2, Qt::SolidLine));
    plot->graph(0)->setName(QStringLiteral("x"));
    plot->graph(1)->setPen(QPen(QColor(180, 0, 40), 2, Qt::SolidLine));
    plot->graph(1)->setName(QStringLiteral("y"));
    plot->legend->setVisible(true);
    keepLegendClearOfCurves(*plot);

    scene = named(new rainbow, "scene");
    scene->setMinimumSize(300, 300);
    // The minimum height wins over the fixed one: the layout is told so.
    scene->setMaximumSize(scene->maximumSize().expandedTo(scene->minimumSize()));
}

void Widget::setupControls()
{
    forceLabel = namedLabel("forceLabel");
    frictionBox = namedCheckBox("frictionBox", QStringLiteral("Трение"));
    timeCaption = namedLabel("timeCaption", QStringLiteral("Ход времени:"));
    runButton = namedButton("runButton", QStringLiteral("Запустить"));
    resetButton = namedButton("resetButton", QStringLiteral("Сброс"));
    copyButton = namedButton("copyButton", QStringLiteral("Скопировать"));
    static const char* const labelNames[sliderCount] = {"paramLabel0", "paramLabel1", "paramLabel2", "paramLabel3",
                                                        "paramLabel4"};
    static const char* const sliderNames[sliderCount] = {"paramSlider0", "paramSlider1", "paramSlider2", "paramSlider3",
                                                         "paramSlider4"};
    for (int k = 0; k < sliderCount; ++k) {
        paramLabel[k] = namedLabel(labelNames[k], QStringLiteral("Параметр%1, ед").arg(k));
        // Slider 2 is the angle, from -pi to pi in thousandths and starting at 0. The others run
        // from 0 to 1000, starting at 500, which getSliders turns into 0.5.
        const bool angle = k == 2;
        paramSlider[k] = namedSlider(sliderNames[k], angle ? -fullTurn : 0, angle ? fullTurn : 1000, angle ? 0 : 500);
    }
    systemCaption = namedLabel("systemCaption", QStringLiteral("Механическая система:"));
    // The item index is the MotionModel system number: 0 none, 1 boat, 2 throw, 3 oscillations.
    systemBox = namedCombo("systemBox",
                           {QStringLiteral("<Выберите систему>"), QStringLiteral("Лодка"), QStringLiteral("Бросок"),
                            QStringLiteral("Сложение колебаний")},
                           0);

    // The read-outs keep one line each, with or without text, so that the
    // plot above them stays put.
    for (QLabel* readout : {infoLabel, forceLabel})
        readout->setFixedHeight(readout->fontMetrics().lineSpacing());

    // Every value change refreshes param and the labels, whether it comes from the user or from
    // setRange and setValue in setNewCircuit.
    for (QSlider* slider : paramSlider)
        connect(slider, &QSlider::valueChanged, this, &Widget::getSliders);
    // Sets up the controls for item 0, no system, where every slider and the run button are
    // disabled.
    setNewCircuit(systemBox->currentIndex());
}

void Widget::setupLayout()
{
    auto* buttonRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{frictionBox, timeCaption, runButton, resetButton, copyButton})
        buttonRow->addWidget(w);

    auto* controlColumn = new QVBoxLayout;
    for (int k = 0; k < sliderCount; ++k) {
        controlColumn->addWidget(paramLabel[k]);
        controlColumn->addWidget(paramSlider[k]);
    }
    controlColumn->addWidget(systemCaption);
    controlColumn->addWidget(systemBox);
    auto* systemRow = new QHBoxLayout;
    systemRow->addLayout(controlColumn);
    systemRow->addWidget(scene);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(plot);
    layout->addWidget(infoLabel);
    layout->addWidget(forceLabel);
    layout->addLayout(buttonRow);
    layout->addLayout(systemRow);
}

void Widget::drop()
{
    setNewCircuit(systemBox->currentIndex());
}

void Widget::resetModel()
{
    running = false;
    model.reset(systemBox ? systemBox->currentIndex() : MotionModel::NoSystem, param);
}

void Widget::replot()
{
    const int system = systemBox->currentIndex();
    showCursor(system);
    // Only a running system advances, while the plot and scene are repainted on every tick either
    // way.
    if (running)
        advance(system);
    plot->replot();
    scene->repaint();
}

void Widget::showCursor(int system)
{
    const QString y = fixed(plot->markerY, 4), t = fixed(plot->markerX, 4);
    // NoSystem, Boat and Throw all number at most Throw, so they share the read-out in metres and
    // seconds, while the oscillations show bare values.
    if (system <= MotionModel::Throw)
        infoLabel->setText(QStringLiteral("Координаты курсора:\tx, y = ") + y + QStringLiteral(" м,\tt = ") + t +
                           QStringLiteral(" с"));
    else if (system == MotionModel::Oscillations)
        infoLabel->setText(QStringLiteral("Координаты курсора:\tx, y = ") + y + QStringLiteral(",\tt = ") + t);
}

void Widget::advance(int system)
{
    const auto record = model.advance(system, param, frictionBox->isChecked());
    // No record comes back for NoSystem, which leaves plot, scene and table untouched.
    if (!record)
        return;
    // The force read-out is set only for the throw, from the values of the tick just taken.
    if (system == MotionModel::Throw)
        forceLabel->setText(QStringLiteral("dx/dt = ") + fixed(model.ballVx(), 6) + QStringLiteral("\tmg = ") +
                            fixed(model.ballWeight(), 6) + QStringLiteral("\tFR = ") + fixed(model.dragForce(), 6));
    // A finishing tick is still recorded below, so the boat's last point lies past the far bank
    // and the ball's below the ground.
    if (model.finished())
        stopRun();

    plot->graph(0)->addData(record->time, record->x);
    plot->graph(1)->addData(record->time, record->y);
    scene->addPointToTrajectory(record->sceneX, record->sceneY);
    // One row per tick, in the same time, x, y order as the header set in setNewCircuit.
    table->appendRow({record->time, record->x, record->y});

    const double t = record->time;
    // Past the start the time axis follows the run. For the throw after 3 s it shows a 3 s window
    // ending 0.5 s ahead, so t = 3.2 gives 0.7 to 3.7. The oscillations keep a 5 s window once t
    // passes 4.5.
    if (system == MotionModel::Throw && t > 3)
        plot->xAxis->setRange(t - 2.5, t + 0.5);
    else if (system == MotionModel::Oscillations && t > 4.5)
        plot->xAxis->setRange(t - 4.5, t + 0.5);

    // Everything recorded is kept; the user copies it before a new run.
    if (running && table->isFull()) {
        // Checked only while running, so a tick that both finishes the run and fills the table
        // stops without the box here.
        stopRun();
        showTableFullBox(*this);
    }
}

void Widget::stopRun()
{
    // Only clears the flag and the button text, and the model keeps its state, so a later start
    // goes on from the same tick.
    running = false;
    runButton->setText(QStringLiteral("Запустить"));
}

void Widget::getSliders()
{
    // Each slider value is divided by 1000, so 500 becomes 0.5 and the angle slider's 1571 becomes
    // 1.571 rad.
    for (int k = 0; k < sliderCount; ++k)
        param[k] = paramSlider[k]->value() / 1000.0f;
    // Labels 0, 3 and 4 are blanked first, so a system that does not use one of them leaves it
    // empty; the boat uses neither 0 nor 4.
    for (int k : {0, 3, 4})
        paramLabel[k]->setText(QStringLiteral(" "));

    // setNewCircuit sets the scene's mode before calling this, so the texts follow the chosen
    // system.
    switch (scene->mode()) {
        case MotionModel::Boat:
            // The boat's speed is 5 times the value, so 0.5 gives 2.5 m/s, as advanceBoat computes
            // it. The current is the value itself in m/s.
            paramLabel[1]->setText(QStringLiteral("Скорость лодки = ") + fixed(5 * param[1], 3) +
                                   QStringLiteral(" м/с"));
            paramLabel[2]->setText(QStringLiteral("Угол к нормали берега = ") + degrees(param[2]) +
                                   QStringLiteral(" градусов"));
            paramLabel[3]->setText(QStringLiteral("Скорость течения = ") + fixed(param[3], 3) + QStringLiteral(" м/с"));
            break;
        case MotionModel::Throw:
            // The factors match MotionModel's: height 5 times, speed 10 times, diameter 50 times
            // in cm and mass 5000 times in g, so 0.5 on each gives 2.5 m, 5 m/s, 25 cm and 2500 g.
            paramLabel[0]->setText(QStringLiteral("Начальная высота = ") + fixed(5 * param[0], 3) +
                                   QStringLiteral(" м"));
            paramLabel[1]->setText(QStringLiteral("Начальная скорость = ") + fixed(10 * param[1], 3) +
                                   QStringLiteral(" м/с"));
            paramLabel[2]->setText(QStringLiteral("Угол к горизонту = ") + degrees(param[2]) +
                                   QStringLiteral(" градусов"));
            paramLabel[3]->setText(QStringLiteral("Диаметр шара = ") + fixed(50 * param[3], 0) + QStringLiteral(" см"));
            paramLabel[4]->setText(QStringLiteral("Масса шара = ") + fixed(5000 * param[4], 0) + QStringLiteral(" г"));
            break;
        case MotionModel::Oscillations:
            // Amplitudes and frequencies are shown raw, while MotionModel scales them by 0.8 and
            // 2.
            paramLabel[0]->setText(QStringLiteral("Амплитуда X = ") + fixed(param[0], 3));
            paramLabel[1]->setText(QStringLiteral("Амплитуда Y = ") + fixed(param[1], 3));
            paramLabel[2]->setText(QStringLiteral("Сдвиг фазы Y от X = ") + degrees(param[2]) +
                                   QStringLiteral(" градусов"));
            paramLabel[3]->setText(QStringLiteral("Частота X = ") + fixed(param[3], 3));
            paramLabel[4]->setText(QStringLiteral("Частота Y = ") + fixed(param[4], 3));
            break;
        default:
            break;
    }
}

void Widget::startStopTimer()
{
    if (running) {
        stopRun();
        return;
    }
    // A finished run starts over from scratch, as setNewCircuit clears the curves and resets the
    // model. Since running is false here, it does not call back into this method.
    if (model.finished())
        setNewCircuit(scene->mode());
    // A full table refuses the start.
    if (table->isFull()) {
        showTableFullBox(*this);
        return;
    }
    running = true;
    runButton->setText(QStringLiteral("Остановить"));
}

void Widget::setNewCircuit(int ind)
{
    // Any run is stopped first, and with running set startStopTimer only calls stopRun.
    if (running)
        startStopTimer();
    for (int g = 0; g < 2; ++g)
        plot->graph(g)->data()->clear();
    scene->setMode(ind);
    scene->clearTrajectory();

    if (ind == MotionModel::Oscillations) {
        plot->xAxis->setLabel(QStringLiteral("Время"));
        plot->yAxis->setLabel(QStringLiteral("Координата"));
        table->setHeader({QStringLiteral("t, ед"), QStringLiteral("x, ед"), QStringLiteral("y, ед")}, {4, 4, 4});
    } else {
        plot->xAxis->setLabel(QStringLiteral("Время, с"));
        plot->yAxis->setLabel(QStringLiteral("Координата, м"));
        table->setHeader({QStringLiteral("t, с"), QStringLiteral("x, м"), QStringLiteral("y, м")}, {4, 4, 4});
    }

    // The angle is clamped to about plus or minus pi/2 for every system, before the new ranges are
    // set.
    QSlider* angle = paramSlider[2];
    angle->setValue(qBound(-halfTurn, angle->value(), halfTurn));

    // One row per combo index, giving the axis ranges of the first view, the angle slider's limit,
    // the lowest value of sliders 3 and 4 and which sliders are enabled.
    const struct {
        double xLower, xUpper, yLower, yUpper;
        int angleLimit;
        int sizeMinimum;
        bool enabled[sliderCount];
    } systems[] = {
        {0, 0, 0, 0, 0, 0, {false, false, false, false, false}},
        {0, 25, -5, 55, halfTurn, 0, {false, true, true, true, false}},
        {0, 3, -1.3, 5.2, halfTurn, 50, {true, true, true, true, true}},
        {0, 5, -1.5, 1.5, fullTurn, 0, {true, true, true, true, true}},
    };
    // Keeps the table lookup to the indices 0 to 3.
    if (ind >= MotionModel::NoSystem && ind <= MotionModel::Oscillations) {
        const auto& s = systems[ind];
        const bool chosen = ind != MotionModel::NoSystem;
        // With no system the axes and the angle range stay as they were.
        if (chosen) {
            plot->xAxis->setRange(s.xLower, s.xUpper);
            plot->yAxis->setRange(s.yLower, s.yUpper);
            angle->setRange(-s.angleLimit, s.angleLimit);
        }
        // For the throw the minimum of 50 keeps the diameter at 2.5 cm or more and the mass at 250
        // g or more, so the area/mass ratio in MotionModel never has a zero mass. The other
        // systems allow 0.
        paramSlider[3]->setRange(s.sizeMinimum, 1000);
        paramSlider[4]->setRange(s.sizeMinimum, 1000);
        for (int k = 0; k < sliderCount; ++k)
            paramSlider[k]->setEnabled(s.enabled[k]);
        frictionBox->setEnabled(ind == MotionModel::Throw);
        // Choosing no system disables the friction box but leaves its visibility as it was.
        if (chosen)
            frictionBox->setVisible(ind == MotionModel::Throw);
        runButton->setEnabled(chosen);
    }

    // Resets the model with the current param, then getSliders rewrites the labels for the new
    // mode even when no slider value changed.
    resetModel();
    getSliders();
    plot->replot();
    scene->repaint();
}

void Widget::copyToClipboard()
{
    table->copyToClipboard();
}

void Widget::keyPressEvent(QKeyEvent* event)
{
    closeOnEscape(*this, *event);
}
