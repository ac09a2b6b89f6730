/*
 * Runs the transient-process window. The constructor builds the plots, then the controls, then the
 * layout, and starts a 20 ms timer. Each tick calls replot, which, during a run, advances the
 * CircuitModel and appends its sample to the graphs and the clipboard table. The element sliders
 * feed the model through getSliders. Choosing a circuit stops any run, clears the record, switches
 * the supply off and enables only the controls that circuit uses. The flags running and supplyOn
 * and the member circuit are kept in step by startStopTimer, setTurnOnOff and setNewCircuit, and
 * the time axis follows model time during a run.
 */
#include "Widget.h"

#include "AxisRange.h"
#include "CircuitElements.h"
#include "ClipboardTable.h"
#include "ControlBuilders.h"
#include "LegendPlacement.h"
#include "ModelWindowEvents.h"
#include "PluginPicture.h"
#include "ReadoutLabel.h"
#include "RecordGraph.h"
#include "TimeScale.h"
#include "plotWidget.h"

#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// Presets of the vertical range combo boxes, by index.
constexpr std::array<AxisRange, 3> voltageRanges{{{-5.1, 5.1}, {-12.1, 12.1}, {-24.1, 24.1}}};
constexpr std::array<AxisRange, 3> currentRanges{{{-0.125, 0.125}, {-0.25, 0.25}, {-1.25, 1.25}}};

// An index outside 0..2, such as -1 from a combo box with no current item, leaves the axis as it
// is. Example: index 1 of voltageRanges sets the axis to -12.1..12.1.
void applyPreset(QCPAxis* axis, const std::array<AxisRange, 3>& presets, int index)
{
    if (index >= 0 && index < static_cast<int>(presets.size()))
        axis->setRange(presets[static_cast<std::size_t>(index)].lower, presets[static_cast<std::size_t>(index)].upper);
}

// Milliseconds between timer ticks; each tick advances the model by the time scale's steps per
// tick.
constexpr int timerInterval = 20;
constexpr int minimumComboWidth = 130;

}  // namespace

Widget::Widget(QWidget* parent)
    : QWidget(parent),
      table(new ClipboardTable({QStringLiteral("t, секунд"), QStringLiteral("V, Вольт"), QStringLiteral("I, Ампер")}, 4,
                               this))
{
    setWindowTitle(QStringLiteral("Квантикон - Переходные Процессы"));
    resize(800, 600);

    // setupPlots must run first, because setupControls ends with setXBox and setNewCircuit, which
    // reach plot and its graphs.
    setupPlots();
    setupControls();
    resetModel();

    // The lambda drops the clicked signal's argument, so every click calls with force false, which
    // toggles the supply.
    connect(supplyButton, &QPushButton::clicked, this, [this] { setTurnOnOff(); });
    connect(runButton, &QPushButton::clicked, this, &Widget::startStopTimer);
    connect(copyButton, &QPushButton::clicked, this, &Widget::copyToClipboard);
    connect(plot, &plotWidget::newMarkerQString, infoLabel, &QLabel::setText);

    setupLayout();
    // The index is ignored; both vertical presets are applied again from the boxes' current
    // indices.
    setYBox(1);

    timer = named(new QTimer(this), "timer");
    timer->setInterval(timerInterval);
    connect(timer, &QTimer::timeout, this, &Widget::replot);
    connect(circuitBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Widget::setNewCircuit);
    // The timer runs for the life of the window. replot advances the model only while running is
    // true; otherwise it only redraws.
    timer->start();
}

void Widget::setupPlots()
{
    plot = named(new plotWidget, "plot");
    // The plot takes each graph over as it is made and deletes it: the
    // pointers are not kept, the graphs are reached as plot->graph(i).
    new RecordGraph(plot->xAxis, plot->yAxis);
    // Graph 1, the current, is scaled on the right axis, and graphs 0 and 2, the voltages, share
    // the left one. replot, clearRecord and setNewCircuit rely on this index order.
    new RecordGraph(plot->xAxis, plot->yAxis2);
    new RecordGraph(plot->xAxis, plot->yAxis);
    plot->yAxis2->setVisible(true);

    const struct {
        QColor colour;
        QString name;
    } looks[] = {
        {QColor(0, 180, 40), QStringLiteral("Напряжение")},
        {QColor(180, 0, 40), QStringLiteral("Ток")},
        {QColor(40, 0, 180), QStringLiteral("Напряжение на R2")},
    };
    for (int i = 0; i < 3; ++i) {
        QCPGraph* graph = plot->graph(i);
        graph->setPen(QPen(looks[i].colour, 2, Qt::SolidLine));
        graph->setName(looks[i].name);
    }
    plot->legend->setVisible(true);
    keepLegendClearOfCurves(*plot);

    pictureLabel = namedLabel("pictureLabel");
    // Circuit pictures are scaled to this size when they are loaded.
    pictureLabel->setFixedSize(300, 229);
}

void Widget::setupControls()
{
    supplyOn = false;
    infoLabel = named(new ReadoutLabel, "infoLabel");
    infoLabel->setText(QStringLiteral("Кликните по графику для получения координат точки"));
    supplyCaption = namedLabel("supplyCaption", QStringLiteral("Подача напряжения:"));
    supplyButton = namedButton("supplyButton", QStringLiteral("Включить"));
    timeCaption = namedLabel("timeCaption", QStringLiteral("Ход времени:"));
    runButton = namedButton("runButton", QStringLiteral("Запустить"));
    copyButton = namedButton("copyButton", QStringLiteral("Скопировать"));

    // Twice on purpose: the first call turns the supply on (it toggles), the
    // second off again, so the window starts off with "Включить" on the button.
    setTurnOnOff(false);
    setTurnOnOff(false);

    voltageLabel = namedLabel("voltageLabel", QStringLiteral("Напряжение V, В"));
    // These are integer slider positions; getSliders turns them into element values through
    // CircuitElements::fromSliders.
    voltageSlider = namedSlider("voltageSlider", 0, 1000, 700);
    capacitanceLabel = namedLabel("capacitanceLabel", QStringLiteral("Емкость C, мкФ"));
    capacitanceSlider = namedSlider("capacitanceSlider", 20, 2000, 900);
    inductanceLabel = namedLabel("inductanceLabel", QStringLiteral("Индуктивность L, мкГн"));
    inductanceSlider = namedSlider("inductanceSlider", 10, 1000, 500);
    resistanceLabel = namedLabel("resistanceLabel", QStringLiteral("Сопротивление R, Ом"));
    resistanceSlider = namedSlider("resistanceSlider", 100, 10000, 5000);

    circuitCaption = namedLabel("circuitCaption", QStringLiteral("Выберите эл. цепь:"));
    circuitBox = namedCombo("circuitBox",
                            {QStringLiteral("<Выберите цепь>"), QStringLiteral("Конденсатор"),
                             QStringLiteral("Индуктивность"), QStringLiteral("Колебательный контур")},
                            0);
    timeScaleBox = namedCombo("timeScaleBox",
                              {QStringLiteral("Реальное время"), QStringLiteral("1/200"), QStringLiteral("1/1000"),
                               QStringLiteral("1/10000")},
                              0);
    voltageRangeBox = namedCombo(
        "voltageRangeBox",
        {QStringLiteral("диапазон 5 вольт"), QStringLiteral("диапазон 12 вольт"), QStringLiteral("диапазон 24 вольт")},
        1);
    currentRangeBox = namedCombo(
        "currentRangeBox",
        {QStringLiteral("диапазон 100 мА"), QStringLiteral("диапазон 200 мА"), QStringLiteral("диапазон 1 А")}, 1);
    // One fixed width for the three, wide enough for the longest item in the
    // font in use.
    int comboWidth = minimumComboWidth;
    for (QComboBox* box : {timeScaleBox, voltageRangeBox, currentRangeBox})
        comboWidth = std::max(comboWidth, box->sizeHint().width());
    for (QComboBox* box : {timeScaleBox, voltageRangeBox, currentRangeBox})
        box->setFixedWidth(comboWidth);

    // Any slider move recomputes every element value and label, not just the one that moved.
    for (QSlider* slider : {voltageSlider, capacitanceSlider, inductanceSlider, resistanceSlider})
        connect(slider, &QSlider::valueChanged, this, &Widget::getSliders);
    connect(timeScaleBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Widget::setXBox);
    connect(voltageRangeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Widget::setYBox);
    connect(currentRangeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Widget::setY2Box);

    // These are applied directly once, since the signals fire only on later changes.
    // setNewCircuit(0) disables the element sliders and both buttons until a circuit is chosen.
    setXBox(timeScaleBox->currentIndex());
    setYBox(voltageRangeBox->currentIndex());
    setY2Box(currentRangeBox->currentIndex());
    setNewCircuit(circuitBox->currentIndex());
}

void Widget::setupLayout()
{
    auto* rangeRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{timeScaleBox, voltageRangeBox, currentRangeBox, infoLabel})
        rangeRow->addWidget(w);

    auto* buttonRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{supplyCaption, supplyButton, timeCaption, runButton, copyButton})
        buttonRow->addWidget(w);

    auto* controlColumn = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{circuitCaption, circuitBox, voltageLabel, voltageSlider,
                                                      capacitanceLabel, capacitanceSlider, inductanceLabel,
                                                      inductanceSlider, resistanceLabel, resistanceSlider})
        controlColumn->addWidget(w);
    auto* circuitRow = new QHBoxLayout;
    circuitRow->addLayout(controlColumn);
    circuitRow->addWidget(pictureLabel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(plot);
    layout->addLayout(rangeRow);
    layout->addLayout(buttonRow);
    layout->addLayout(circuitRow);
}

void Widget::resetModel()
{
    // startStopTimer and setNewCircuit follow this with getSliders, which passes the element
    // values to the model again.
    running = false;
    model.reset();
}

void Widget::replot()
{
    if (running) {
        // The model time of every running tick goes to the debug output on
        // purpose: a trace for a debugger, not a text for the user.
        qDebug() << model.modelTime();
        // advance takes the box's current index, which setNewCircuit also stores in circuit. A
        // tick that yields no sample adds nothing.
        if (const auto sample = model.advance(circuitBox->currentIndex())) {
            plot->graph(0)->addData(sample->time, sample->voltage);
            plot->graph(1)->addData(sample->time, sample->current);
            // Only the coil circuit has the curve for the voltage on R2.
            if (circuitBox->currentIndex() == CircuitModel::Coil)
                plot->graph(2)->addData(sample->time, sample->resistorVoltage);
            // The table records time, voltage and current only; the R2 voltage is plotted but not
            // copied.
            table->appendRow({sample->time, sample->voltage, sample->current});
        }
        // The time axis is re-centred on the new model time every tick. This is why startStopTimer
        // takes the x axis out of dragging and zooming during a run.
        setXBox(timeScaleBox->currentIndex());
    }
    plot->replot();
}

void Widget::getSliders()
{
    // This reads the member circuit, so setNewCircuit must set it before calling here. In the coil
    // circuit the capacitance slider gives R2 instead.
    const bool coil = circuit == CircuitModel::Coil;
    const CircuitElements elements = CircuitElements::fromSliders(
        voltageSlider->value(), capacitanceSlider->value(), inductanceSlider->value(), resistanceSlider->value(), coil);
    const double voltage = elements.voltage;
    const double capacitanceOrR2 = elements.secondValue;
    const double inductance = elements.inductance;
    const double resistance = elements.resistance;
    // The model takes the resistance before the second value, an order that differs from that of
    // the CircuitElements fields.
    model.setElements(voltage, resistance, capacitanceOrR2, inductance);

    voltageLabel->setText(QStringLiteral("Напряжение V = ") + QString::number(voltage, 'g', 6) + QStringLiteral(" В"));
    // The second value is in farads for a capacitor and is shown times 1e6 in µF; the inductance
    // is in henries and is shown times 1e3 in mH. Example: 9e-6 reads "Емкость C = 9 мкФ".
    if (coil)
        capacitanceLabel->setText(QStringLiteral("Сопротивление R2 = ") + QString::number(capacitanceOrR2, 'f', 1) +
                                  QStringLiteral(" Ом"));
    else
        capacitanceLabel->setText(QStringLiteral("Емкость C = ") + QString::number(capacitanceOrR2 * 1e6, 'g', 6) +
                                  QStringLiteral(" мкФ"));
    inductanceLabel->setText(QStringLiteral("Индуктивность L = ") + QString::number(inductance * 1e3, 'g', 6) +
                             QStringLiteral(" мГн"));
    resistanceLabel->setText((coil ? QStringLiteral("Сопротивление R1 = ") : QStringLiteral("Сопротивление R = ")) +
                             QString::number(resistance, 'f', 1) + QStringLiteral(" Ом"));
}

void Widget::setTurnOnOff(bool force)
{
    // force true always ends with the supply off; force false toggles it. Example: supplyOn true
    // with force false gives false, and supplyOn false with force false gives true.
    supplyOn = !(force || supplyOn);
    supplyButton->setText(supplyOn ? QStringLiteral("Отключить") : QStringLiteral("Включить"));
    // The model gets the supply as a factor of 1 or 0, and the picture shows the key closed or
    // open to match.
    model.setSupplyFactor(supplyOn ? 1.0f : 0.0f);
    showPicture(supplyOn);
}

void Widget::startStopTimer()
{
    QCPAxisRect* axes = plot->axisRect();
    if (running) {
        // Stopping also switches a live supply off.
        if (supplyOn)
            setTurnOnOff(true);
        // The model time goes back to 0; the time axis stays where the run
        // left it, on purpose.
        resetModel();
        // The model was just reset, so the slider values are passed to it again.
        getSliders();
        runButton->setText(QStringLiteral("Запустить"));
        // Dragging and zooming reach the time axis again only while the run is stopped.
        axes->setRangeDragAxes({plot->xAxis, plot->yAxis, plot->yAxis2});
        axes->setRangeZoomAxes({plot->xAxis, plot->yAxis, plot->yAxis2});
    } else {
        // A new run starts from empty graphs and a table holding the header row alone.
        clearRecord();
        running = true;
        runButton->setText(QStringLiteral("Остановить"));
        axes->setRangeDragAxes({plot->yAxis, plot->yAxis2});
        axes->setRangeZoomAxes({plot->yAxis, plot->yAxis2});
    }
}

void Widget::setNewCircuit(int ind)
{
    // A circuit change stops any run first, so the new circuit starts from a reset model.
    if (running)
        startStopTimer();
    clearRecord();
    circuit = ind;
    // Graph 2 leaves the legend for every choice and returns only for the coil circuit.
    plot->graph(2)->removeFromLegend();
    if (supplyOn)
        setTurnOnOff(false);

    static const struct {
        QString voltageName;
        QString currentName;
    } names[] = {
        // The capacitor's "C" is the Latin letter, the oscillating circuit's
        // "С" the Cyrillic one: both are kept as the legends have them.
        {QStringLiteral("Напряжение на C"), QStringLiteral("Ток в цепи")},
        {QStringLiteral("Напряжение на L"), QStringLiteral("Ток через L")},
        {QStringLiteral("Напряжение на С"), QStringLiteral("Ток в цепи")},
    };
    // known covers the combo's four items; any other index, such as -1, leaves the controls as
    // they are.
    const bool known = ind >= CircuitModel::NoCircuit && ind <= CircuitModel::Oscillating;
    if (ind >= CircuitModel::Capacitor && ind <= CircuitModel::Oscillating) {
        plot->xAxis->setRange(0, 5);
        // names[ind - 1] needs Capacitor to map to row 0 and the three circuit values to be
        // consecutive, in the order of the combo's items.
        plot->graph(0)->setName(names[ind - 1].voltageName);
        plot->graph(1)->setName(names[ind - 1].currentName);
        if (ind == CircuitModel::Coil)
            plot->graph(2)->addToLegend();
    }
    if (known) {
        const bool chosen = ind != CircuitModel::NoCircuit;
        voltageSlider->setEnabled(chosen);
        capacitanceSlider->setEnabled(chosen);
        // The capacitor circuit has no inductance, so its slider stays disabled.
        inductanceSlider->setEnabled(chosen && ind != CircuitModel::Capacitor);
        resistanceSlider->setEnabled(chosen);
        supplyButton->setEnabled(chosen);
        runButton->setEnabled(chosen);
        if (chosen)
            showPicture(false);
        else
            pictureLabel->setPixmap(loadPluginPicture(QStringLiteral("circ0.png"), pictureLabel->size()));
    }
    // getSliders comes after circuit is set, so the coil flag and the labels match the new choice.
    resetModel();
    getSliders();
}

void Widget::copyToClipboard()
{
    table->copyToClipboard();
}

void Widget::setXBox(int index)
{
    // An index that TimeScale does not know leaves the steps and the axis untouched. Otherwise the
    // axis spans from back before the model time to ahead after it.
    if (const auto scale = TimeScale::at(index)) {
        model.setStepsPerTick(scale->stepsPerTick);
        const double t = model.modelTime();
        plot->xAxis->setRange(t - scale->back, t + scale->ahead);
    }
}

void Widget::setYBox(int index)
{
    Q_UNUSED(index)
    applyVerticalRanges();
}

void Widget::setY2Box(int index)
{
    Q_UNUSED(index)
    applyVerticalRanges();
}

void Widget::applyVerticalRanges()
{
    // Both axes are set from their boxes, whichever box changed.
    applyPreset(plot->yAxis2, currentRanges, currentRangeBox->currentIndex());
    applyPreset(plot->yAxis, voltageRanges, voltageRangeBox->currentIndex());
}

// The picture of the chosen circuit with the supply key closed or open; no
// circuit shows none.
void Widget::showPicture(bool supplyOnPicture)
{
    // File name example: circuit 2 with the key closed loads circ2_1.png.
    if (circuit >= CircuitModel::Capacitor && circuit <= CircuitModel::Oscillating)
        pictureLabel->setPixmap(loadPluginPicture(
            QStringLiteral("circ%1_%2.png").arg(circuit).arg(supplyOnPicture ? 1 : 0), pictureLabel->size()));
    else
        pictureLabel->setPixmap(QPixmap());
}

void Widget::clearRecord()
{
    // All three graphs are emptied, graph 2 too, though only the coil circuit fills it.
    for (int i = 0; i < 3; ++i)
        plot->graph(i)->data()->clear();
    table->reset();
}

void Widget::keyPressEvent(QKeyEvent* event)
{
    closeOnEscape(*this, *event);
}

void Widget::closeEvent(QCloseEvent* event)
{
    refuseClose(*event);
}
