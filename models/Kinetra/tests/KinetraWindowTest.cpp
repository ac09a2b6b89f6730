// The window's controls, the choice of a system and the run, on the real
// plug-in.
#include "KinetraTestWindow.h"

#include "ModelInspection.h"

#include <QKeyEvent>

#include <cstdint>
#include <string>

namespace {

class KinetraWindow : public KinetraTestWindow {
protected:
    QStringList parameterTexts()
    {
        return {label("paramLabel1").text(), label("paramLabel2").text(), label("paramLabel3").text(),
                label("paramLabel4").text()};
    }
    QVector<int> sliderValues()
    {
        return {slider("paramSlider1").value(), slider("paramSlider2").value(), slider("paramSlider3").value(),
                slider("paramSlider4").value()};
    }
    QCPRange range(QCPAxis* axis) { return axis->range(); }
};

void expectRange(const QCPRange& range, double lower, double upper)
{
    EXPECT_NEAR(range.lower, lower, 1e-9);
    EXPECT_NEAR(range.upper, upper, 1e-9);
}

TEST_F(KinetraWindow, StartsWithoutASystem)
{
    char16_t title[256] = {};
    std::int32_t size = 0;
    EXPECT_EQ(plugin.getName(title, &size), 0);
    EXPECT_EQ(std::u16string(title), u"Динамика");
    EXPECT_EQ(size, 18);
    EXPECT_EQ(window->windowTitle(), "Квантикон - Динамика");
    EXPECT_EQ(
        ownSlotSignatures(*window),
        QStringList({"setPlotScale(int)", "massChanged()", "initSliders(int)", "reset()", "replot()",
                     "SetNewTimeResolution(int)", "getSliders()", "startStopTimer()", "setNewCircuit(int,bool,bool)",
                     "setNewCircuit(int,bool)", "setNewCircuit(int)", "copyToClipboard()"}));
    EXPECT_EQ(comboItems(box("systemBox")),
              QStringList({"<Выберите систему>", "Маятник Максвелла", "Система с блоком"}));
    EXPECT_EQ(comboItems(box("timeWindowBox")), QStringList({"1 с", "5 с", "10 с"}));
    EXPECT_EQ(box("timeWindowBox").currentIndex(), 1);
    EXPECT_EQ(box("timeWindowBox").maximumWidth(), 60);
    EXPECT_EQ(scene().width(), 250);

    EXPECT_EQ(parameterTexts(), QStringList({"Параметр 1 = 0.500000 ед.", "Параметр 2 = 40.000000 ед.",
                                             "Параметр 3 = 0.750000 ед.", "Параметр 4 = 0.500000 ед."}));
    for (const char* name : {"paramSlider1", "paramSlider2", "paramSlider3", "paramSlider4"})
        EXPECT_FALSE(slider(name).isEnabled()) << name;
    EXPECT_FALSE(button("runButton").isEnabled());
    EXPECT_EQ(button("runButton").text(), "Запустить");
    EXPECT_EQ(label("timeCaption").text(), "Ход времени:");
    EXPECT_EQ(label("systemCaption").text(), "Механическая система:");

    tick(3);
    expectRange(range(plot().xAxis), 0, 50);
    expectRange(range(plot().yAxis), -0.125, 2.325);
    expectRange(range(plot().yAxis2), -41.3, 61.3);
    EXPECT_EQ(plot().xAxis->label(), "Время, с");
    EXPECT_EQ(plot().yAxis->label(), "Координата, м");
    EXPECT_EQ(plot().yAxis2->label(), "Сила, Н");
    EXPECT_EQ(plot().graph(0)->dataCount(), 0);
    EXPECT_EQ(label("infoLabel").text(), "Координаты курсора:\tx = 0.00 м,\tP = 0.00 Н,\tt = 0.00 с");
    EXPECT_EQ(copiedTable(), "");

    // Escape neither closes nor hides the window.
    pressKey(*window, Qt::Key_Escape);
    tick();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(KinetraWindow, EachSystemSetsItsSlidersLabelsGraphsAndAxes)
{
    struct Case {
        int system;
        QVector<int> presets;
        QStringList texts;
        QStringList graphNames;
        bool secondGraph;
        double left[2], right[2];
        bool fourthSlider;
        QString header;
    };
    const Case cases[] = {
        {Pendulum,
         {950, 1250, 250, 250},
         {"Диаметр оси = 0.038 м", "Диаметр диска = 0.150 м", "Плотность = 1950.000 кг/м^3", " "},
         {"Координата оси маятника", " ", "Сила натяжения нити P"},
         false,
         {-0.75, 0.125},
         {-5.75, 205.525},
         false,
         "t, мс\tx, м\tP, Н\n"},
        {Pulley,
         {250, 20000, 750, 500},
         {"Коэффициент упругости нити = 250.000 Н/м", "Коэффициент затухания = 2.000 ед.", "Масса 1 = 0.750 кг",
          "Масса 2 = 0.500 кг"},
         {"Координата левого груза", "Координата правого груза", "Вес блока с грузами P"},
         true,
         {-2.5, 3.25},
         {-55, 125},
         true,
         "t, мс\tx1, м\tx2, м\tP, Н\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        chooseItem(box("systemBox"), c.system);
        EXPECT_EQ(sliderValues(), c.presets);
        EXPECT_EQ(parameterTexts(), c.texts);
        for (int g = 0; g < 3; ++g)
            EXPECT_EQ(plot().graph(g)->name(), c.graphNames[g]);
        EXPECT_EQ(plot().graph(1)->visible(), c.secondGraph);
        expectRange(range(plot().xAxis), -0.5, 4.5);
        expectRange(range(plot().yAxis), c.left[0], c.left[1]);
        expectRange(range(plot().yAxis2), c.right[0], c.right[1]);
        EXPECT_TRUE(slider("paramSlider1").isEnabled());
        EXPECT_TRUE(slider("paramSlider3").isEnabled());
        EXPECT_EQ(slider("paramSlider4").isEnabled(), c.fourthSlider);
        EXPECT_TRUE(button("runButton").isEnabled());
        EXPECT_EQ(copiedTable(), c.header);  // the history comes with the next tick
        tick();
        EXPECT_EQ(rows(copiedTable()).size(), 100);
    }

    // Back to no system: the choice keeps graphs, table and model.
    chooseItem(box("systemBox"), NoSystem);
    EXPECT_FALSE(button("runButton").isEnabled());
    EXPECT_FALSE(slider("paramSlider1").isEnabled());
    EXPECT_EQ(rows(copiedTable()).size(), 100);
    EXPECT_EQ(plot().graph(1)->dataCount(), 100);
    EXPECT_EQ(parameterTexts()[0], "Параметр 1 = 0.250000 ед.");
}

TEST_F(KinetraWindow, ResettingMidRunAndSwitchingSystemsEndAsAFreshChoice)
{
    // What a first choice of each system records in its first ticks.
    choose(Pendulum);
    run(2);
    const QString pendulum = copiedTable();
    choose(Pulley);
    run(2);
    const QString pulley = copiedTable();
    ASSERT_EQ(rows(pendulum).size(), 108);
    ASSERT_EQ(rows(pulley).size(), 102);

    // Every switch resets through the sliders' nested signals, running or not.
    for (int round = 0; round < 2; ++round) {
        click(button("runButton"));
        tick(3);
        choose(Pendulum);
        EXPECT_EQ(button("runButton").text(), "Запустить");
        run(2);
        EXPECT_EQ(copiedTable(), pendulum);
        click(button("runButton"));
        tick(2);
        choose(Pulley);
        run(2);
        EXPECT_EQ(copiedTable(), pulley);
    }

    // "Сброс" mid-run, and a slider moved to a value and back while stopped.
    click(button("runButton"));
    tick(4);
    click(button("resetButton"));
    EXPECT_EQ(button("runButton").text(), "Запустить");
    tick();
    run(2);
    EXPECT_EQ(copiedTable(), pulley);
    moveSlider(slider("paramSlider3"), 900);
    moveSlider(slider("paramSlider3"), 750);
    tick();
    run(2);
    EXPECT_EQ(copiedTable(), pulley);
}

TEST_F(KinetraWindow, AxleIsNeverThickerThanTheDisc)
{
    choose(Pendulum);
    moveSlider(slider("paramSlider2"), 416);
    moveSlider(slider("paramSlider1"), 2000);
    EXPECT_EQ(slider("paramSlider1").value(), 1248);
    EXPECT_EQ(label("paramLabel1").text(), "Диаметр оси = 0.050 м");
    EXPECT_EQ(label("paramLabel2").text(), "Диаметр диска = 0.050 м");

    // Narrowing the disc under the axle pulls the axle down with it.
    moveSlider(slider("paramSlider2"), 1000);
    moveSlider(slider("paramSlider1"), 1800);
    moveSlider(slider("paramSlider2"), 500);
    EXPECT_EQ(slider("paramSlider1").value(), 1500);

    // The model resets with the tied values: the history's tension is m·g of
    // a solid steel-and-disc cylinder pair of equal radii (0.03 m).
    tick();
    const double r = 0.03, m = static_cast<float>(7800 * 3.14159265 * r * r * 0.1);
    const QString firstRow = rows(copiedTable()).first();
    EXPECT_EQ(firstRow, "-500000,0000\t0,0000\t" + QString::number(m * 9.80665, 'f', 4).replace('.', ','));
}

TEST_F(KinetraWindow, SlidersResetAStoppedRunButActLiveWhileRunning)
{
    choose(Pulley);
    click(button("runButton"));
    EXPECT_EQ(button("runButton").text(), "Остановить");
    tick(3);
    moveSlider(slider("paramSlider4"), 900);  // live: no reset
    tick(2);
    EXPECT_EQ(button("runButton").text(), "Остановить");
    EXPECT_EQ(label("paramLabel4").text(), "Масса 2 = 0.900 кг");
    click(button("runButton"));
    const int rowsSoFar = rows(copiedTable()).size();
    EXPECT_GE(rowsSoFar, 105);
    EXPECT_GT(plot().graph(0)->dataCount(), 100 + 4 * 4);

    // Stopped, the run goes on from where it stood.
    click(button("runButton"));
    tick(2);
    click(button("runButton"));
    EXPECT_GE(rows(copiedTable()).size(), rowsSoFar + 2);

    // Stopped, a slider resets: the header and, at the next tick, a history.
    moveSlider(slider("paramSlider1"), 300);
    EXPECT_EQ(plot().graph(0)->dataCount(), 0);
    EXPECT_EQ(copiedTable(), "t, мс\tx1, м\tx2, м\tP, Н\n");
    tick();
    EXPECT_EQ(rows(copiedTable()).size(), 100);
    EXPECT_EQ(label("paramLabel1").text(), "Коэффициент упругости нити = 300.000 Н/м");
}

TEST_F(KinetraWindow, PulleyThroughNoSystemAndBackKeepsItsState)
{
    choose(Pulley);
    run(5);
    const double time = plot().graph(0)->data()->constEnd()[-1].key;
    pick(NoSystem);
    pick(Pulley);
    tick(2);
    // Graphs cleared, header rewritten, no history: the state is the stopped run's.
    EXPECT_EQ(plot().graph(0)->dataCount(), 0);
    EXPECT_EQ(copiedTable(), "t, мс\tx1, м\tx2, м\tP, Н\n");
    run(1);
    ASSERT_EQ(plot().graph(0)->dataCount(), 4);
    EXPECT_GT(plot().graph(0)->data()->constBegin()->key, time);
    EXPECT_NEAR(plot().graph(0)->data()->constBegin()->key, time + 2e-6, 1e-9);  // the next substeps
    // The next reset brings the history back.
    click(button("resetButton"));
    tick();
    EXPECT_EQ(rows(copiedTable()).size(), 100);
}

TEST_F(KinetraWindow, TimeAxisFollowsTheRun)
{
    chooseItem(box("timeWindowBox"), 0);
    choose(Pendulum);
    click(button("resetButton"));
    expectRange(range(plot().xAxis), -0.1, 0.9);  // the history from -0.5 s lies partly outside
    tick();
    click(button("runButton"));
    ASSERT_TRUE(pumpUntil([&] { return plot().graph(0)->data()->constEnd()[-1].key > 1.0; }, 20000));
    tick();
    click(button("runButton"));
    const double t = plot().graph(0)->data()->constEnd()[-1].key + 1e-6;  // the tick's last substep
    expectRange(range(plot().xAxis), t - 0.9, t + 0.1);

    // A new window at a later time shows the last part of the run.
    chooseItem(box("timeWindowBox"), 2);
    EXPECT_NEAR(range(plot().xAxis).lower, -1, 1e-9);  // t is still below 8 s
    chooseItem(box("timeWindowBox"), 0);
    expectRange(range(plot().xAxis), t - 0.9, t + 0.1);

    // Dragged so that the time comes near its upper end, the axis follows
    // before the window's time has passed.
    chooseItem(box("timeWindowBox"), 2);
    plot().xAxis->setRange(t - 8.5, t + 0.5);
    click(button("runButton"));
    tick(2);
    click(button("runButton"));
    const double later = plot().graph(0)->data()->constEnd()[-1].key + 1e-6;
    expectRange(range(plot().xAxis), later - 9, later + 1);
}

}  // namespace
