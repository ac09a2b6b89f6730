// The model window through the real plug-in: start state, circuit choice,
// time scales, vertical ranges, the run cycle and the pictures.
#include "VoltixTestWindow.h"

#include "ModelInspection.h"

#include <QTemporaryDir>

#include <cmath>

namespace {

// Model time of one step, in seconds. The tests expect each tick to add steps * dt of model time:
// 200000 steps in real time make 0.02 s, and 5 steps at 1/10000 make 5e-7 s.
constexpr double dt = 1e-7;

// Both ends are checked to 1e-12. The axis label goes into the failure message, so a failure names
// the axis.
void expectRange(const QCPAxis* axis, double lower, double upper)
{
    EXPECT_NEAR(axis->range().lower, lower, 1e-12) << axis->label().toStdString();
    EXPECT_NEAR(axis->range().upper, upper, 1e-12) << axis->label().toStdString();
}

// Collects the names of the legend's plottable items in legend order and skips any other kind of
// item. A graph the plot holds but the legend does not list is therefore absent here.
QStringList legendNames(const QCustomPlot& plot)
{
    QStringList names;
    for (int i = 0; i < plot.legend->itemCount(); ++i)
        if (auto* item = qobject_cast<QCPPlottableLegendItem*>(plot.legend->item(i)))
            names << item->plottable()->name();
    return names;
}

using VoltixWindow = VoltixTestWindow;

TEST_F(VoltixWindow, TitleIsListedWithItsByteCount)
{
    // The title is compared as UTF-16 text. getName fills the zeroed buffer and reports the length
    // in size; a return of 0 is required before that length is checked.
    EXPECT_EQ(plugin.title(), u"Электродинамика");
    unsigned char buffer[512] = {};
    std::int32_t size = 0;
    ASSERT_EQ(plugin.getName(buffer, &size), 0);
    EXPECT_EQ(size, 32);
}

TEST_F(VoltixWindow, StartsWithNoCircuitSupplyOffStoppedAndThePresets)
{
    // One tick first, so the state below is read after the event loop has run once.
    tick();
    EXPECT_EQ(window->windowTitle(), "Квантикон - Переходные Процессы");
    EXPECT_EQ(comboItems(box("circuitBox")),
              QStringList({"<Выберите цепь>", "Конденсатор", "Индуктивность", "Колебательный контур"}));
    EXPECT_EQ(comboItems(box("timeScaleBox")), QStringList({"Реальное время", "1/200", "1/1000", "1/10000"}));
    EXPECT_EQ(comboItems(box("voltageRangeBox")),
              QStringList({"диапазон 5 вольт", "диапазон 12 вольт", "диапазон 24 вольт"}));
    EXPECT_EQ(comboItems(box("currentRangeBox")), QStringList({"диапазон 100 мА", "диапазон 200 мА", "диапазон 1 А"}));
    // Circuit and time scale start at their first items and both ranges at their middle items,
    // matching the ±12.1 V and ±0.25 A axes checked below.
    EXPECT_EQ(box("circuitBox").currentIndex(), 0);
    EXPECT_EQ(box("timeScaleBox").currentIndex(), 0);
    EXPECT_EQ(box("voltageRangeBox").currentIndex(), 1);
    EXPECT_EQ(box("currentRangeBox").currentIndex(), 1);

    // Raw slider range, start value and the caption it gives. Each caption is the raw value over
    // 100: 700 gives 7 V, 900 gives 9 uF, 500 gives 5 mH and 5000 gives 50.0 Ohm.
    const struct {
        const char* name;
        int minimum, maximum, value;
        const char *label, *caption;
    } sliders[] = {
        {"voltageSlider", 0, 1000, 700, "voltageLabel", "Напряжение V = 7 В"},
        {"capacitanceSlider", 20, 2000, 900, "capacitanceLabel", "Емкость C = 9 мкФ"},
        {"inductanceSlider", 10, 1000, 500, "inductanceLabel", "Индуктивность L = 5 мГн"},
        {"resistanceSlider", 100, 10000, 5000, "resistanceLabel", "Сопротивление R = 50.0 Ом"},
    };
    for (const auto& s : sliders) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(slider(s.name).minimum(), s.minimum);
        EXPECT_EQ(slider(s.name).maximum(), s.maximum);
        EXPECT_EQ(slider(s.name).value(), s.value);
        // With no circuit chosen, every slider is disabled.
        EXPECT_FALSE(slider(s.name).isEnabled());
        EXPECT_EQ(label(s.label).text(), s.caption);
    }

    EXPECT_EQ(button("supplyButton").text(), "Включить");
    EXPECT_FALSE(button("supplyButton").isEnabled());
    EXPECT_EQ(button("runButton").text(), "Запустить");
    EXPECT_FALSE(button("runButton").isEnabled());
    EXPECT_EQ(button("copyButton").text(), "Скопировать");
    // Copy is the only button enabled before a circuit is chosen. The clipboard test then expects
    // the header alone.
    EXPECT_TRUE(button("copyButton").isEnabled());
    EXPECT_EQ(label("infoLabel").text(), "Кликните по графику для получения координат точки");
    EXPECT_EQ(label("supplyCaption").text(), "Подача напряжения:");
    EXPECT_EQ(label("timeCaption").text(), "Ход времени:");
    EXPECT_EQ(label("circuitCaption").text(), "Выберите эл. цепь:");

    // The time axis starts as the real-time window around t = 0, reaching 4.5 s back and 0.5 s
    // ahead.
    expectRange(plot->xAxis, -4.5, 0.5);
    expectRange(plot->yAxis, -12.1, 12.1);
    expectRange(plot->yAxis2, -0.25, 0.25);
    EXPECT_TRUE(plot->yAxis2->visible());
    EXPECT_EQ(plot->xAxis->label(), "Время, с");
    EXPECT_EQ(plot->yAxis->label(), "Напряжение, В");
    EXPECT_EQ(plot->yAxis2->label(), "Ток, А");
    EXPECT_EQ(legendNames(*plot), QStringList({"Напряжение", "Ток"}));
    // The plot holds three graphs while the legend lists two. The third graph, the voltage on R2,
    // is listed only for the coil circuit below.
    ASSERT_EQ(plot->graphCount(), 3);
    for (int g = 0; g < 3; ++g)
        EXPECT_TRUE(plot->graph(g)->data()->isEmpty());
    EXPECT_EQ(plot->graph(2)->name(), "Напряжение на R2");
    // Only the vertical axes follow a drag or the wheel while no run is kept.
    EXPECT_EQ(plot->axisRect()->rangeDragAxes(Qt::Horizontal), QList<QCPAxis*>());
    // No horizontal axis is listed, so dragging moves only the two vertical axes.
    EXPECT_EQ(plot->axisRect()->rangeDragAxes(Qt::Vertical), QList<QCPAxis*>({plot->yAxis, plot->yAxis2}));

    QLabel& picture = label("pictureLabel");
    // Both the label and its pixmap must be exactly 300 x 229.
    EXPECT_EQ(picture.size(), QSize(300, 229));
    ASSERT_FALSE(picture.pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(picture.pixmap(Qt::ReturnByValue).size(), QSize(300, 229));

    // Escape asks for a close that is refused.
    pressKey(*window, Qt::Key_Escape);
    // The tick lets the close request be handled before visibility is checked.
    tick();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(VoltixWindow, SlotsAreInTheirMetaObjectOrder)
{
    // Compared as a whole list, so both the order and the two setTurnOnOff overloads must match.
    const QStringList expected = {"replot()",         "getSliders()",       "setTurnOnOff(bool)", "setTurnOnOff()",
                                  "startStopTimer()", "setNewCircuit(int)", "copyToClipboard()",  "setXBox(int)",
                                  "setYBox(int)",     "setY2Box(int)"};
    EXPECT_EQ(ownSlotSignatures(*window), expected);
}

TEST_F(VoltixWindow, ChoosingACircuitEnablesItsControlsAndRenamesTheGraphs)
{
    // In the coil circuit, circuit 2, the capacitance slider reads as R2 and the resistance slider
    // as R1. At their start values, 900 gives R2 = 9.0 Ohm and 5000 gives R1 = 50.0 Ohm.
    const struct {
        int circuit;
        const char *voltageName, *currentName;
        QStringList legend;
        bool inductanceEnabled;
        const char *capacitanceCaption, *resistanceCaption;
    } cases[] = {
        {1,
         "Напряжение на C",
         "Ток в цепи",
         {"Напряжение на C", "Ток в цепи"},
         false,
         "Емкость C = 9 мкФ",
         "Сопротивление R = 50.0 Ом"},
        {2,
         "Напряжение на L",
         "Ток через L",
         {"Напряжение на L", "Ток через L", "Напряжение на R2"},
         true,
         "Сопротивление R2 = 9.0 Ом",
         "Сопротивление R1 = 50.0 Ом"},
        {3,
         "Напряжение на С",
         "Ток в цепи",
         {"Напряжение на С", "Ток в цепи"},
         true,
         "Емкость C = 9 мкФ",
         "Сопротивление R = 50.0 Ом"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.circuit);
        chooseItem(box("circuitBox"), c.circuit);
        tick();
        // Every circuit choice resets the time axis to 0..5 s, restores the vertical presets and
        // leaves all three graphs empty.
        expectRange(plot->xAxis, 0, 5);
        expectRange(plot->yAxis, -12.1, 12.1);
        expectRange(plot->yAxis2, -0.25, 0.25);
        EXPECT_EQ(plot->graph(0)->name(), c.voltageName);
        EXPECT_EQ(plot->graph(1)->name(), c.currentName);
        EXPECT_EQ(legendNames(*plot), c.legend);
        EXPECT_TRUE(slider("voltageSlider").isEnabled());
        EXPECT_TRUE(slider("capacitanceSlider").isEnabled());
        EXPECT_EQ(slider("inductanceSlider").isEnabled(), c.inductanceEnabled);
        EXPECT_TRUE(slider("resistanceSlider").isEnabled());
        EXPECT_TRUE(button("supplyButton").isEnabled());
        EXPECT_TRUE(button("runButton").isEnabled());
        EXPECT_EQ(label("capacitanceLabel").text(), c.capacitanceCaption);
        EXPECT_EQ(label("resistanceLabel").text(), c.resistanceCaption);
        // Graph 2 is checked as well: it must be empty even where the legend leaves it out.
        for (int g = 0; g < 3; ++g)
            EXPECT_TRUE(plot->graph(g)->data()->isEmpty());
    }

    // The coil circuit reads the capacitance slider as R2, with one decimal.
    chooseItem(box("circuitBox"), 2);
    // 1234 over 100 is 12.34, shown with one decimal as R2 = 12.3 Ohm. 105 becomes 1.05, shown as
    // 1.1.
    moveSlider(slider("capacitanceSlider"), 1234);
    EXPECT_EQ(label("capacitanceLabel").text(), "Сопротивление R2 = 12.3 Ом");
    moveSlider(slider("resistanceSlider"), 105);
    EXPECT_EQ(label("resistanceLabel").text(), "Сопротивление R1 = 1.1 Ом");
    // Raw slider values survive a circuit change: the same 1234 now reads as 12.34 uF.
    chooseItem(box("circuitBox"), 1);
    EXPECT_EQ(label("capacitanceLabel").text(), "Емкость C = 12.34 мкФ");
    EXPECT_EQ(label("resistanceLabel").text(), "Сопротивление R = 1.1 Ом");

    // Back to no circuit: everything disabled, names and time axis kept.
    plot->xAxis->setRange(1, 2);
    chooseItem(box("circuitBox"), 0);
    tick();
    for (const char* name : {"voltageSlider", "capacitanceSlider", "inductanceSlider", "resistanceSlider"})
        EXPECT_FALSE(slider(name).isEnabled()) << name;
    EXPECT_FALSE(button("supplyButton").isEnabled());
    EXPECT_FALSE(button("runButton").isEnabled());
    EXPECT_EQ(legendNames(*plot), QStringList({"Напряжение на C", "Ток в цепи"}));
    expectRange(plot->xAxis, 1, 2);
}

TEST_F(VoltixWindow, SupplyKeyTogglesAndThePictureFollows)
{
    // The coil circuit starts with the supply off. Its picture is compared as an image before and
    // after each toggle.
    chooseItem(box("circuitBox"), 2);
    QLabel& picture = label("pictureLabel");
    const QImage open = picture.pixmap(Qt::ReturnByValue).toImage();
    ASSERT_FALSE(open.isNull());
    click(button("supplyButton"));
    EXPECT_EQ(button("supplyButton").text(), "Отключить");
    const QImage closed = picture.pixmap(Qt::ReturnByValue).toImage();
    ASSERT_FALSE(closed.isNull());
    EXPECT_NE(open, closed);
    click(button("supplyButton"));
    EXPECT_EQ(button("supplyButton").text(), "Включить");
    EXPECT_EQ(picture.pixmap(Qt::ReturnByValue).toImage(), open);

    // A new circuit switches the supply off.
    click(button("supplyButton"));
    // Circuit 3 is entered with the supply off, so its picture must differ from the coil circuit's
    // supply-off picture.
    chooseItem(box("circuitBox"), 3);
    EXPECT_EQ(button("supplyButton").text(), "Включить");
    EXPECT_NE(picture.pixmap(Qt::ReturnByValue).toImage(), open);
}

TEST_F(VoltixWindow, MissingPictureFolderShowsNoPictureAndTheModelRuns)
{
    // The running plug-in is ended before it is started again in an empty folder, so no picture
    // file can be found. The fixture's start also finds the new plot.
    plugin.done();
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    start(empty.path());
    QLabel& picture = label("pictureLabel");
    EXPECT_TRUE(picture.pixmap(Qt::ReturnByValue).isNull());
    // The model must still run at 1/10000 without pictures.
    runCircuit(1, 3);
    EXPECT_TRUE(picture.pixmap(Qt::ReturnByValue).isNull());
    tick(2);
    EXPECT_GE(points(0).size(), 2u);
}

// Each scale: the model time a tick adds and the time window around it.
TEST_F(VoltixWindow, TimeScalesSetTheStepsPerTickAndTheTimeWindow)
{
    // Steps per tick and the time window at each scale. The window always spans ten times the
    // ahead part, with 90% behind the last point: 4.5 + 0.5 s, down to 0.00045 + 0.00005 s.
    const struct {
        int index;
        int steps;
        double back, ahead;
    } scales[] = {{0, 200000, 4.5, 0.5}, {1, 250, 0.0225, 0.0025}, {2, 50, 0.0045, 0.0005}, {3, 5, 0.00045, 0.00005}};
    for (const auto& s : scales) {
        SCOPED_TRACE(s.index);
        runCircuit(3, s.index);
        tick(3);
        const auto p = points(0);
        ASSERT_GE(p.size(), 3u);
        // The first point already lies one tick into the run, not at t = 0. The tolerance is
        // relative: 1e-9 of the step.
        EXPECT_NEAR(p[0].key, s.steps * dt, 1e-9 * s.steps * dt);
        EXPECT_NEAR(p[2].key - p[1].key, s.steps * dt, 1e-9 * s.steps * dt);
        const double t = p.back().key;
        // The window follows the last point.
        expectRange(plot->xAxis, t - s.back, t + s.ahead);
        // The stop lets the next runCircuit start a fresh run.
        click(button("runButton"));
    }

    // A change during a run takes effect at the next tick.
    runCircuit(1, 3);
    tick(2);
    // The scale changes in the middle of a run at 1/10000.
    chooseItem(box("timeScaleBox"), 1);
    const std::size_t before = points(0).size();
    tick();
    const auto p = points(0);
    ASSERT_GT(p.size(), before);
    // The first point after the change lies 250 * dt = 2.5e-5 s after the previous one, and the
    // window switches to the 1/200 sizes.
    EXPECT_NEAR(p[before].key - p[before - 1].key, 250 * dt, 1e-12);
    expectRange(plot->xAxis, p.back().key - 0.0225, p.back().key + 0.0025);
}

// Either combo sets both vertical axes to their presets.
TEST_F(VoltixWindow, VerticalRangeCombosRestoreBothAxesToTheirPresets)
{
    // Axis bounds for each combo index. Each voltage bound sits 0.1 V above the range's nominal
    // voltage.
    const double voltage[] = {5.1, 12.1, 24.1};
    const double current[] = {0.125, 0.25, 1.25};
    for (int v = 0; v < 3; ++v)
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << v << ", " << i);
            chooseItem(box("voltageRangeBox"), v);
            chooseItem(box("currentRangeBox"), i);
            tick();
            expectRange(plot->yAxis, -voltage[v], voltage[v]);
            expectRange(plot->yAxis2, -current[i], current[i]);
        }

    // A wheel zoom of both vertical axes, then a change of the voltage
    // range: the current axis returns to its preset too.
    const QPoint centre = plot->axisRect()->rect().center();
    wheelOnPlot(*plot, centre, 240);
    // The wheel at the centre must shrink the current axis below its 2.5 A span; 1.25 A is the
    // last preset left by the loop.
    EXPECT_LT(plot->yAxis2->range().size(), 2 * 1.25 - 1e-6);
    // Only the voltage combo changes. The current axis still snaps back to ±1.25 A, the preset of
    // its unchanged index 2.
    chooseItem(box("voltageRangeBox"), 1);
    tick();
    expectRange(plot->yAxis, -12.1, 12.1);
    expectRange(plot->yAxis2, -1.25, 1.25);
}

TEST_F(VoltixWindow, StopKeepsTheRecordAndTheNextStartBeginsAtRest)
{
    runCircuit(1, 3);
    tick(3);
    // While running, the button reads as stop. Stopping also switches the supply off.
    EXPECT_EQ(button("runButton").text(), "Остановить");
    click(button("runButton"));
    EXPECT_EQ(button("runButton").text(), "Запустить");
    EXPECT_EQ(button("supplyButton").text(), "Включить");
    const std::size_t kept = points(0).size();
    EXPECT_GE(kept, 3u);
    // A stopped run gains no points from further ticks.
    tick(2);
    EXPECT_EQ(points(0).size(), kept);
    // The capacitor charged from the supply, so the kept voltage is above zero.
    EXPECT_GT(points(0).back().value, 0.0);

    // The stopped record can be dragged and zoomed in time as well.
    for (const auto& axes :
         {plot->axisRect()->rangeDragAxes(Qt::Horizontal), plot->axisRect()->rangeZoomAxes(Qt::Horizontal)})
        EXPECT_EQ(axes, QList<QCPAxis*>({plot->xAxis}));
    for (const auto& axes :
         {plot->axisRect()->rangeDragAxes(Qt::Vertical), plot->axisRect()->rangeZoomAxes(Qt::Vertical)})
        EXPECT_EQ(axes, QList<QCPAxis*>({plot->yAxis, plot->yAxis2}));
    // With horizontal zoom now enabled, a negative wheel step widens the time range.
    const QCPRange before = plot->xAxis->range();
    const QPoint centre = plot->axisRect()->rect().center();
    wheelOnPlot(*plot, centre, -240);
    EXPECT_GT(plot->xAxis->range().size(), before.size());

    // Supply off at the second start: the circuit stays at rest from t = 0.
    click(button("runButton"));
    // Restarting keeps scale 1/10000, so the first point is at 5 * dt. With the supply off, the
    // voltage stays exactly 0, and while running, time drag and zoom are disabled again.
    tick(2);
    const auto p = points(0);
    ASSERT_GE(p.size(), 2u);
    EXPECT_NEAR(p[0].key, 5 * dt, 1e-15);
    EXPECT_EQ(p.back().value, 0.0);
    EXPECT_EQ(plot->axisRect()->rangeDragAxes(Qt::Horizontal), QList<QCPAxis*>());
    EXPECT_EQ(plot->axisRect()->rangeZoomAxes(Qt::Horizontal), QList<QCPAxis*>());
}

}  // namespace
