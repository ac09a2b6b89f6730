// The model window through the real plug-in: its start state, what each
// system choice sets, the clamping of the sliders and the labels.
#include "MotivaWindow.h"

#include "ModelInspection.h"

namespace {

// Compares both ends of the axis range to within 1e-12, so values computed in double precision
// pass, and names the axis by its label in any failure message.
void expectRange(const QCPAxis* axis, double lower, double upper)
{
    EXPECT_NEAR(axis->range().lower, lower, 1e-12) << axis->label().toStdString();
    EXPECT_NEAR(axis->range().upper, upper, 1e-12) << axis->label().toStdString();
}

// The expected 42 bytes match the 20-character title plus one terminator at 2 bytes each: 21 × 2.
TEST_F(MotivaWindow, TitleIsListedWithItsByteCount)
{
    EXPECT_EQ(plugin.title(), u"Механические явления");
    unsigned char buffer[512] = {};
    std::int32_t size = 0;
    ASSERT_EQ(plugin.getName(buffer, &size), 0);
    EXPECT_EQ(size, 42);
}

TEST_F(MotivaWindow, StartsWithNoSystemAndEverythingButResetAndCopyDisabled)
{
    tick();
    EXPECT_EQ(window->windowTitle(), "Квантикон - Механические явления");
    EXPECT_EQ(comboItems(box("systemBox")),
              QStringList({"<Выберите систему>", "Лодка", "Бросок", "Сложение колебаний"}));
    EXPECT_EQ(box("systemBox").currentIndex(), 0);
    // The window must declare exactly these slots in this order; step() in the fixture calls
    // replot() by name, so renaming that slot breaks every stepping test.
    EXPECT_EQ(ownSlotSignatures(*window), QStringList({"drop()", "replot()", "getSliders()", "startStopTimer()",
                                                       "setNewCircuit(int)", "copyToClipboard()"}));

    // Each row gives the minimum, maximum and start value of one slider; the angle slider 2 counts
    // thousandths of a radian, so ±3142 is about ±π.
    const int ranges[5][3] = {{0, 1000, 500}, {0, 1000, 500}, {-3142, 3142, 0}, {0, 1000, 500}, {0, 1000, 500}};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(param(k).minimum(), ranges[k][0]);
        EXPECT_EQ(param(k).maximum(), ranges[k][1]);
        EXPECT_EQ(param(k).value(), ranges[k][2]);
        EXPECT_FALSE(param(k).isEnabled());
    }
    // With no system, sliders 0, 3 and 4 carry a single space as their label, and sliders 1 and 2
    // carry generic placeholders.
    EXPECT_EQ(paramLabel(0).text(), " ");
    EXPECT_EQ(paramLabel(1).text(), "Параметр1, ед");
    EXPECT_EQ(paramLabel(2).text(), "Параметр2, ед");
    EXPECT_EQ(paramLabel(3).text(), " ");
    EXPECT_EQ(paramLabel(4).text(), " ");

    EXPECT_EQ(checkBox("frictionBox").text(), "Трение");
    EXPECT_TRUE(checkBox("frictionBox").isVisible());
    EXPECT_FALSE(checkBox("frictionBox").isEnabled());
    EXPECT_FALSE(checkBox("frictionBox").isChecked());
    EXPECT_EQ(button("runButton").text(), "Запустить");
    EXPECT_FALSE(button("runButton").isEnabled());
    EXPECT_TRUE(button("resetButton").isEnabled());
    EXPECT_EQ(button("resetButton").text(), "Сброс");
    EXPECT_TRUE(button("copyButton").isEnabled());
    EXPECT_EQ(button("copyButton").text(), "Скопировать");
    EXPECT_EQ(label("timeCaption").text(), "Ход времени:");
    EXPECT_EQ(label("systemCaption").text(), "Механическая система:");
    EXPECT_EQ(label("forceLabel").text(), "");
    EXPECT_EQ(label("infoLabel").text(), "Координаты курсора:\tx, y = 0.0000 м,\tt = 0.0000 с");

    QCustomPlot& p = plot();
    expectRange(p.xAxis, 0, 25);
    expectRange(p.yAxis, -1, 1);
    EXPECT_EQ(p.xAxis->label(), "Время, с");
    EXPECT_EQ(p.yAxis->label(), "Координата, м");
    ASSERT_EQ(p.graphCount(), 2);
    EXPECT_EQ(p.graph(0)->name(), "x");
    EXPECT_EQ(p.graph(0)->pen().color(), QColor(0, 180, 40));
    EXPECT_EQ(p.graph(1)->name(), "y");
    EXPECT_EQ(p.graph(1)->pen().color(), QColor(180, 0, 40));
    EXPECT_TRUE(p.legend->visible());

    // The scene keeps the 400 by 300 size the scene tests also rely on, and an empty table copies
    // as its header line alone.
    EXPECT_EQ(scene().size(), QSize(400, 300));
    EXPECT_EQ(copiedTable(), "t, с\tx, м\ty, м\n");
}

TEST_F(MotivaWindow, EachSystemSetsItsAxesSlidersFrictionBoxAndHeader)
{
    // For each system: the plot's ranges, the symmetric limit of the angle slider, the lower limit
    // of sliders 3 and 4, the enabled sliders, the friction box, the axis labels and the copied
    // header. 1571 is π/2 and 3142 is π in thousandths of a radian.
    const struct {
        int system;
        double x0, x1, y0, y1;
        int angleLimit, sizeMinimum;
        bool enabled[5];
        bool frictionShown;
        const char *bottom, *left, *header;
    } systems[] = {
        {Boat,
         0,
         25,
         -5,
         55,
         1571,
         0,
         {false, true, true, true, false},
         false,
         "Время, с",
         "Координата, м",
         "t, с\tx, м\ty, м\n"},
        {Throw,
         0,
         3,
         -1.3,
         5.2,
         1571,
         50,
         {true, true, true, true, true},
         true,
         "Время, с",
         "Координата, м",
         "t, с\tx, м\ty, м\n"},
        {Oscillations,
         0,
         5,
         -1.5,
         1.5,
         3142,
         0,
         {true, true, true, true, true},
         false,
         "Время",
         "Координата",
         "t, ед\tx, ед\ty, ед\n"},
    };
    for (const auto& s : systems) {
        SCOPED_TRACE(s.system);
        choose(s.system);
        expectRange(plot().xAxis, s.x0, s.x1);
        expectRange(plot().yAxis, s.y0, s.y1);
        EXPECT_EQ(plot().xAxis->label(), s.bottom);
        EXPECT_EQ(plot().yAxis->label(), s.left);
        // The angle slider is symmetric about zero in every system.
        EXPECT_EQ(param(2).minimum(), -s.angleLimit);
        EXPECT_EQ(param(2).maximum(), s.angleLimit);
        // Only the throw raises the lower limit of sliders 3 and 4, to 50.
        for (int k : {3, 4}) {
            EXPECT_EQ(param(k).minimum(), s.sizeMinimum);
            EXPECT_EQ(param(k).maximum(), 1000);
        }
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(param(k).isEnabled(), s.enabled[k]) << k;
        EXPECT_EQ(checkBox("frictionBox").isVisible(), s.frictionShown);
        EXPECT_EQ(checkBox("frictionBox").isEnabled(), s.frictionShown);
        EXPECT_TRUE(button("runButton").isEnabled());
        // Only the oscillations switch the copied header to its unitless variant.
        EXPECT_EQ(copiedTable(), s.header);
    }

    // Back to no system: the last ranges and the friction box's visibility
    // stay, everything that runs is disabled, the header is in seconds.
    choose(NoSystem);
    // These are the oscillations' ranges, since that system was chosen last in the loop.
    expectRange(plot().xAxis, 0, 5);
    expectRange(plot().yAxis, -1.5, 1.5);
    EXPECT_EQ(param(2).maximum(), 3142);
    EXPECT_FALSE(checkBox("frictionBox").isVisible());
    EXPECT_FALSE(checkBox("frictionBox").isEnabled());
    EXPECT_FALSE(button("runButton").isEnabled());
    for (int k = 0; k < 5; ++k)
        EXPECT_FALSE(param(k).isEnabled());
    EXPECT_EQ(copiedTable(), "t, с\tx, м\ty, м\n");
    // The labels of sliders 1 and 2 keep the oscillations' texts.
    EXPECT_EQ(paramLabel(0).text(), " ");
    EXPECT_EQ(paramLabel(1).text(), "Амплитуда Y = 0.500");
    EXPECT_EQ(paramLabel(2).text(), "Сдвиг фазы Y от X = 0.000 градусов");
}

TEST_F(MotivaWindow, LabelsDescribeTheSlidersOfEachSystem)
{
    // Worked conversions: in the boat, 700 gives 3.500 m/s and 250 gives 0.250 m/s. In the throw,
    // 300 gives 1.5 m, 700 gives 7.0 m/s, 260 gives 13 cm and 900 gives 4500 g. An angle of 524
    // thousandths of a radian gives 30.023 degrees.
    const struct {
        int system;
        int values[5];
        const char* labels[5];
    } cases[] = {
        {Boat,
         {300, 700, 524, 250, 900},
         {" ", "Скорость лодки = 3.500 м/с", "Угол к нормали берега = 30.023 градусов", "Скорость течения = 0.250 м/с",
          " "}},
        {Throw,
         {300, 700, -1000, 260, 900},
         {"Начальная высота = 1.500 м", "Начальная скорость = 7.000 м/с", "Угол к горизонту = -57.296 градусов",
          "Диаметр шара = 13 см", "Масса шара = 4500 г"}},
        {Oscillations,
         {300, 700, 3142, 250, 901},
         {"Амплитуда X = 0.300", "Амплитуда Y = 0.700", "Сдвиг фазы Y от X = 180.023 градусов", "Частота X = 0.250",
          "Частота Y = 0.901"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        choose(c.system);
        // In the boat, sliders 0 and 4 keep a single-space label whatever their values.
        setSliders({c.values[0], c.values[1], c.values[2], c.values[3], c.values[4]});
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(paramLabel(k).text(), c.labels[k]) << k;
    }
}

TEST_F(MotivaWindow, ChoosingASystemClampsTheAngleAndTheRangesWithoutResettingTheSliders)
{
    choose(Oscillations);
    moveSlider(param(2), 3000);
    EXPECT_EQ(param(2).value(), 3000);
    // Reset puts the angle back to 1571, that is π/2, which the label shows as 90.012 degrees; the
    // maximum stays at π.
    click(button("resetButton"));
    EXPECT_EQ(param(2).value(), 1571);
    EXPECT_EQ(param(2).maximum(), 3142);
    EXPECT_EQ(paramLabel(2).text(), "Сдвиг фазы Y от X = 90.012 градусов");

    // -2900 lies past the boat's limit of -1571, so choosing the boat clamps the slider there.
    moveSlider(param(2), -2900);
    choose(Boat);
    EXPECT_EQ(param(2).value(), -1571);

    // The throw keeps diameter and mass at 2.5 cm and 250 g at least.
    choose(Oscillations);
    setSliders({100, 200, 300, 10, 20});
    // Sliders 3 and 4 at 10 and 20 lie under the throw's minimum of 50 and are raised to it on the
    // switch; 50 on the mass slider reads 250 g.
    choose(Throw);
    EXPECT_EQ(param(3).value(), 50);
    EXPECT_EQ(param(4).value(), 50);
    EXPECT_EQ(paramLabel(4).text(), "Масса шара = 250 г");
    // A move below the minimum is held at 50 as well.
    moveSlider(param(3), 0);
    EXPECT_EQ(param(3).value(), 50);

    // No presets: the values carry over, and other systems take them as they are.
    choose(Oscillations);
    // Back in the oscillations the lower limit returns to 0, but slider 3 keeps the 50 the throw
    // left, read as a frequency of 0.050.
    EXPECT_EQ(param(3).minimum(), 0);
    EXPECT_EQ(param(3).value(), 50);
    EXPECT_EQ(param(0).value(), 100);
    EXPECT_EQ(param(1).value(), 200);
    EXPECT_EQ(param(2).value(), 300);
    EXPECT_EQ(paramLabel(3).text(), "Частота X = 0.050");

    // The friction tick survives system changes.
    choose(Throw);
    // The box is ticked while the throw shows it; the boat then hides it without clearing the
    // tick.
    click(checkBox("frictionBox"));
    choose(Boat);
    EXPECT_FALSE(checkBox("frictionBox").isVisible());
    choose(Throw);
    EXPECT_TRUE(checkBox("frictionBox").isVisible());
    EXPECT_TRUE(checkBox("frictionBox").isChecked());
}

TEST_F(MotivaWindow, EscapeHidesTheWindow)
{
    // The window is polled until it is hidden, rather than checked once right after the key.
    pressKey(*window, Qt::Key_Escape);
    EXPECT_TRUE(pumpUntil([&] { return !window->isVisible(); }));
    tick();  // the timer goes on
}

}  // namespace
