/*
 * Builds the gas-law window, with a time plot, a p–V plot, a piston scene, sliders and buttons,
 * and runs the gas model from a 50 ms timer. The timer runs from construction. Each timeout
 * refreshes the read-out and redraws, and only while running does it advance the model one tick,
 * record the sample into both plots and the clipboard table, and scroll the time axis. initPhysics
 * is the reset: it turns the drive off, stops the run, clears the recorded graphs and the table,
 * and resets the model. The table, plots and controls must exist before initPhysics or any
 * connection touches them.
 */
#include "Widget.h"

#include "ClipboardTable.h"
#include "ControlBuilders.h"
#include "ModelWindowEvents.h"
#include "ReadoutLabel.h"
#include "TableFullBox.h"
#include "plot/LegendPlacement.h"
#include "plot/RecordGraph.h"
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

#include <algorithm>
#include <initializer_list>

namespace {

// Milliseconds between ticks. Each tick while running is one model step.
constexpr int timerInterval = 50;
// The least width of the row captions in px; either caption grows where its text needs more.
constexpr int captionWidth = 150;
// Cubic metres to millilitres: a volume of 1e-5 m³ is recorded as 10 mL.
constexpr double millilitres = 1e6;

void setPen(QCPGraph* graph, const QColor& colour, int width, const QString& name)
{
    graph->setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    graph->setName(name);
}

// Indices past the plot's graph count are ignored.
void clearGraphs(QCustomPlot* plot, std::initializer_list<int> graphs)
{
    for (int g : graphs) {
        if (g < plot->graphCount())
            plot->graph(g)->data()->clear();
    }
}

}  // namespace

Widget::Widget(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Квантикон - Газовые законы"));
    setMinimumSize(800, 600);
    resize(800, 600);

    // The "c" of "cек" is the Latin letter, as the copied tables have always
    // had it; the point of "гр. К" becomes a comma on copy like every other.
    table = named(new ClipboardTable({QStringLiteral("t, cек"), QStringLiteral("P, Па"), QStringLiteral("V, мл"),
                                      QStringLiteral("T, гр. К")},
                                     4, this),
                  "clipboardTable");
    // Plots and scene come before the controls, because setupControls ends in setNewCircuit, which
    // resets through initPhysics and touches scene, timePlot, pvPlot and table.
    setupPlots();
    setupControls();
    initPhysics();

    // The lambda calls setTurnOnOff with its default argument rather than passing on the clicked
    // signal's checked flag.
    connect(driveButton, &QPushButton::clicked, this, [this] { setTurnOnOff(); });
    connect(runButton, &QPushButton::clicked, this, &Widget::startStopTimer);
    connect(copyButton, &QPushButton::clicked, this, &Widget::copyToClipboard);

    setupLayout();

    timer = named(new QTimer(this), "timer");
    timer->setInterval(timerInterval);
    // The timer is never stopped here. Pausing only clears running, so the read-out and plots keep
    // refreshing.
    connect(timer, &QTimer::timeout, this, &Widget::replot);
    timer->start();
}

void Widget::setupPlots()
{
    infoLabel = named(new ReadoutLabel, "infoLabel");

    timePlot = named(new plotWidget, "timePlot");
    timePlot->xAxis->setLabel(QStringLiteral("Время, сек"));
    // Starts at 0–5 s; replot scrolls this range once t passes 4.5 s.
    timePlot->xAxis->setRange(0, 5);
    timePlot->yAxis->setLabel(QStringLiteral("Температура T, гр. К"));
    timePlot->yAxis->setRange(280, 450);
    // Pressure gets its own right-hand axis, which graph 1 is bound to below.
    timePlot->yAxis2->setVisible(true);
    timePlot->yAxis2->setLabel(QStringLiteral("Давление P, Па"));
    timePlot->yAxis2->setRange(50000, 550000);
    // Graphs are numbered in creation order: timePlot's 0 is temperature on yAxis and 1 is
    // pressure on yAxis2. recordTick and initPhysics use these indices.
    setPen(new RecordGraph(timePlot->xAxis, timePlot->yAxis), QColor(0, 180, 40), 2, QStringLiteral("Температура T"));
    setPen(new RecordGraph(timePlot->xAxis, timePlot->yAxis2), QColor(180, 0, 40), 2, QStringLiteral("Давление P"));
    timePlot->legend->setVisible(true);
    keepLegendClearOfCurves(*timePlot);

    pvPlot = named(new plotWidget, "pvPlot");
    pvPlot->xAxis->setLabel(QStringLiteral("Объём, мл"));
    pvPlot->xAxis->setRange(0, 10);
    pvPlot->yAxis->setLabel(QStringLiteral("Давление, Па"));
    pvPlot->yAxis->setRange(0, 550000);
    // The pvPlot order matters: graphs 0 and 1 are isotherms, 2 the forward stroke and 3 the
    // return stroke. recordTick picks 2 or 3 by the piston's direction, and setTurnOnOff clears 1
    // to 3.
    setPen(pvPlot->addGraph(), QColor(180, 50, 70), 1, QStringLiteral("Изотерма"));
    setPen(pvPlot->addGraph(), QColor(180, 0, 40), 2, QStringLiteral("Изотерма Пользовательская"));
    setPen(new RecordGraph(pvPlot->xAxis, pvPlot->yAxis), QColor(0, 180, 40), 2, QStringLiteral("Прямой ход поршня"));
    setPen(new RecordGraph(pvPlot->xAxis, pvPlot->yAxis), QColor(40, 0, 180), 2, QStringLiteral("Обратный ход поршня"));
    pvPlot->legend->setVisible(true);
    keepLegendClearOfCurves(*pvPlot);
    pvPlot->isothermOn = true;

    scene = named(new rainbow, "scene");
    scene->setMinimumSize(400, 200);
    scene->bindPistonPosition(model.position());
}

void Widget::setupControls()
{
    driveCaption = namedLabel("driveCaption", QStringLiteral("Движение поршня:"));
    driveCaption->setFixedWidth(std::max(captionWidth, driveCaption->sizeHint().width()));
    driveButton = namedButton("driveButton", QStringLiteral("Включить"));
    compressionOnlyBox = namedCheckBox("compressionOnlyBox", QStringLiteral("Только сжатие"));
    timeCaption = namedLabel("timeCaption", QStringLiteral("\tХод времени:"));
    // Wider where the leading tab and the font need it.
    timeCaption->setFixedWidth(std::max(captionWidth, timeCaption->sizeHint().width()));
    runButton = namedButton("runButton", QStringLiteral("Запустить"));
    copyButton = namedButton("copyButton", QStringLiteral("Скопировать таблицу"));
    resetButton = namedButton("resetButton", QStringLiteral("Сброс"));

    conductivityLabel = namedLabel("conductivityLabel");
    // Raw integer ranges; GasParameters::fromSliders turns the positions into physical values.
    conductivitySlider = namedSlider("conductivitySlider", 0, 1000, 500);
    speedLabel = namedLabel("speedLabel");
    speedSlider = namedSlider("speedSlider", 10, 1000, 500);
    amountLabel = namedLabel("amountLabel");
    amountSlider = namedSlider("amountSlider", 10, 3000, 1000);
    ratioLabel = namedLabel("ratioLabel");
    ratioSlider = namedSlider("ratioSlider", 10, 200, 50);
    // The starting index is GasModel::Diatomic, and currentIndex is handed to the model as the gas
    // kind, so the item order must match those values.
    gasBox = namedCombo("gasBox",
                        {QStringLiteral("Одноатомный \t(Cv = 3/2 R)"), QStringLiteral("Двухатомный \t(Cv = 5/2 R)"),
                         QStringLiteral("Многоатомный \t(Cv = 6/2 R)")},
                        GasModel::Diatomic);

    // The drive is off before any signal is connected, so the button starts with its switch-on
    // caption.
    setTurnOnOff(true);
    for (QSlider* slider : {conductivitySlider, speedSlider, amountSlider, ratioSlider})
        connect(slider, &QSlider::valueChanged, this, &Widget::getSliders);
    // A new gas amount, a reset click or another gas restarts the model and clears the curves,
    // while the other sliders only update parameters. Qt calls slots in connection order, so for
    // the amount slider getSliders runs before the reset.
    connect(amountSlider, &QSlider::valueChanged, this, &Widget::initPhysics);
    connect(resetButton, &QPushButton::clicked, this, &Widget::initPhysics);
    connect(gasBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Widget::initPhysics);
    // Enables the controls, resets, and fills the slider captions through getSliders.
    setNewCircuit(rainbow::Piston);
}

void Widget::setupLayout()
{
    auto* plotRow = new QHBoxLayout;
    plotRow->addWidget(timePlot);
    plotRow->addWidget(pvPlot);

    auto* infoRow = new QHBoxLayout;
    infoRow->addWidget(infoLabel);

    // The drive and run controls, and below them, in the otherwise empty
    // row, the copy and reset buttons: all seven do not fit one row of the
    // 800 px window in the fonts of the desktop.
    auto* buttonRow = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{driveCaption, driveButton, compressionOnlyBox, timeCaption, runButton})
        buttonRow->addWidget(w);
    buttonRow->addStretch();
    auto* tableRow = new QHBoxLayout;
    tableRow->addStretch();
    tableRow->addWidget(copyButton);
    tableRow->addWidget(resetButton);

    auto* controlColumn = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{conductivityLabel, conductivitySlider, speedLabel, speedSlider,
                                                      amountLabel, amountSlider, ratioLabel, ratioSlider, gasBox})
        controlColumn->addWidget(w);
    auto* parameterRow = new QHBoxLayout;
    parameterRow->addLayout(controlColumn);
    parameterRow->addWidget(scene);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(plotRow);
    layout->addLayout(infoRow);
    layout->addLayout(buttonRow);
    layout->addLayout(tableRow);
    layout->addLayout(parameterRow);
}

void Widget::initPhysics()
{
    // The drive is switched off first, then a running run is stopped through startStopTimer so the
    // run button's caption follows.
    setTurnOnOff(true);
    if (running)
        startStopTimer();
    clearGraphs(timePlot, {0, 1});
    table->reset();
    clearGraphs(pvPlot, {0, 1, 2, 3});
    running = false;
    // The model is reset only after the graphs and the table are cleared.
    model.reset();
}

void Widget::replot()
{
    refreshReadout();
    // While paused, nothing is recorded, but the read-out and redraw below still happen every
    // tick.
    if (running) {
        const bool compressionOnly = compressionOnlyBox->isChecked();
        const GasModel::TickResult result = model.advance(gasBox->currentIndex(), compressionOnly);
        // The model may switch the drive off during a tick, and then the button's caption is set
        // back to match.
        if (result.driveTurnedOff)
            driveButton->setText(QStringLiteral("Включить"));
        recordTick(result.state);
        const double t = result.state.time;
        // A 5 s window that scrolls: at t = 7 the axis shows 2.5 to 7.5 s, keeping the newest
        // point 0.5 s from the right edge.
        if (t > 4.5)
            timePlot->xAxis->setRange(t - 4.5, t + 0.5);
        else
            timePlot->xAxis->setRange(0, 5);
    }
    timePlot->replot();
    pvPlot->replot();
    scene->update();
}

void Widget::recordTick(const GasModel::Sample& sample)
{
    const double volume = sample.volume * millilitres;
    timePlot->graph(0)->addData(sample.time, sample.temperature);
    timePlot->graph(1)->addData(sample.time, sample.pressure);
    // The p–V strokes grow only while the drive is on, whereas the time curves and table rows grow
    // on every running tick.
    if (model.driveOn())
        pvPlot->graph(model.direction() < 0 ? 2 : 3)->addData(volume, sample.pressure);
    table->appendRow({sample.time, sample.pressure, volume, sample.temperature});
    // recordTick runs only while running, so startStopTimer here flips running to false and pauses
    // the run before the notice shows.
    if (table->isFull()) {
        startStopTimer();
        showTableFullBox(*this);
    }
}

void Widget::refreshReadout()
{
    // The two cursor groups are separated by a double tab, which ReadoutLabel turns into a line
    // break when the text does not fit on one line.
    infoLabel->setText(QStringLiteral("Левый курсор:\tT = ") + QString::number(timePlot->cursorY, 'f', 2) +
                       QStringLiteral(" градусов К,\tP = ") + QString::number(timePlot->cursorY2, 'f', 0) +
                       QStringLiteral(" Па,\tt = ") + QString::number(timePlot->cursorX, 'f', 2) +
                       QStringLiteral(" сек\t\tПравый курсор:\tP = ") + QString::number(pvPlot->cursorY, 'f', 0) +
                       QStringLiteral(" Па,\tV = ") + QString::number(pvPlot->cursorX, 'f', 4) +
                       QStringLiteral(" мл\t"));
}

void Widget::getSliders()
{
    const GasParameters p = GasParameters::fromSliders(conductivitySlider->value(), speedSlider->value(),
                                                       amountSlider->value(), ratioSlider->value());
    model.setParameters(p);

    // Shows conductivity squared times 100: a conductivity of 0.5 shows as 25.00.
    conductivityLabel->setText(QStringLiteral("Теплопроводность стенок (") +
                               QString::number(static_cast<double>(p.conductivity) * p.conductivity * 100, 'f', 2) +
                               QStringLiteral(" ед.)"));
    speedLabel->setText(QStringLiteral("Скорость движения поршня (") +
                        QString::number(p.sweptMillilitresPerSecond(), 'f', 4) + QStringLiteral(" мл/с)"));
    // The factor a on the amount slider, not the amount a × n₀, before "моль".
    amountLabel->setText(QStringLiteral("Количество газа (") + QString::number(p.amountFactor, 'f', 2) +
                         QStringLiteral(" моль)"));
    // The "x" before the ratio is the Latin letter.
    ratioLabel->setText(QStringLiteral("Коэффициент сжатия, x") + QString::number(p.compressionRatio, 'f', 1) +
                        QStringLiteral(" раз"));
}

void Widget::setTurnOnOff(bool forceOff)
{
    // Forced or already on, the drive goes off. Otherwise it goes on, which clears the user
    // isotherm and both stroke curves for the new stroke.
    if (forceOff || model.driveOn()) {
        model.setDrive(false);
        driveButton->setText(QStringLiteral("Включить"));
    } else {
        model.setDrive(true);
        driveButton->setText(QStringLiteral("Отключить"));
        clearGraphs(pvPlot, {1, 2, 3});
        // If compression only is ticked while the piston's direction is positive, the box is
        // cleared as the drive starts.
        if (compressionOnlyBox->isChecked() && model.direction() > 0)
            compressionOnlyBox->setChecked(false);
    }
}

void Widget::startStopTimer()
{
    // This only flips the flag and the caption; the timer keeps firing and replot checks the flag.
    running = !running;
    runButton->setText(running ? QStringLiteral("Остановить") : QStringLiteral("Запустить"));
}

void Widget::setNewCircuit(int ind)
{
    // The argument is ignored and the piston circuit is chosen on every call.
    Q_UNUSED(ind)
    if (running)
        startStopTimer();
    scene->system = rainbow::Piston;
    setTurnOnOff(true);
    for (QWidget* control : std::initializer_list<QWidget*>{conductivitySlider, speedSlider, amountSlider, ratioSlider,
                                                            driveButton, runButton})
        control->setEnabled(true);
    initPhysics();
    // getSliders runs after the reset, filling the slider captions and handing the current
    // parameters to the freshly reset model.
    getSliders();
}

void Widget::copyToClipboard()
{
    table->copyToClipboard();
}

void Widget::keyPressEvent(QKeyEvent* event)
{
    closeOnEscape(*this, *event);
}

void Widget::closeEvent(QCloseEvent* event)
{
    refuseClose(*event);
}
