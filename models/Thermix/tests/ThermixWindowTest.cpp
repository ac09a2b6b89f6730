// The window's controls, its drive cycle through the buttons and the scene.
#include "ModelInspection.h"
#include "PixelColours.h"
#include "ThermixTestWindow.h"

namespace {

// Adds fast drive settings and a read of the piston's latest volume to the Thermix window fixture.
class ThermixWindow : public ThermixTestWindow {
protected:
    // Fast strokes: the whole cylinder length per second, turning at half of it.
    void fastDrive()
    {
        // Speed 1000 shows 7.8540 ml/s, the whole cylinder per second. Ratio 20 shows x2.0, so the
        // piston turns at 3.927 ml, half the cylinder.
        moveSlider(slider("speedSlider"), 1000);
        moveSlider(slider("ratioSlider"), 20);
    }
    // Copies the table anew on every call and returns the volume of its last row.
    double lastVolume() { return rows(copiedTable()).back().volume; }
};

TEST_F(ThermixWindow, StartsStoppedWithTheDriveOffAndTheCaptionsOfTheStartValues)
{
    EXPECT_EQ(plugin.title(), u"Сжатие и расширение газа");
    EXPECT_EQ(window->windowTitle(), "Квантикон - Газовые законы");
    EXPECT_EQ(window->minimumSize(), QSize(800, 600));
    // The window's own slots, in the order its meta-object lists them.
    EXPECT_EQ(ownSlotSignatures(*window),
              QStringList({"initPhysics()", "replot()", "getSliders()", "setTurnOnOff(bool)", "setTurnOnOff()",
                           "startStopTimer()", "setNewCircuit(int)", "copyToClipboard()"}));
    EXPECT_EQ(label("infoLabel").text(), "");
    EXPECT_EQ(button("driveButton").text(), "Включить");
    EXPECT_EQ(button("runButton").text(), "Запустить");
    EXPECT_EQ(button("copyButton").text(), "Скопировать таблицу");
    EXPECT_EQ(button("resetButton").text(), "Сброс");
    EXPECT_EQ(label("driveCaption").text(), "Движение поршня:");
    EXPECT_EQ(label("timeCaption").text(), "\tХод времени:");
    EXPECT_FALSE(checkBox("compressionOnlyBox").isChecked());
    EXPECT_EQ(checkBox("compressionOnlyBox").text(), "Только сжатие");
    EXPECT_EQ(comboItems(box("gasBox")),
              QStringList({"Одноатомный \t(Cv = 3/2 R)", "Двухатомный \t(Cv = 5/2 R)", "Многоатомный \t(Cv = 6/2 R)"}));
    // The diatomic gas is chosen at start.
    EXPECT_EQ(box("gasBox").currentIndex(), 1);
    // The captions follow the slider values, as the next test confirms. Conductivity shows value²
    // / 100, so 2500.00 means 500. Speed shows value × 7.854 / 1000, so 3.9270 also means 500.
    EXPECT_EQ(label("conductivityLabel").text(), "Теплопроводность стенок (2500.00 ед.)");
    EXPECT_EQ(label("speedLabel").text(), "Скорость движения поршня (3.9270 мл/с)");
    EXPECT_EQ(label("amountLabel").text(), "Количество газа (1.00 моль)");
    EXPECT_EQ(label("ratioLabel").text(), "Коэффициент сжатия, x5.0 раз");
    EXPECT_EQ(copiedTable(), header());
    // The header's "cек" starts with a Latin c, not a Cyrillic one.
    EXPECT_EQ(header().at(3), QChar('c'));  // the Latin letter
    for (QCustomPlot* plot : {&timePlot(), &pvPlot()}) {
        for (int g = 0; g < plot->graphCount(); ++g)
            EXPECT_TRUE(plot->graph(g)->data()->isEmpty());
    }

    // The cursors at zero in the first read-out.
    tick();
    // The read-out appears only after a tick, with both cursors still at zero.
    EXPECT_EQ(label("infoLabel").text(),
              "Левый курсор:\tT = 0.00 градусов К,\tP = 0 Па,\tt = 0.00 сек\t\t"
              "Правый курсор:\tP = 0 Па,\tV = 0.0000 мл\t");
    saveScreenshot("defaults");
}

TEST_F(ThermixWindow, AtItsSmallestSizeEveryControlIsShownWholeAndApart)
{
    window->resize(window->minimumSize());
    // The resize takes effect through the event loop, so the size is polled until it arrives.
    ASSERT_TRUE(pumpUntil([&] { return window->size() == QSize(800, 600); }));
    const QRect inside(QPoint(0, 0), window->size());
    std::vector<std::pair<const char*, QRect>> placed;
    for (const char* name :
         {"timePlot", "pvPlot", "infoLabel", "driveButton", "compressionOnlyBox", "runButton", "copyButton",
          "resetButton", "conductivitySlider", "speedSlider", "amountSlider", "ratioSlider", "gasBox", "scene"}) {
        QWidget& shown = control<QWidget>(name);
        // Each control's rectangle is taken in window coordinates so that controls with different
        // parents can be compared.
        const QRect area(shown.mapTo(window, QPoint(0, 0)), shown.size());
        EXPECT_TRUE(shown.isVisible()) << name;
        EXPECT_FALSE(area.isEmpty()) << name;
        EXPECT_TRUE(inside.contains(area)) << name;
        // Each control is checked only against the ones placed before it, so every pair is tested
        // once.
        for (const auto& [other, otherArea] : placed)
            EXPECT_FALSE(area.intersects(otherArea)) << name << " covers " << other;
        placed.emplace_back(name, area);
    }
}

TEST_F(ThermixWindow, SliderCaptionsFollowTheSliders)
{
    const struct {
        const char* slider;
        int value;
        const char* label;
        QString caption;
    } cases[] = {
        {"conductivitySlider", 0, "conductivityLabel", "Теплопроводность стенок (0.00 ед.)"},
        {"conductivitySlider", 1000, "conductivityLabel", "Теплопроводность стенок (10000.00 ед.)"},
        {"conductivitySlider", 30, "conductivityLabel", "Теплопроводность стенок (9.00 ед.)"},
        {"speedSlider", 10, "speedLabel", "Скорость движения поршня (0.0785 мл/с)"},
        {"speedSlider", 1000, "speedLabel", "Скорость движения поршня (7.8540 мл/с)"},
        {"amountSlider", 3000, "amountLabel", "Количество газа (3.00 моль)"},
        {"amountSlider", 10, "amountLabel", "Количество газа (0.01 моль)"},
        {"ratioSlider", 10, "ratioLabel", "Коэффициент сжатия, x1.0 раз"},
        {"ratioSlider", 200, "ratioLabel", "Коэффициент сжатия, x20.0 раз"},
    };
    for (const auto& c : cases) {
        moveSlider(slider(c.slider), c.value);
        EXPECT_EQ(label(c.label).text(), c.caption);
    }
}

TEST_F(ThermixWindow, ResetAmountAndGasStopTheRunAndClearTheRecord)
{
    // Each action must stop the run, switch the drive off and clear the table and the plots.
    const std::function<void()> actions[] = {
        [this] { click(button("resetButton")); },
        [this] { moveSlider(slider("amountSlider"), 2000); },
        [this] { chooseItem(box("gasBox"), 0); },
    };
    for (const auto& action : actions) {
        click(button("runButton"));
        click(button("driveButton"));
        advance(20);
        ASSERT_GE(rows(copiedTable()).size(), 20u);
        // Graph 2 of the pressure-volume plot holds the compression stroke.
        ASSERT_FALSE(pvPlot().graph(2)->data()->isEmpty());

        action();
        EXPECT_EQ(button("runButton").text(), "Запустить");
        EXPECT_EQ(button("driveButton").text(), "Включить");
        EXPECT_EQ(copiedTable(), header());
        EXPECT_TRUE(timePlot().graph(0)->data()->isEmpty());
        EXPECT_TRUE(pvPlot().graph(2)->data()->isEmpty());
        advance(3);
        // After the action the model is stopped, so ticks add no rows.
        EXPECT_EQ(copiedTable(), header());  // stopped: nothing added

        // The next run starts from the initial state.
        click(button("runButton"));
        advance(1);
        const auto first = rows(copiedTable());
        ASSERT_EQ(first.size(), 1u);
        EXPECT_NEAR(first[0].time, 0.01, 1e-9);
        EXPECT_NEAR(first[0].volume, 7.8540, 1e-9);
        EXPECT_EQ(first[0].temperature, 300.0);
        // Stops the run again so the next action starts from a stopped model.
        click(button("runButton"));
    }
    // The amount slider's pressure at rest: twice that of the default amount.
    EXPECT_NEAR(rows(copiedTable())[0].pressure, 2 * 99831.6093, 0.001);
    EXPECT_EQ(label("amountLabel").text(), "Количество газа (2.00 моль)");
}

TEST_F(ThermixWindow, ADriveCycleInTheRunningWindowEndsAtTheOuterEnd)
{
    fastDrive();
    click(button("driveButton"));
    EXPECT_EQ(button("driveButton").text(), "Отключить");
    tick(3);
    // While the model is stopped, a switched-on drive moves nothing.
    EXPECT_TRUE(pvPlot().graph(2)->data()->isEmpty());  // stopped: the piston waits

    click(button("runButton"));
    // The model now runs on its own timer, which is given up to 60 s of real time to finish the
    // cycle.
    ASSERT_TRUE(pumpUntil([&] { return button("driveButton").text() == "Включить"; }, 60000));
    const auto in = graphPoints(*pvPlot().graph(2));
    // Graph 3 holds the expansion stroke.
    const auto out = graphPoints(*pvPlot().graph(3));
    // Half a cylinder in (0.5 s) and back, at the default conductance along
    // the isotherm of 300 K.
    ASSERT_GE(in.size(), 45u);
    ASSERT_GE(out.size(), 45u);
    // (The points are those of whole ticks: 0.0785 ml apart.)
    EXPECT_NEAR(in.front().key, 3.93, 0.08);
    EXPECT_NEAR(in.back().key, 7.85, 0.08);
    EXPECT_NEAR(out.front().key, 3.93, 0.08);
    EXPECT_NEAR(out.back().key, 7.85, 0.08);
    for (const auto& p : in)
        EXPECT_NEAR(p.key * p.value, 7.854 * 99831.61, 7.854 * 99831.61 * 4e-3) << p.key;
    tick(3);
    EXPECT_NEAR(lastVolume(), 7.854, 1e-3);  // at rest at the outer end
    saveScreenshot("after-cycle");

    // Switched on again: the strokes are cleared and a new one begins.
    click(button("driveButton"));
    EXPECT_TRUE(pvPlot().graph(2)->data()->isEmpty());
    EXPECT_TRUE(pvPlot().graph(3)->data()->isEmpty());
    tick(5);
    // The new stroke has begun, so the volume is below the outer end.
    EXPECT_LT(lastVolume(), 7.8);
}

TEST_F(ThermixWindow, SwitchingTheDriveDuringACompressionKeepsItsDirection)
{
    fastDrive();
    click(button("runButton"));
    click(button("driveButton"));
    advance(10);
    // Three rounds of off and on. Each time the piston must halt, then compress further rather
    // than turn back; graph 3 staying empty shows no expansion began.
    for (int i = 0; i < 3; ++i) {
        click(button("driveButton"));  // off: the piston stops where it is
        EXPECT_EQ(button("driveButton").text(), "Включить");
        const double stopped = lastVolume();
        advance(5);
        EXPECT_EQ(lastVolume(), stopped);
        click(button("driveButton"));  // on: clears the strokes, goes on compressing
        EXPECT_TRUE(pvPlot().graph(2)->data()->isEmpty());
        advance(5);
        EXPECT_LT(lastVolume(), stopped);
        EXPECT_FALSE(pvPlot().graph(2)->data()->isEmpty());
        EXPECT_TRUE(pvPlot().graph(3)->data()->isEmpty());
    }
}

TEST_F(ThermixWindow, CompressionOnlyStopsAtTheTurnAndTheNextSwitchOnUnticksIt)
{
    fastDrive();
    checkBox("compressionOnlyBox").click();
    click(button("runButton"));
    click(button("driveButton"));
    ASSERT_TRUE(advanceUntilDriveOff());
    // Compression alone ends at the turn, 3.927 ml, and the piston stays there.
    EXPECT_NEAR(lastVolume(), 3.927, 0.001);
    EXPECT_TRUE(checkBox("compressionOnlyBox").isChecked());
    advance(5);
    EXPECT_NEAR(lastVolume(), 3.927, 0.001);

    click(button("driveButton"));
    // Switching the drive on unticks the box, so the piston runs back out along an expansion
    // stroke.
    EXPECT_FALSE(checkBox("compressionOnlyBox").isChecked());
    ASSERT_TRUE(advanceUntilDriveOff());
    EXPECT_NEAR(lastVolume(), 7.854, 1e-3);
    EXPECT_FALSE(pvPlot().graph(3)->data()->isEmpty());
}

TEST_F(ThermixWindow, RatioOneLeavesThePistonAtTheOuterEnd)
{
    // Ratio 10 shows x1.0: there is nothing to travel, so the drive switches off after the first
    // tick, with or without compression only.
    moveSlider(slider("ratioSlider"), 10);
    for (bool compressionOnly : {false, true}) {
        checkBox("compressionOnlyBox").setChecked(compressionOnly);
        click(button("resetButton"));
        click(button("runButton"));
        click(button("driveButton"));
        advance(1);
        EXPECT_EQ(button("driveButton").text(), "Включить");
        advance(2);
        EXPECT_NEAR(lastVolume(), 7.854, 1e-3);
    }
}

TEST_F(ThermixWindow, EscapeChangesNothing)
{
    click(button("runButton"));
    pressKey(*window, Qt::Key_Escape);
    tick(2);
    EXPECT_TRUE(window->isVisible());
    // The run goes on and the window stays open.
    EXPECT_EQ(button("runButton").text(), "Остановить");
}

TEST_F(ThermixWindow, TheSceneDrawsThePistonAtItsPosition)
{
    QWidget& scene = control<QWidget>("scene");
    EXPECT_EQ(scene.minimumSize(), QSize(400, 200));
    EXPECT_EQ(scene.maximumSize(), QSize(400, 263));
    const auto pistonColumns = [&] {
        const QImage image = grabbedImage(scene);
        // 30 % of the height lies above the rod, where only the piston body has this colour.
        const int row = static_cast<int>(0.3 * image.height());  // above the rod
        std::vector<int> columns;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, row) == QColor(65, 65, 65))
                columns.push_back(x);
        }
        return columns;
    };
    // x = 0.9999: the piston's left edge at 0.2 w + 0.6 x w.
    auto columns = pistonColumns();
    ASSERT_FALSE(columns.empty());
    // With w = 400: 0.2 × 400 + 0.6 × 0.9999 × 400 ≈ 320. The piston is 30 columns wide, so its
    // right edge is 29 columns further.
    EXPECT_NEAR(columns.front(), 80 + 0.6 * 0.9999 * 400, 1.5);
    EXPECT_NEAR(columns.back(), 80 + 0.6 * 0.9999 * 400 + 29, 1.5);
    // The caption below the cylinder, from 0.315 w on.
    const QImage image = grabbedImage(scene);
    const auto dark = [](QColor c) { return c.lightness() < 100; };
    const int textTop = static_cast<int>(0.8 * image.height()) + 4;
    // 0.315 × 400 = 126, so text starts near column 124 and the first 120 columns under the
    // cylinder stay free of dark pixels.
    EXPECT_GT(countPixels(image, dark, QRect(124, textTop, 276, image.height() - textTop)), 100);
    EXPECT_EQ(countPixels(image, dark, QRect(0, textTop, 120, image.height() - textTop)), 0);

    fastDrive();
    checkBox("compressionOnlyBox").click();
    click(button("runButton"));
    click(button("driveButton"));
    ASSERT_TRUE(advanceUntilDriveOff());
    columns = pistonColumns();
    ASSERT_FALSE(columns.empty());
    // At ratio x2.0 the piston stops at x = 0.5, so its left edge is at 80 + 0.6 × 0.5 × 400 =
    // 200.
    EXPECT_NEAR(columns.front(), 80 + 0.6 * 0.5 * 400, 1.5);
    saveScreenshot("compressed");
}

}  // namespace
