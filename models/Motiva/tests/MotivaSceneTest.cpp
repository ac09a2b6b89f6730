// The scene as the real plug-in paints it, read off its pixels at its real
// size: the background of each system, the trajectory, the circle on its
// last point, and the drawing kept between ticks equal to a whole repaint.
#include "MotivaWindow.h"

#include "PixelColours.h"

#include <QWindow>

namespace {

const QColor white(255, 255, 255);
const QColor sand(255, 245, 200);
const QColor river(200, 220, 255);
const QColor sky(250, 245, 255);
const QColor field(75, 75, 120);

int brightness(QColor c)
{
    return c.red() + c.green() + c.blue();
}

// Every pixel of the row (or of a part of it) has the colour.
bool rowIs(const QImage& image, int y, QColor colour, int from = 0, int to = -1)
{
    if (to < 0)
        to = image.width() - 1;
    return countPixels(
               image, [&](QColor c) { return c == colour; }, QRect(from, y, to - from + 1, 1)) == to - from + 1;
}

// Pixels darker than `than` by a clear margin.
int darkPixels(const QImage& image, QColor than, QRect area)
{
    return countPixels(
        image, [&](QColor c) { return brightness(c) < brightness(than) - 40; }, area);
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

class MotivaScene : public MotivaWindow {
protected:
    QImage picture() { return grabbedImage(scene()); }

    // The scene drawn whole at its size: a size change makes it draw its
    // trajectory anew, and the size is then given back.
    QImage redrawnWhole()
    {
        const QSize size = scene().size();
        scene().setFixedSize(size + QSize(0, 1));
        grabbedImage(scene());
        scene().setFixedSize(size);
        EXPECT_EQ(scene().size(), size);
        return grabbedImage(scene());
    }
};

TEST_F(MotivaScene, SizeIsTheMinimumHeightAndTheFixedWidth)
{
    EXPECT_EQ(scene().width(), 400);
    EXPECT_EQ(scene().height(), 300);
}

TEST_F(MotivaScene, WithoutASystemOnlyTheWordShows)
{
    const QImage image = picture();
    const int W = image.width(), H = image.height();
    const QRect word(W * 2 / 5 - 2, H / 2 - 20, 120, 24);
    EXPECT_GT(darkPixels(image, white, word), 20);
    EXPECT_EQ(darkPixels(image, white, image.rect()), darkPixels(image, white, word));
}

TEST_F(MotivaScene, BoatShowsTheBanksOfTheRiverAndTheCircleAtTheCornerBeforeTheStart)
{
    choose(Boat);
    const QImage image = picture();
    const int H = image.height();
    ASSERT_EQ(H, 300);
    // Far bank on row 60, the river on 179 rows, the near bank on row 239;
    // each bank line is antialiased over the two rows it divides.
    for (int y : {20, 58})
        EXPECT_TRUE(rowIs(image, y, sand, 10)) << y;
    for (int y : {61, 150, 237})
        EXPECT_TRUE(rowIs(image, y, river)) << y;
    for (int y : {240, 290})
        EXPECT_TRUE(rowIs(image, y, sand)) << y;
    EXPECT_EQ(darkPixels(image, sand, QRect(0, 59, 400, 1)), 400);
    EXPECT_EQ(darkPixels(image, river, QRect(0, 60, 400, 1)), 400);
    EXPECT_EQ(darkPixels(image, river, QRect(0, 238, 400, 1)), 400);
    EXPECT_EQ(darkPixels(image, sand, QRect(0, 239, 400, 1)), 400);

    // The circle about (0, 0): 6 by 4 pixels of radius.
    EXPECT_GT(darkPixels(image, sand, QRect(0, 0, 7, 5)), 3);
    EXPECT_EQ(darkPixels(image, sand, QRect(8, 0, 392, 55)), 0);
}

TEST_F(MotivaScene, ThrowShowsTheSkyAndTheGround)
{
    choose(Throw);
    const QImage image = picture();
    ASSERT_EQ(image.height(), 300);
    // The ground line on row 269 (0.9 of the height in single precision).
    EXPECT_TRUE(rowIs(image, 100, sky));
    EXPECT_TRUE(rowIs(image, 267, sky));
    EXPECT_EQ(darkPixels(image, sky, QRect(0, 268, 400, 1)), 400);
    EXPECT_EQ(darkPixels(image, sand, QRect(0, 269, 400, 1)), 400);
    EXPECT_TRUE(rowIs(image, 270, sand));
    EXPECT_TRUE(rowIs(image, 298, sand));
}

TEST_F(MotivaScene, OscillationsShowADarkField)
{
    choose(Oscillations);
    const QImage image = picture();
    EXPECT_TRUE(rowIs(image, 150, field));
    EXPECT_TRUE(rowIs(image, 299, field));
    EXPECT_TRUE(rowIs(image, 0, field, 10));
}

TEST_F(MotivaScene, BoatTrajectoryRisesFromTheMiddleOfTheNearBankWithTheCircleOnItsLastPoint)
{
    choose(Boat);
    setSliders({0, 1000, 0, 0, 0});  // 5 m/s straight across
    click(button("runButton"));
    step(200);  // 10 m: a fifth of the river
    const QImage image = picture();
    const auto y = points(1);
    const int W = image.width(), H = image.height();
    const int px = W / 2, py = static_cast<int>((0.8 - 0.6 * y.back().value / 50) * H);
    EXPECT_EQ(py, 204);
    // The points along the middle column, from the near bank up.
    for (int row = py + 6; row < 237; ++row)
        EXPECT_GE(darkPixels(image, river, QRect(px - 1, row, 2, 1)), 1) << row;
    EXPECT_EQ(darkPixels(image, river, QRect(0, 61, px - 8, 170)), 0);
    EXPECT_EQ(darkPixels(image, river, QRect(px + 8, 61, W - px - 8, 170)), 0);
    // The circle: 6 pixels left and right of the last point, none at its centre.
    EXPECT_GT(darkPixels(image, river, QRect(px - 7, py - 1, 2, 3)), 0);
    EXPECT_GT(darkPixels(image, river, QRect(px + 5, py - 1, 2, 3)), 0);
    EXPECT_EQ(darkPixels(image, river, QRect(px - 1, 61, 2, py - 6 - 61)), 0);
    saveScreenshot("boat-mid-run");
}

TEST_F(MotivaScene, DrawingKeptBetweenTicksEqualsAWholeRepaintInEachSystem)
{
    ASSERT_TRUE(pumpUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    const struct {
        int system;
        int sliders[5];
        int ticks;
    } runs[] = {
        {Boat, {0, 600, 700, 800, 0}, 300},
        {Throw, {800, 400, 900, 500, 500}, 150},
        {Oscillations, {900, 700, 1000, 700, 300}, 400},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.system);
        choose(r.system);
        setSliders({r.sliders[0], r.sliders[1], r.sliders[2], r.sliders[3], r.sliders[4]});
        click(button("runButton"));
        PaintCounter counter(scene());
        int ticks = 0;
        for (; ticks < r.ticks && running(); ++ticks)
            step();
        // Each tick painted the scene, adding its point to the kept drawing.
        EXPECT_GE(counter.paints, ticks);
        EXPECT_GE(points(0).size(), 100u);
        const QImage kept = picture();
        const QImage whole = redrawnWhole();
        EXPECT_EQ(kept, whole);
        if (running())
            click(button("runButton"));
    }
}

}  // namespace
