// The drawing of each system at 250 px, pixel by pixel where the geometry
// puts its parts.
#include "KinetraTestWindow.h"

#include "PixelColours.h"

namespace {

bool dark(QColor colour)
{
    return colour.lightness() < 128;
}
bool orange(QColor colour)
{
    return colour.red() > 200 && colour.green() < 140 && colour.blue() < 100 && colour.green() > 10;
}

class KinetraScene : public KinetraTestWindow {
protected:
    QImage drawing()
    {
        QImage image = grabbedImage(scene());
        EXPECT_EQ(image.width(), 250);
        EXPECT_GT(image.height(), 450);
        return image;
    }
    static int count(const QImage& image, bool (*test)(QColor), QRect area) { return countPixels(image, test, area); }
    // An antialiased line of 1 px on a whole coordinate inks the two pixels
    // either side of it: one of the four about the point is inked.
    static bool darkAt(const QImage& image, int x, int y)
    {
        for (const QPoint p : {QPoint(x, y), QPoint(x - 1, y), QPoint(x, y - 1), QPoint(x - 1, y - 1)})
            if (image.pixelColor(p).lightness() < 200)
                return true;
        return false;
    }
    // The x of the darkest pixel of the row between two columns.
    static int darkestIn(const QImage& image, int y, int from, int to)
    {
        int best = from;
        for (int x = from; x <= to; ++x)
            if (image.pixelColor(x, y).lightness() < image.pixelColor(best, y).lightness())
                best = x;
        return best;
    }
    // The y of the disc's centre: between its outline's crossings of
    // x = 113, which the thread never reaches.
    static int axleCentre(const QImage& image)
    {
        int top = -1, bottom = -1;
        for (int y = 100; y < image.height(); ++y) {
            if (darkAt(image, 113, y)) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
        return (top + bottom) / 2;
    }
};

TEST_F(KinetraScene, NoSystemShowsThePrompt)
{
    const QImage image = drawing();
    EXPECT_GT(count(image, dark, QRect(71, 105, 179, 25)), 50);
    EXPECT_EQ(count(image, dark, QRect(0, 0, 250, 100)), 0);
    EXPECT_EQ(count(image, dark, QRect(0, 140, 250, 300)), 0);
}

TEST_F(KinetraScene, PendulumAtRestAndAfterItsFirstTurn)
{
    choose(Pendulum);
    QImage image = drawing();
    // Ceiling at y = 62 from x = 75 to 175, strokes up to y = 52.
    EXPECT_TRUE(darkAt(image, 76, 62));
    EXPECT_TRUE(darkAt(image, 174, 62));
    EXPECT_FALSE(darkAt(image, 70, 62));
    EXPECT_FALSE(darkAt(image, 180, 62));
    EXPECT_GT(count(image, dark, QRect(75, 50, 101, 5)), 10);
    EXPECT_EQ(count(image, dark, QRect(0, 0, 250, 49)), 0);
    // The arrow from y = 62 to 97, "P" at (137, 84).
    EXPECT_GT(count(image, orange, QRect(124, 66, 3, 28)), 40);
    EXPECT_EQ(count(image, orange, QRect(124, 100, 3, 20)), 0);
    EXPECT_GT(count(image, orange, QRect(137, 72, 12, 13)), 10);
    // Axle (radius 4) and disc (radius 18) about (125, 360); the thread
    // ends on the axle's right edge, at x = 129.
    EXPECT_EQ(axleCentre(image), 360);
    for (const int dx : {-18, 18})
        EXPECT_TRUE(darkAt(image, 125 + dx, 360)) << dx;
    EXPECT_TRUE(darkAt(image, 121, 360));
    EXPECT_FALSE(darkAt(image, 125, 360));
    EXPECT_FALSE(darkAt(image, 125 + 11, 360));
    EXPECT_GT(darkestIn(image, 350, 115, 135), 125);

    // The first turn is over after 0.6 s: the thread hangs on the left.
    run(40);
    image = drawing();
    const int centre = axleCentre(image);
    EXPECT_LT(centre, 360 + 0.45 * 250);
    EXPECT_GT(centre, 360);
    EXPECT_LT(darkestIn(image, centre - 10, 115, 135), 125);
}

TEST_F(KinetraScene, PulleyWithItsRelaxedWeights)
{
    choose(Pulley);
    const QImage image = drawing();
    // Wheel radius 19, hub radius 2 about (125, 125).
    EXPECT_TRUE(darkAt(image, 125, 125 + 19));
    EXPECT_FALSE(darkAt(image, 125, 125 + 22));
    EXPECT_FALSE(darkAt(image, 125, 125 + 16));
    EXPECT_TRUE(darkAt(image, 125 + 2, 125));
    // Left weight 9 px wide from x = 100, its top 0.0294 m (7 px) below the
    // wheel's centre, 0.75 kg high (46 px); the right one from x = 139, 1 m down.
    EXPECT_EQ(count(image, dark, QRect(100, 133, 9, 44)), 9 * 44);
    EXPECT_FALSE(dark(image.pixelColor(99, 150)));
    EXPECT_FALSE(dark(image.pixelColor(109, 150)));
    EXPECT_FALSE(dark(image.pixelColor(104, 180)));
    EXPECT_EQ(count(image, dark, QRect(139, 376, 9, 30)), 9 * 30);
    EXPECT_FALSE(dark(image.pixelColor(143, 408)));
    // The threads: x = 144 down to the right weight.
    EXPECT_TRUE(darkAt(image, 144, 250));
    EXPECT_FALSE(darkAt(image, 105, 250));
    // "m1" left of the left weight, "m2" right of the right one.
    EXPECT_GT(count(image, dark, QRect(80, 140, 20, 20)), 10);
    EXPECT_GT(count(image, dark, QRect(159, 380, 20, 20)), 10);
    // Ceiling at y = 50, rod down to the wheel, the arrow to y = 85.
    EXPECT_TRUE(darkAt(image, 80, 50));
    EXPECT_TRUE(darkAt(image, 125, 100));
    EXPECT_GT(count(image, orange, QRect(124, 54, 3, 28)), 40);
    EXPECT_EQ(count(image, orange, QRect(124, 88, 3, 10)), 0);
    // The positions' read-out at the top.
    EXPECT_GT(count(image, dark, QRect(10, 5, 240, 18)), 100);
}

}  // namespace
