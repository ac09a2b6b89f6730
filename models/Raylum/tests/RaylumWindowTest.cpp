// The lens model's window through the real Raylum.mdl: texts, the run and
// its stop, the layers, the cross with its read-out and the pan.
#include "ModelInspection.h"
#include "ModelWindowTest.h"
#include "PixelColours.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// Both radius labels start with this text, leading space included; each check appends the value
// and " см " or "inf.".
const QString radiusPrefix = QStringLiteral(" сторона линзы с радиусом кривизны R = ");

// The event gets both the local point and its global mapping, and sendEvent delivers it
// synchronously, so the scene's handler has already run when this returns.
void sendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void press(QWidget& widget, QPoint at, Qt::MouseButton button)
{
    // A press reports its button both as the changed button and as the whole held set, as a real
    // press does.
    sendMouse(widget, QEvent::MouseButtonPress, at, button, button);
}

void moveHeld(QWidget& widget, QPoint to, Qt::MouseButton held)
{
    // A move changes no button and carries only the held set, which is what the scene has to tell
    // a left-button pan from a cross being carried by another button.
    sendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, held);
}

bool isWhite(QColor c)
{
    // Only exact white counts, so antialiased edges and grey read-out pixels are all non-white.
    return c == QColor(255, 255, 255);
}

}  // namespace

class RaylumWindow : public ModelWindowTest {
protected:
    QWidget& scene() { return control<QWidget>("scene"); }
    // Pixel places in these tests are derived from the shorter side, e.g. the origin at (s/4,
    // s/2).
    int side() { return std::min(scene().width(), scene().height()); }
    // The scene painted afresh straight into RGB32: converting a grab would
    // go through Qt's thread pool (PooledThreads.h).
    QImage sceneImage()
    {
        QImage image(scene().size(), QImage::Format_RGB32);
        scene().render(&image);
        return image;
    }

    // Runs until the beam has left the lens (100 ticks carry a ray 1.25
    // bench units), then stops.
    void runThroughTheLens()
    {
        click(button("runButton"));
        tick(100);
        click(button("runButton"));
        ASSERT_EQ(button("runButton").text(), "Запустить");
    }

    // The leftmost column painted below the lens, where only the lens plane
    // line runs.
    int lensPlaneColumn(const QImage& image)
    {
        // Scans columns left to right over the rows from 80% to 95% of the side, e.g. rows 320 to
        // 379 for a side of 400, and returns the first column with any non-white pixel, or -1 if
        // all are white.
        const int s = side();
        for (int x = 0; x < image.width(); ++x)
            for (int y = s * 8 / 10; y < s * 95 / 100; ++y)
                if (!isWhite(image.pixelColor(x, y)))
                    return x;
        return -1;
    }

    // The read-out box as the scene must paint it for a cross at the point.
    QImage expectedReadOut(QPoint cross, const QString& text)
    {
        // The box is repainted on a white page with the scene's own font, grey fill, text colour
        // (5, 0, 0) and text origin at the cross plus (21, -21); the tests compare it pixel for
        // pixel, so changing any of these in the scene breaks them.
        QImage image(sceneImage().size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(readOutBox(cross), QColor(220, 220, 220));
        painter.setPen(QColor(5, 0, 0));
        painter.setFont(scene().font());
        painter.drawText(cross.x() + 21, cross.y() - 21, text);
        return image.copy(readOutBox(cross));
    }
    // A QRect built from two corners includes both, so the box is 184 - 15 + 1 = 170 pixels wide
    // and 24 high.
    static QRect readOutBox(QPoint cross) { return QRect(cross + QPoint(15, -37), cross + QPoint(184, -14)); }
};

TEST_F(RaylumWindow, StartsStoppedWithTheDefaultLens)
{
    EXPECT_EQ(window->windowTitle(), "Квантикон - Геометрическая Оптика");
    // The window's own slots must be exactly these, in this order; adding or renaming one fails
    // the check.
    EXPECT_EQ(ownSlotSignatures(*window), QStringList({"setLense()", "reset()", "replot()", "getSliders()",
                                                       "startStopTimer()", "setNewCircuit(int)", "copyToClipboard()"}));
    const QStringList surfaces{"Выпуклая", "Вогнутая", "Плоская"};
    for (const char* name : {"leftSurfaceBox", "rightSurfaceBox"}) {
        EXPECT_EQ(comboItems(box(name)), surfaces);
        EXPECT_EQ(box(name).currentIndex(), 0);
    }
    const struct {
        const char* name;
        int minimum, maximum, value;
    } sliders[] = {{"leftCurvatureSlider", 5, 500, 180},
                   {"rightCurvatureSlider", 5, 500, 180},
                   {"beamSlider", 5, 800, 500},
                   {"indexSlider", 1000, 2000, 1521}};
    for (const auto& s : sliders) {
        EXPECT_EQ(slider(s.name).minimum(), s.minimum) << s.name;
        EXPECT_EQ(slider(s.name).maximum(), s.maximum) << s.name;
        EXPECT_EQ(slider(s.name).value(), s.value) << s.name;
    }
    EXPECT_EQ(label("leftCaption").text(), "ЛЕВАЯ\t");
    EXPECT_EQ(label("rightCaption").text(), "ПРАВАЯ\t");
    // With the slider at 180 the radius reads 1 / 0.180 = 5.556 cm.
    EXPECT_EQ(label("leftRadiusLabel").text(), radiusPrefix + "5.556 см ");
    EXPECT_EQ(label("rightRadiusLabel").text(), radiusPrefix + "5.556 см ");
    EXPECT_EQ(label("beamLabel").text(), "\tДиаметр падающего пучка = 2.000 см");
    EXPECT_EQ(label("indexLabel").text(), "Показатель преломления материала линзы n = 1.52 ед.");
    // Two convex faces at 0.180 give 4 × 0.180 = 0.720 cm.
    EXPECT_EQ(label("thicknessLabel").text(), "Толщина линзы d = 0.720 см");
    EXPECT_EQ(label("timeCaption").text(), "Ход времени:");
    EXPECT_EQ(button("runButton").text(), "Запустить");
    EXPECT_EQ(button("resetButton").text(), "Сброс");
    EXPECT_EQ(button("copyButton").text(), "Скопировать изображение");
    EXPECT_EQ(checkBox("normalsBox").text(), "Показывать нормали");
    EXPECT_EQ(checkBox("reverseRaysBox").text(), "Показывать обратные лучи");
    EXPECT_FALSE(checkBox("normalsBox").isChecked());
    EXPECT_FALSE(checkBox("reverseRaysBox").isChecked());
    saveScreenshot(QStringLiteral("raylum-defaults"));
}

TEST_F(RaylumWindow, LabelsFollowTheSurfacesAndSliders)
{
    chooseItem(box("leftSurfaceBox"), 2);
    // A flat face has no finite radius, and the thickness stays 0.720 cm because the flat side
    // keeps the same vertex a convex one would.
    EXPECT_EQ(label("leftRadiusLabel").text(), radiusPrefix + "inf.");
    EXPECT_EQ(label("thicknessLabel").text(), "Толщина линзы d = 0.720 см");

    chooseItem(box("leftSurfaceBox"), 1);
    chooseItem(box("rightSurfaceBox"), 1);
    EXPECT_EQ(label("leftRadiusLabel").text(), radiusPrefix + "-5.556 см ");
    EXPECT_EQ(label("rightRadiusLabel").text(), radiusPrefix + "-5.556 см ");
    // Two concave faces give a fixed 0.160 cm whatever their curvature, as the next slider move
    // shows.
    EXPECT_EQ(label("thicknessLabel").text(), "Толщина линзы d = 0.160 см");
    moveSlider(slider("leftCurvatureSlider"), 400);
    EXPECT_EQ(label("thicknessLabel").text(), "Толщина линзы d = 0.160 см");

    chooseItem(box("leftSurfaceBox"), 0);
    moveSlider(slider("leftCurvatureSlider"), 5);
    // 1 / 0.005 = 200.000 cm.
    EXPECT_EQ(label("leftRadiusLabel").text(), radiusPrefix + "200.000 см ");
    moveSlider(slider("beamSlider"), 800);
    // The diameter reads 4 × value / 1000 cm: 500 gives 2.000, 800 gives 3.200.
    EXPECT_EQ(label("beamLabel").text(), "\tДиаметр падающего пучка = 3.200 см");
    moveSlider(slider("indexSlider"), 2000);
    EXPECT_EQ(label("indexLabel").text(), "Показатель преломления материала линзы n = 2.00 ед.");
}

TEST_F(RaylumWindow, ChangesDuringARunStopItAndStartTheBeamAfresh)
{
    // One tick first, so the reference image is the painted initial state.
    tick();
    const QImage fresh = sceneImage();
    click(button("runButton"));
    EXPECT_EQ(button("runButton").text(), "Остановить");
    tick(6);
    EXPECT_NE(sceneImage(), fresh) << "no paths drawn while running";

    moveSlider(slider("indexSlider"), 1600);
    EXPECT_EQ(button("runButton").text(), "Запустить");
    moveSlider(slider("indexSlider"), 1521);
    tick(3);
    // Moving the slider back and ticking three times must give the initial picture: this holds
    // only if the change restarted the beam and nothing moves while stopped.
    EXPECT_EQ(sceneImage(), fresh) << "the beam did not start afresh, or it moved while stopped";

    click(button("runButton"));
    tick(6);
    chooseItem(box("rightSurfaceBox"), 1);
    EXPECT_EQ(button("runButton").text(), "Запустить");
    chooseItem(box("rightSurfaceBox"), 0);
    tick();
    EXPECT_EQ(sceneImage(), fresh);

    click(button("runButton"));
    tick(6);
    // Reset stops a run; a second reset while stopped must leave it stopped.
    click(button("resetButton"));
    EXPECT_EQ(button("runButton").text(), "Запустить");
    tick();
    EXPECT_EQ(sceneImage(), fresh);
    click(button("resetButton"));
    EXPECT_EQ(button("runButton").text(), "Запустить");
}

TEST_F(RaylumWindow, CheckBoxesShowAndHideTheirLayersWhileStopped)
{
    runThroughTheLens();
    const QRect cross(0, 0, 20, 20);
    auto count = [&](const std::function<bool(QColor)>& test) {
        QImage image = sceneImage();
        // The top-left 20 × 20 square is blanked because the red cross starts at pixel (0, 0) and
        // would count as a red layer.
        QPainter(&image).fillRect(cross, Qt::white);
        return countPixels(image, test);
    };
    const auto red = [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
    const auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 80 && c.green() < 120; };
    EXPECT_EQ(count(red), 0);
    EXPECT_EQ(count(blue), 0);

    click(checkBox("normalsBox"));
    tick();
    // Normals and tangents are the red layer, the reverse rays the blue one; both are off by
    // default, so the counts start at zero.
    EXPECT_GT(count(red), 50);
    click(checkBox("reverseRaysBox"));
    tick();
    EXPECT_GT(count(blue), 100);
    saveScreenshot(QStringLiteral("raylum-layers"));
    click(checkBox("normalsBox"));
    click(checkBox("reverseRaysBox"));
    tick();
    EXPECT_EQ(count(red), 0);
    EXPECT_EQ(count(blue), 0);
}

TEST_F(RaylumWindow, CrossReadsOutCentimetresAndALeftDragPans)
{
    tick();
    const int s = side();
    // The lens plane and the axis.
    const QPoint origin(s / 4, s / 2);
    press(scene(), origin, Qt::RightButton);
    tick();
    auto readOut = [&](QPoint cross, int pan) {
        // Mirrors the scene's conversion to centimetres: for a side of 400 the origin (100, 200)
        // gives x = 8 × 100 / 400 - 2 = 0 and y = 2 × (2 - 4 × 200 / 400) = 0.
        const double x = 8.0 * (cross.x() - pan) / s - 2;
        const double y = 2 * (2 - 4.0 * cross.y() / s);
        return QStringLiteral("x = %1 см,  y = %2 см").arg(x, 0, 'f', 2).arg(y, 0, 'f', 2);
    };
    // Only when the side divides by 4 does s / 4 land exactly on the lens plane and read 0.00.
    if (s % 4 == 0) {
        EXPECT_EQ(readOut(origin, 0), "x = 0.00 см,  y = 0.00 см");
    }
    EXPECT_EQ(sceneImage().copy(readOutBox(origin)), expectedReadOut(origin, readOut(origin, 0)));

    const int planeBefore = lensPlaneColumn(sceneImage());
    // One column of slack lets an antialiased edge start the plane line.
    ASSERT_GE(planeBefore, s / 4 - 1);
    // The drag moves 30 then 20 to the right, 50 in all; its vertical motion must not pan, and the
    // cross must stay where it was.
    press(scene(), {300, 100}, Qt::LeftButton);
    moveHeld(scene(), {330, 140}, Qt::LeftButton);
    moveHeld(scene(), {350, 90}, Qt::LeftButton);
    tick();
    const QImage panned = sceneImage();
    EXPECT_EQ(lensPlaneColumn(panned), planeBefore + 50);
    EXPECT_EQ(panned.copy(readOutBox(origin)), expectedReadOut(origin, readOut(origin, 50)))
        << "the cross stays and its x drops by 8 * 50 / side";

    // Another button carries the cross along.
    const QPoint moved(origin + QPoint(40, 60));
    // A middle press at the cross places it there and the held move carries it, without changing
    // the pan of 50.
    press(scene(), origin, Qt::MiddleButton);
    moveHeld(scene(), moved, Qt::MiddleButton);
    tick();
    EXPECT_EQ(sceneImage().copy(readOutBox(moved)), expectedReadOut(moved, readOut(moved, 50)));
    EXPECT_EQ(lensPlaneColumn(sceneImage()), planeBefore + 50);
}

// A font wider than the box was made for: the box grows to the text.
TEST_F(RaylumWindow, ReadOutBoxHoldsItsWholeText)
{
    QFont wide = scene().font();
    wide.setPixelSize(18);
    scene().setFont(wide);
    tick();
    const int s = side();
    const QPoint cross(s / 4, s / 2);
    press(scene(), cross, Qt::RightButton);
    tick();
    const QString text = QStringLiteral("x = 0.00 см,  y = 0.00 см");
    const int advance = QFontMetrics(wide).horizontalAdvance(text);
    // An 18-pixel font makes the text plus its 12-pixel margin wider than the default 170-pixel
    // box.
    ASSERT_GT(advance + 12, 170) << "the text is wider than the box was";
    // The row just above the box's lower edge, below the text's baseline.
    const QImage image = sceneImage();
    // Row cross.y - 15 is the last row inside the box, whose lower edge is inclusive at cross.y -
    // 14.
    const int y = cross.y() - 15;
    int grey = 0;
    // Counts the run of box grey from the box's left edge; it must span at least the text's
    // advance plus 12.
    for (int x = cross.x() + 15; x < image.width() && image.pixelColor(x, y) == QColor(220, 220, 220); ++x)
        ++grey;
    EXPECT_GE(grey, advance + 12);
}

TEST_F(RaylumWindow, EscapeHasNoVisibleEffect)
{
    pressKey(*window, Qt::Key_Escape);
    tick();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(RaylumWindow, RunStopsByItselfAndARestartTracesOneTick)
{
    click(button("runButton"));
    // About 2600 ticks of 16 ms.
    ASSERT_TRUE(pumpUntil([&] { return button("runButton").text() == "Запустить"; }, 240000));
    const QImage stopped = sceneImage();
    tick(2);
    EXPECT_EQ(sceneImage(), stopped) << "the beam moved after the stop";

    // A start after the run has ended must stop again by itself, with the default wait, and stay
    // stopped.
    click(button("runButton"));
    ASSERT_TRUE(pumpUntil([&] { return button("runButton").text() == "Запустить"; }));
    tick(2);
    EXPECT_EQ(button("runButton").text(), "Запустить");
}
