/*
 * Builds the window for the two mechanical systems, Pendulum and Pulley, and drives their
 * DynamicsModel from a 16 ms timer. Choosing a system in systemBox calls setNewCircuit and then
 * initSliders, in that order. setNewCircuit sets the graphs, legend, table header, slider ranges
 * and axes from that system's SystemLook, and initSliders moves the sliders to their presets.
 * Every slider move calls getSliders, which feeds the model and rewrites the labels, and
 * massChanged, which resets the model while the run is stopped. On each timeout, replot writes a
 * pending history, advances the model one tick if running, and appends the new samples to the
 * graphs and the new rows to the ClipboardTable. The run stops once that table is full.
 */
#include "widget.h"

#include "AxisRange.h"
#include "ClipboardTable.h"
#include "ControlBuilders.h"
#include "FixedText.h"
#include "LegendPlacement.h"
#include "ModelWindowEvents.h"
#include "ReadoutLabel.h"
#include "RecordGraph.h"
#include "TableFullBox.h"
#include "plotWidget.h"
#include "rainbow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// One tick of the run: each timeout calls replot, which advances the model by a single tick.
constexpr int timerInterval = 16;

// Bounds passed to QSlider::setRange for one slider when a system is chosen; a slider whose value
// falls outside is clamped and emits valueChanged.
struct SliderRange {
    int minimum;
    int maximum;
};

// What choosing each system sets; index 0 ("no system") sets none of it.
struct SystemLook {
    QString graphNames[3];
    bool secondGraphShown;
    QStringList tableHeader;
    SliderRange sliderRanges[4];
    // Slider values set by initSliders; getSliders reads each value divided by 1000.
    int presets[4];
    AxisRange left;
    AxisRange right;
};

// Any index other than Pendulum gets the pulley's look, so callers check isSystem first.
const SystemLook& lookOf(int system)
{
    static const SystemLook pendulum{
        {QStringLiteral("Координата оси маятника"), QStringLiteral(" "), QStringLiteral("Сила натяжения нити P")},
        false,
        // "мс" over a time column that holds microseconds (t × 10^6): the
        // model's tables are written so on purpose.
        {QStringLiteral("t, мс"), QStringLiteral("x, м"), QStringLiteral("P, Н")},
        {{125, 2000}, {416, 2083}, {50, 1000}, {50, 1000}},
        {950, 1250, 250, 250},
        {-0.75, 0.125},
        {-5.75, 205.525}};
    static const SystemLook pulley{
        {QStringLiteral("Координата левого груза"), QStringLiteral("Координата правого груза"),
         QStringLiteral("Вес блока с грузами P")},
        true,
        {QStringLiteral("t, мс"), QStringLiteral("x1, м"), QStringLiteral("x2, м"), QStringLiteral("P, Н")},
        {{100, 500}, {0, 300000}, {100, 1000}, {100, 1000}},
        {250, 20000, 750, 500},
        {-2.5, 3.25},
        {-55, 125}};
    return system == DynamicsModel::Pendulum ? pendulum : pulley;
}

bool isSystem(int ind)
{
    return ind == DynamicsModel::Pendulum || ind == DynamicsModel::Pulley;
}

// The time windows "1 с", "5 с" and "10 с": the span shown before the model
// time and after it.
struct TimeWindow {
    double behind;
    double ahead;
};
// Indexed by timeWindowBox's current index; setPlotScale and SetNewTimeResolution ignore indexes
// outside 0..2.
constexpr TimeWindow timeWindows[] = {{0.9, 0.1}, {4.5, 0.5}, {9.0, 1.0}};

}  // namespace

widget::widget(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Квантикон - Динамика"));
    setMinimumSize(600, 400);
    resize(800, 600);
    table = named(new ClipboardTable(this), "clipboardTable");

    // setupControls calls setNewCircuit, which reads running and the model, and uses scene, plot
    // and the graphs, so the model and the plots must exist before the controls.
    resetModel();
    setupPlots();
    setupControls();
    getSliders();
    placeWeights();

    connect(runButton, &QPushButton::clicked, this, &widget::startStopTimer);
    connect(copyButton, &QPushButton::clicked, this, &widget::copyToClipboard);
    connect(resetButton, &QPushButton::clicked, this, &widget::reset);

    setupLayout();

    timer = named(new QTimer(this), "timer");
    timer->setInterval(timerInterval);
    connect(timer, &QTimer::timeout, this, &widget::replot);
    // By name, beside the pointer connects above: setNewCircuit has default
    // arguments, which a pointer connect to the one-argument signal cannot
    // fill; the other two keep the same form and order of connection.
    connect(systemBox, SIGNAL(currentIndexChanged(int)), this, SLOT(setNewCircuit(int)));
    connect(systemBox, SIGNAL(currentIndexChanged(int)), this, SLOT(initSliders(int)));
    connect(timeWindowBox, SIGNAL(currentIndexChanged(int)), this, SLOT(SetNewTimeResolution(int)));
    timer->start();
}

void widget::setupPlots()
{
    infoLabel = named(new ReadoutLabel, "infoLabel");
    plot = named(new plotWidget, "plot");
    // Graph 0 and graph 1 use the left axis for coordinates. Graph 2 uses yAxis2 for force.
    // addToPlotAndTable relies on this order.
    new RecordGraph(plot->xAxis, plot->yAxis);
    new RecordGraph(plot->xAxis, plot->yAxis);
    new RecordGraph(plot->xAxis, plot->yAxis2);
    plot->yAxis2->setVisible(true);
    const QColor colours[] = {QColor(0, 180, 40), QColor(180, 0, 40), QColor(0, 40, 180)};
    for (int i = 0; i < 3; ++i)
        plot->graph(i)->setPen(QPen(colours[i], 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    plot->legend->setVisible(true);
    keepLegendClearOfCurves(*plot);

    scene = named(new rainbow, "scene");
    scene->setModelState(model.state());
}

void widget::setupControls()
{
    timeCaption = namedLabel("timeCaption", QStringLiteral("Ход времени:"));
    runButton = namedButton("runButton", QStringLiteral("Запустить"));
    copyButton = namedButton("copyButton", QStringLiteral("Скопировать"));
    resetButton = namedButton("resetButton", QStringLiteral("Сброс"));
    paramLabel1 = namedLabel("paramLabel1", QStringLiteral("Параметр 1"));
    paramLabel2 = namedLabel("paramLabel2", QStringLiteral("Параметр 2"));
    paramLabel3 = namedLabel("paramLabel3", QStringLiteral("Параметр 3"));
    paramLabel4 = namedLabel("paramLabel4", QStringLiteral("Параметр 4"));
    paramSlider1 = namedSlider("paramSlider1", 20, 5000, 500);
    paramSlider2 = namedSlider("paramSlider2", 0, 900000, 40000);
    paramSlider3 = namedSlider("paramSlider3", 100, 1000, 750);
    paramSlider4 = namedSlider("paramSlider4", 100, 1000, 500);
    systemCaption = namedLabel("systemCaption", QStringLiteral("Механическая система:"));
    systemBox = namedCombo(
        "systemBox",
        {QStringLiteral("<Выберите систему>"), QStringLiteral("Маятник Максвелла"), QStringLiteral("Система с блоком")},
        0);
    timeWindowBox = namedCombo("timeWindowBox", {QStringLiteral("1 с"), QStringLiteral("5 с"), QStringLiteral("10 с")});
    timeWindowBox->setMaximumWidth(60);
    timeWindowBox->setCurrentIndex(1);

    for (QSlider* slider : {paramSlider1, paramSlider2, paramSlider3, paramSlider4}) {
        connect(slider, &QSlider::valueChanged, this, &widget::getSliders);
        connect(slider, &QSlider::valueChanged, this, &widget::massChanged);
    }
    // Index 0 at start: this disables the sliders and the run button, and getSliders writes the
    // generic "Параметр" labels.
    setNewCircuit(systemBox->currentIndex(), true, false);
}

void widget::setupLayout()
{
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(timeWindowBox);
    timeRow->addWidget(infoLabel);

    auto* buttonRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{timeCaption, runButton, copyButton, resetButton})
        buttonRow->addWidget(w);

    auto* parameterColumn = new QVBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{paramLabel1, paramSlider1, paramLabel2, paramSlider2, paramLabel3,
                                         paramSlider3, paramLabel4, paramSlider4, systemCaption, systemBox})
        parameterColumn->addWidget(w);

    auto* column = new QVBoxLayout;
    column->addWidget(plot);
    column->addLayout(timeRow);
    column->addLayout(buttonRow);
    column->addLayout(parameterColumn);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(column);
    layout->addWidget(scene);
}

void widget::resetModel()
{
    running = false;
    model.reset();
}

void widget::placeWeights()
{
    model.placeWeights();
}

// Called every running tick. The axis scrolls once the time passes behind − ahead, where the
// initial range set in setNewCircuit ends. It also scrolls once the time passes the current upper
// end less ahead. For "5 с", the range jumps to [t − 4.5, t + 0.5] once t > 4.0. If the user drags
// the upper end to 10 under "10 с", following starts at t > 9.
void widget::setPlotScale(int ind)
{
    if (ind < 0 || ind > 2)
        return;
    const TimeWindow& window = timeWindows[ind];
    const double t = model.state().time;
    const float upper = static_cast<float>(plot->xAxis->range().upper);
    if (t > window.behind - window.ahead || t > upper - window.ahead)
        plot->xAxis->setRange(t - window.behind, t + window.ahead);
}

void widget::SetNewTimeResolution(int ind)
{
    if (ind < 0 || ind > 2)
        return;
    const TimeWindow& window = timeWindows[ind];
    const double t = model.state().time;
    // First the window as seen from time zero, e.g. [−0.1, 0.9] for "1 с". It is kept only while
    // the model time has not yet passed behind − ahead.
    plot->xAxis->setRange(-window.ahead, window.behind);
    if (t > window.behind - window.ahead)
        plot->xAxis->setRange(t - window.behind, t + window.ahead);
}

void widget::massChanged()
{
    // Slider moves while stopped restart the model with the new values. While running they only
    // reach the model through getSliders, so the run goes on live.
    if (!running)
        reset();
}

void widget::initSliders(int ind)
{
    if (!isSystem(ind))
        return;
    const SystemLook& look = lookOf(ind);
    QSlider* sliders[] = {paramSlider1, paramSlider2, paramSlider3, paramSlider4};
    // Each setValue here calls getSliders and massChanged. setNewCircuit has already stopped the
    // run, so each call to massChanged resets the model.
    for (int i = 0; i < 4; ++i)
        sliders[i]->setValue(look.presets[i]);
}

void widget::reset()
{
    // setNewCircuit stops a running timer first, so the model is reset below with running already
    // false.
    setNewCircuit(systemBox->currentIndex(), true, true);
    resetModel();
    getSliders();
    placeWeights();
    SetNewTimeResolution(timeWindowBox->currentIndex());
}

void widget::getSliders()
{
    // A slider moved here emits its signals at once, and they may reset the
    // model and call this again: every value is read anew after such a move.
    auto readParams = [this] {
        // Slider integers become parameters in thousandths, e.g. 950 → 0.95.
        model.setParams({paramSlider1->value() / 1000.0, paramSlider2->value() / 1000.0, paramSlider3->value() / 1000.0,
                         paramSlider4->value() / 1000.0});
        return model.state().params;
    };
    const int i = systemBox->currentIndex();
    auto p = readParams();

    if (i == DynamicsModel::NoSystem) {
        QLabel* labels[] = {paramLabel1, paramLabel2, paramLabel3, paramLabel4};
        for (int n = 0; n < 4; ++n)
            labels[n]->setText(QStringLiteral("Параметр %1 = ").arg(n + 1) + fixed(p[n], 6) + QStringLiteral(" ед."));
    } else if (i == DynamicsModel::Pendulum) {
        // With the presets 950 and 1250, the axle radius is 0.02·0.95 = 0.019 m and the disc
        // radius is 0.06·1.25 = 0.075 m.
        auto axleRadius = [&p] { return 0.04 * p[0] * 0.5; };
        auto discRadius = [&p] { return 0.12 * p[1] * 0.5; };
        if (axleRadius() > discRadius()) {
            // The axle is no thicker than the disc.
            paramSlider1->setValue(3 * paramSlider2->value());
            // The setValue above has re-entered getSliders and possibly reset, so the parameters
            // are read again rather than reused.
            p = readParams();
        }
        const double r = axleRadius(), R = discRadius();
        // The third slider scales a base density of 7800; the preset 250 gives 1950 kg/m^3.
        const double density = 7800 * p[2];
        model.setPendulumBody(r, R, density);
        paramLabel1->setText(QStringLiteral("Диаметр оси = ") + fixed(2 * r, 3) + QStringLiteral(" м"));
        paramLabel2->setText(QStringLiteral("Диаметр диска = ") + fixed(2 * R, 3) + QStringLiteral(" м"));
        paramLabel3->setText(QStringLiteral("Плотность = ") + fixed(density, 3) + QStringLiteral(" кг/м^3"));
        paramLabel4->setText(QStringLiteral(" "));
    } else if (i == DynamicsModel::Pulley) {
        model.setPulleyMasses(p[2], p[3]);
        // The labels show scaled parameters, e.g. preset 250 → 250 N/m and preset 20000 → 2.000.
        paramLabel1->setText(QStringLiteral("Коэффициент упругости нити = ") + fixed(1000 * p[0], 3) +
                             QStringLiteral(" Н/м"));
        paramLabel2->setText(QStringLiteral("Коэффициент затухания = ") + fixed(0.1 * p[1], 3) +
                             QStringLiteral(" ед."));
        paramLabel3->setText(QStringLiteral("Масса 1 = ") + fixed(p[2], 3) + QStringLiteral(" кг"));
        paramLabel4->setText(QStringLiteral("Масса 2 = ") + fixed(p[3], 3) + QStringLiteral(" кг"));
    }
}

void widget::startStopTimer()
{
    if (running) {
        running = false;
        runButton->setText(QStringLiteral("Запустить"));
    } else if (table->isFull()) {
        showTableFullBox(*this);
    } else {
        running = true;
        runButton->setText(QStringLiteral("Остановить"));
    }
}

void widget::setNewCircuit(int ind, bool second, bool reset)
{
    Q_UNUSED(reset)
    if (running)
        startStopTimer();
    // Runs for every index, including out-of-range ones, before any check on ind.
    scene->system = ind;

    if (isSystem(ind)) {
        const SystemLook& look = lookOf(ind);
        for (int g = 0; g < 3; ++g)
            plot->graph(g)->data()->clear();
        plot->graph(1)->setVisible(look.secondGraphShown);
        // The legend lists the shown graphs only, in their order.
        plot->legend->clearItems();
        for (int g = 0; g < 3; ++g) {
            plot->graph(g)->setName(look.graphNames[g]);
            if (plot->graph(g)->visible())
                plot->graph(g)->addToLegend();
        }
        table->setHeader(look.tableHeader, QVector<int>(look.tableHeader.size(), 4));
        // A range that moves a slider's value emits its signals, which may
        // reset the system, and with it this choice, before the next range.
        QSlider* sliders[] = {paramSlider1, paramSlider2, paramSlider3, paramSlider4};
        // A range can clamp a slider's value, and its valueChanged re-enters getSliders and
        // massChanged, and so possibly reset and this method, before the loop goes on.
        for (int i = 0; i < 4; ++i)
            sliders[i]->setRange(look.sliderRanges[i].minimum, look.sliderRanges[i].maximum);
        // Only the pendulum resets here. A pulley chosen without any slider value changing keeps
        // the model's earlier state and gets no new history until the next reset.
        if (ind == DynamicsModel::Pendulum) {
            resetModel();
            getSliders();
            placeWeights();
        }
        plot->xAxis->setRange(-0.5, 4.5);
        plot->yAxis->setRange(look.left.lower, look.left.upper);
        plot->yAxis2->setRange(look.right.lower, look.right.upper);
    }

    if (ind >= DynamicsModel::NoSystem && ind <= DynamicsModel::Pulley) {
        const bool chosen = ind != DynamicsModel::NoSystem;
        paramSlider1->setEnabled(chosen);
        paramSlider2->setEnabled(chosen);
        paramSlider3->setEnabled(chosen);
        // The pendulum uses three parameters, so only the pulley enables the fourth slider.
        paramSlider4->setEnabled(ind == DynamicsModel::Pulley);
        runButton->setEnabled(chosen);
    }

    if (second)
        getSliders();
}

void widget::replot()
{
    infoLabel->setText(QStringLiteral("Координаты курсора:\tx = ") + fixed(plot->markerY, 2) +
                       QStringLiteral(" м,\tP = ") + fixed(plot->markerY2, 2) + QStringLiteral(" Н,\tt = ") +
                       fixed(plot->markerX, 2) + QStringLiteral(" с"));

    const int system = systemBox->currentIndex();
    // The history goes in before the tick's live samples, so it leads both the graphs and the
    // table.
    if (model.state().historyPending && isSystem(system)) {
        model.writeHistory(system, record);
        addToPlotAndTable(record, system);
    }

    if (running) {
        if (isSystem(system)) {
            model.advance(system, record);
            addToPlotAndTable(record, system);
        }
        setPlotScale(timeWindowBox->currentIndex());
        // Checked after this tick's rows are appended, so the rows that filled the table are kept.
        stopWhenTableFull();
    }

    plot->replot();
    scene->repaint();
}

void widget::addToPlotAndTable(const DynamicsModel::Record& added, int system)
{
    QCPGraph* graphs[] = {plot->graph(0), plot->graph(1), plot->graph(2)};
    const bool pulley = system == DynamicsModel::Pulley;
    // Samples and rows are separate lists, so one tick can add more plotted points than table
    // rows. Graph 1 only gets points for the pulley, whose second weight it shows.
    for (const DynamicsModel::Sample& sample : added.samples) {
        graphs[0]->addData(sample.time, sample.values[0]);
        if (pulley)
            graphs[1]->addData(sample.time, sample.values[1]);
        graphs[2]->addData(sample.time, sample.values[2]);
    }
    for (const DynamicsModel::Row& row : added.rows) {
        // A row's cell count picks the pulley's four columns or the pendulum's three, matching the
        // header set in setNewCircuit.
        if (row.count == 4)
            table->appendRow({row.cells[0], row.cells[1], row.cells[2], row.cells[3]});
        else
            table->appendRow({row.cells[0], row.cells[1], row.cells[2]});
    }
}

// The table has reached the size the clipboard takes: the run stops with
// everything recorded so far kept, and the user is told.
void widget::stopWhenTableFull()
{
    if (running && table->isFull()) {
        startStopTimer();
        showTableFullBox(*this);
    }
}

void widget::copyToClipboard()
{
    table->copyToClipboard();
}

void widget::keyPressEvent(QKeyEvent* event)
{
    dropKey(*event);
}
