/*
 * Drives the Fluxa window as a user would and checks what it shows: the sliders' ranges and
 * labels, the field read-out against the reference sums of Magnetostatics.h, the cut view's
 * pixels, and the plots dialog's graphs and axis ranges. Each test moves sliders, presses pixels
 * or clicks buttons, then calls tick so the window's timer rebuilds and repaints, and only then
 * reads labels, grabbed images or graph data. Pixels come from viewPixel, where one model unit is
 * a quarter of the drawing square's side and 100 mm of the coil. Colours are matched channel by
 * channel within a tolerance by near.
 */
#include "FluxaTestWindow.h"

#include "ModelUnderTest.h"
#include "PixelColours.h"
#include "PlotInput.h"

#include <algorithm>
#include <cmath>

using namespace magnetostatics;

namespace {

// True when red, green and blue each differ from the expected by at most tolerance, with alpha
// ignored; with the default 12, (240, 5, 0) matches (235, 0, 5).
bool near(QColor colour, QColor expected, int tolerance = 12)
{
    return std::abs(colour.red() - expected.red()) <= tolerance &&
           std::abs(colour.green() - expected.green()) <= tolerance &&
           std::abs(colour.blue() - expected.blue()) <= tolerance;
}

// The colour of a vertical (or horizontal) 2 px line through the pixel: one of
// the two pixel columns (rows) it covers.
bool lineAt(const QImage& image, QPoint pixel, QColor colour, bool vertical)
{
    // A 2 px line centred on a pixel boundary may fall on this pixel or on the one before it, so
    // the pixel to the left (vertical line) or above (horizontal line) is tried as well.
    const QPoint before = vertical ? pixel - QPoint(1, 0) : pixel - QPoint(0, 1);
    return near(image.pixelColor(pixel), colour) || near(image.pixelColor(before), colour);
}

}  // namespace

TEST_F(FluxaWindowTest, SlidersAndLabels)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Квантикон - Электромагнетизм"));
    EXPECT_EQ(plugin.title(), u"Магнитное поле катушки");
    struct Slider {
        const char* name;
        int minimum, maximum, value;
        Qt::Orientation orientation;
    };
    // Ranges and start values are slider positions, not physical quantities; the labels checked
    // below give their scale.
    for (const Slider& s :
         {Slider{"radiusSlider", 100, 1500, 500, Qt::Horizontal},
          Slider{"lengthSlider", 100, 4000, 500, Qt::Horizontal},
          Slider{"densitySlider", 100, 20000, 5000, Qt::Horizontal},
          Slider{"currentSlider", 50, 5000, 200, Qt::Horizontal}, Slider{"rPlotSlider", -1000, 1000, 0, Qt::Vertical},
          Slider{"zPlotSlider", -1000, 1000, 0, Qt::Horizontal}}) {
        QSlider& control = slider(s.name);
        EXPECT_EQ(control.minimum(), s.minimum) << s.name;
        EXPECT_EQ(control.maximum(), s.maximum) << s.name;
        EXPECT_EQ(control.value(), s.value) << s.name;
        EXPECT_EQ(control.orientation(), s.orientation) << s.name;
    }
    // Default labels: radius 500 / 10 = 50.0 mm, density 5000 / 1000 = 5.00 turns/mm, current 200
    // * 10 / 5 = 400 mA.
    EXPECT_EQ(label("radiusLabel").text(), QStringLiteral("Радиус соленоида (50.0 мм) : "));
    EXPECT_EQ(label("lengthLabel").text(), QStringLiteral("Длина соленоида (50.0 мм) : "));
    EXPECT_EQ(label("densityLabel").text(), QStringLiteral("Плотность обмотки (5.00 витков/мм) : "));
    EXPECT_EQ(label("currentLabel").text(), QStringLiteral("Сила тока (400 мА) : "));

    struct Case {
        const char* slider;
        int value;
        const char* label;
        QString text;
    };
    const Case cases[] = {
        {"radiusSlider", 1234, "radiusLabel", QStringLiteral("Радиус соленоида (123.4 мм) : ")},
        {"radiusSlider", 100, "radiusLabel", QStringLiteral("Радиус соленоида (10.0 мм) : ")},
        {"lengthSlider", 4000, "lengthLabel", QStringLiteral("Длина соленоида (400.0 мм) : ")},
        {"densitySlider", 100, "densityLabel", QStringLiteral("Плотность обмотки (0.10 витков/мм) : ")},
        {"densitySlider", 20000, "densityLabel", QStringLiteral("Плотность обмотки (20.00 витков/мм) : ")},
        {"currentSlider", 57, "currentLabel", QStringLiteral("Сила тока (114 мА) : ")},
        {"currentSlider", 5000, "currentLabel", QStringLiteral("Сила тока (10000 мА) : ")},
    };
    // Labels are rewritten only on a timer tick, so each move is followed by one tick before the
    // text is read; 57 gives 570 / 5 = 114 mA in integer arithmetic.
    for (const Case& c : cases) {
        moveSlider(slider(c.slider), c.value);
        tick();
        EXPECT_EQ(label(c.label).text(), c.text);
    }
    // The window caps the read-out label at 200 px, whatever the text's length.
    EXPECT_LE(label("infoLabel").width(), 200);
}

TEST_F(FluxaWindowTest, ReadOutAtThePressedPointIsTheSolenoidsField)
{
    tick();
    // Before any press the cross sits at the corner; the read-out comes with every paint.
    EXPECT_TRUE(label("infoLabel").text().startsWith(QStringLiteral(" Br = ")));

    // The default coil's centre: on the axis Br vanishes, and the parsed Bz must be exactly 1.12
    // mT.
    pressView(viewPixel(0.0, 0.0));
    tick(2);
    const auto [centreBr, centreBz] = readOut();
    EXPECT_NEAR(centreBr, 0.0, 0.005);
    EXPECT_DOUBLE_EQ(centreBz, 1.12);

    // 10 A through 20 turns per mm; points inside and beside the coil (z, r in model units).
    moveSlider(slider("currentSlider"), 5000);
    moveSlider(slider("densitySlider"), 20000);
    // (0.2, 0.4) is 40 mm from the axis, inside the 50 mm radius; (-0.2, 0.7) is 70 mm out, beside
    // the coil; (0.5, 0.25) is 50 mm along the axis, beyond the 25 mm half-length.
    const double points[][2] = {{0.2, 0.4}, {-0.2, 0.7}, {0.5, 0.25}};
    for (const auto& p : points) {
        pressView(viewPixel(p[0], p[1]));
        tick(2);
        // The pixel's own point, as the view places it.
        const double z = 4.0 * (viewPixel(p[0], p[1]).x() - 0.5 * side() - xoff()) / side();
        const double r = 4.0 * (0.5 * side() - viewPixel(p[0], p[1]).y()) / side();
        // Model units times 0.1 give metres: R = L = 0.05 m, n = 20000 turns per metre and I = 10
        // A, matching the 10000 mA the label shows.
        const Field sheet = sheetField(0.05, 0.05, 20000, 10.0, 0.1 * r, 0.1 * z);
        const auto [br, bz] = readOut();
        // Half a percent of the field's magnitude in mT plus 0.005 mT for the printed rounding; a
        // 20 mT field allows 0.105 mT.
        const double tolerance = 5e-3 * 1e3 * std::hypot(sheet.radial, sheet.axial) + 0.005;
        EXPECT_NEAR(br, 1e3 * sheet.radial, tolerance) << z << " " << r;
        EXPECT_NEAR(bz, 1e3 * sheet.axial, tolerance) << z << " " << r;
    }
}

// Short and long read-outs, one or two lines in the label's width: the cut
// view keeps its place and size, so that a pixel stays the same point.
TEST_F(FluxaWindowTest, CutViewStaysAsTheReadOutChangesLength)
{
    tick();
    // The geometry before any press is the reference every later read-out must keep.
    const QRect place = view().geometry();
    const QPoint inside = viewPixel(0.0, 0.0);
    const QPoint atWinding = viewPixel(0.3, 0.5);
    // Near the drawing square's corner, far from the coil.
    const QPoint far = viewPixel(1.9, 1.9);
    moveSlider(slider("currentSlider"), 5000);
    moveSlider(slider("densitySlider"), 20000);
    QStringList seen;
    // Going out and back again covers read-outs that grow as well as ones that shrink.
    for (const QPoint& pixel : {inside, far, atWinding, far, inside}) {
        pressView(pixel);
        tick(2);
        seen.append(label("infoLabel").text());
        EXPECT_EQ(view().geometry(), place) << label("infoLabel").text().toStdString();
    }
    // Sorted by length only, so front and back are the shortest and longest read-outs seen.
    std::sort(seen.begin(), seen.end(), [](const QString& a, const QString& b) { return a.size() < b.size(); });
    EXPECT_LT(seen.front().size(), seen.back().size()) << "read-outs of different lengths";
}

TEST_F(FluxaWindowTest, CutViewShowsCrossFieldLineAndCutLines)
{
    const QPoint centre = viewPixel(0.0, 0.0);
    // The press is 20 px above the centre, so the cross and the field line are looked for around
    // that point.
    pressView(centre + QPoint(0, -20));
    tick(2);
    QImage image = grabbedImage(view());
    // The cross.
    const auto isRed = [](QColor c) { return c.red() > 200 && c.green() < 170 && std::abs(c.green() - c.blue()) < 30; };
    // The 33 x 33 square is centred on the pressed pixel: its top is 20 + 16 = 36 px above the
    // centre.
    EXPECT_GT(countPixels(image, isRed, QRect(centre + QPoint(-16, -36), QSize(33, 33))), 30);
    // Inside the coil the field runs along the axis: a black line to the right (about 87 px).
    const auto isBlack = [](QColor c) { return c.lightness() < 60; };
    // A 50 x 3 strip starting 20 px right of the press, one row above it to one below: at least 45
    // of its 150 pixels are black, and none in the matching strip on the left.
    EXPECT_GT(countPixels(image, isBlack, QRect(centre + QPoint(20, -21), QSize(50, 3))), 45);
    EXPECT_EQ(countPixels(image, isBlack, QRect(centre + QPoint(-70, -21), QSize(50, 3))), 0);

    // The horizontal cut line strong, the vertical one pale: the horizontal profiles are shown.
    const QPoint onVertical(int(0.5 * side() + xoff()), 5);
    // onVertical is near the top of the view's middle column, where the vertical cut line lies at
    // zPlotSlider 0; onHorizontal is near the left edge on the axis row.
    const QPoint onHorizontal(3, int(0.5 * side()));
    EXPECT_TRUE(lineAt(image, onVertical, QColor(235, 180, 180), true));
    EXPECT_TRUE(lineAt(image, onHorizontal, QColor(0, 0, 240), false));
    // One click makes the vertical line strong red and the horizontal one pale blue; a second
    // click restores the first colours.
    click(dialogButton("axisButton"));
    EXPECT_EQ(dialogButton("axisButton").text(), QStringLiteral("Вертикальная ось"));
    tick(2);
    image = grabbedImage(view());
    EXPECT_TRUE(lineAt(image, onVertical, QColor(235, 0, 5), true));
    EXPECT_TRUE(lineAt(image, onHorizontal, QColor(180, 180, 240), false));
    click(dialogButton("axisButton"));
    EXPECT_EQ(dialogButton("axisButton").text(), QStringLiteral("Горизонтальная ось"));
    tick(2);
    image = grabbedImage(view());
    EXPECT_TRUE(lineAt(image, onVertical, QColor(235, 180, 180), true));

    // The vertical cut line's slider spans the whole width of the view, the
    // horizontal one's the drawing square's height.
    moveSlider(slider("zPlotSlider"), -500);
    moveSlider(slider("rPlotSlider"), 500);
    tick(2);
    image = grabbedImage(view());
    // zPlotSlider -500 of -1000..1000 is a quarter of the way across, x = width / 4; rPlotSlider
    // 500 puts its line side / 4 from the top.
    EXPECT_TRUE(lineAt(image, QPoint(view().width() / 4, 5), QColor(235, 180, 180), true));
    EXPECT_TRUE(lineAt(image, QPoint(3, side() / 4), QColor(0, 0, 240), false));
    saveScreenshot(QStringLiteral("cut-view"));
}

TEST_F(FluxaWindowTest, CoilAndWindingsFollowTheSliders)
{
    // Across the coil's middle row the windings cross at their spacing: 100 / rho px, at most 60.
    moveSlider(slider("lengthSlider"), 4000);
    const auto isCoil = [](QColor c) { return near(c, QColor(5, 205, 205)); };
    // Three rows below the axis, clear of the horizontal cut line drawn at rPlotSlider 0 on the
    // row at half the side.
    const int row = int(0.5 * side()) + 3;
    struct Case {
        int density;
        double spacing;
    };
    // At 400 mm the coil fills the square's four units, so many windings cross the row; spacing
    // 100 / rho px gives 5 → 20, 0.1 → 1000 capped at 60, and 20 → 5.
    for (const Case& c : {Case{5000, 20.0}, Case{100, 60.0}, Case{20000, 5.0}}) {
        moveSlider(slider("densitySlider"), c.density);
        tick(2);
        const QImage image = grabbedImage(view());
        std::vector<int> strokes;
        bool inStroke = false;
        // A stroke is counted where a grey run begins, so a stroke several pixels wide counts
        // once.
        for (int x = 0; x < image.width(); ++x) {
            const bool grey = near(image.pixelColor(x, row), QColor(100, 100, 100), 30);
            if (grey && !inStroke)
                strokes.push_back(x);
            inStroke = grey;
        }
        ASSERT_GE(strokes.size(), 3u) << c.density;
        // Mean gap between stroke starts: their span divided by the number of gaps.
        const double mean = double(strokes.back() - strokes.front()) / double(strokes.size() - 1);
        EXPECT_NEAR(mean, c.spacing, 1.0) << c.density;
    }
    const int narrow = countPixels(grabbedImage(view()), isCoil);
    moveSlider(slider("radiusSlider"), 1000);
    tick(2);
    // Doubling the radius from 50 to 100 mm must give more than 1.8 times the cyan coil area.
    EXPECT_GT(countPixels(grabbedImage(view()), isCoil), 1.8 * narrow);
}

TEST_F(FluxaWindowTest, PlotsDialogIsAWindowOfItsOwnThatHides)
{
    QDialog& plots = dialog();
    // No parent: a top-level window, which is how dialog() finds it.
    EXPECT_EQ(plots.parentWidget(), nullptr);
    EXPECT_EQ(plots.windowTitle(), QStringLiteral("Графики"));
    EXPECT_FALSE(plots.isVisible());
    EXPECT_EQ(dialogButton("axisButton").text(), QStringLiteral("Горизонтальная ось"));
    EXPECT_EQ(plots.size(), QSize(600, 600));

    // The profiles build while it is hidden.
    tick(5);
    // Five ticks give at least 12 points on graph 3 though the dialog is hidden.
    EXPECT_GE(plot().graph(3)->dataCount(), 12);

    click(button("showPlotsButton"));
    EXPECT_TRUE(plots.isVisible());
    tick();
    // Showing the dialog also marks the view not actual, so the profiles restart: at most 6 points
    // after one tick.
    EXPECT_LE(plot().graph(3)->dataCount(), 6);
    click(dialogButton("okButton"));
    EXPECT_FALSE(plots.isVisible());

    click(button("showPlotsButton"));
    ASSERT_TRUE(plots.isVisible());
    window->activateWindow();
    // Escape on the main window hides the dialog and leaves the window open.
    pressKey(*window, Qt::Key_Escape);
    EXPECT_FALSE(plots.isVisible());
    EXPECT_TRUE(window->isVisible());

    // The axis button shows the other pair of graphs.
    struct Visible {
        bool vertical, horizontal;
    };
    // Each click toggles: the first shows the vertical pair (graphs 0, 1), the second the
    // horizontal pair (graphs 2, 3).
    for (const Visible expected : {Visible{true, false}, Visible{false, true}}) {
        click(dialogButton("axisButton"));
        EXPECT_EQ(plot().graph(0)->visible(), expected.vertical);
        EXPECT_EQ(plot().graph(1)->visible(), expected.vertical);
        EXPECT_EQ(plot().graph(2)->visible(), expected.horizontal);
        EXPECT_EQ(plot().graph(3)->visible(), expected.horizontal);
    }
}

TEST_F(FluxaWindowTest, ProfilesOfTheDefaultCoil)
{
    click(button("showPlotsButton"));
    completeProfiles();
    struct Expected {
        int graph;
        double key, value, tolerance;
    };
    // Graphs 0, 1 across the coil's middle, 2, 3 along the axis.
    const Expected expected[] = {{0, 0.0, 0.0, 0.01},   {1, 0.0, 1.12, 0.005},  {2, 0.0, 0.0, 0.01},
                                 {3, 0.0, 1.12, 0.005}, {3, 50.0, 0.48, 0.005}, {3, -50.0, 0.48, 0.005}};
    for (const Expected& e : expected) {
        const std::vector<QCPGraphData> points = graphPoints(*plot().graph(e.graph));
        // 352 points from -220 mm in 1.25 mm steps: 351 * 1.25 = 438.75 mm, ending at 218.75.
        ASSERT_EQ(points.size(), 352u);
        EXPECT_NEAR(points.front().key, -220.0, 1e-4);
        // The positions accumulate in single precision: 218.7508 mm at the end.
        EXPECT_NEAR(points.back().key, 218.75, 1e-3);
        // Keys are matched within 1e-3 mm because they accumulate in single precision.
        const auto at = std::find_if(points.begin(), points.end(),
                                     [&](const QCPGraphData& p) { return std::fabs(p.key - e.key) < 1e-3; });
        ASSERT_NE(at, points.end());
        EXPECT_NEAR(at->value, e.value, e.tolerance) << e.graph << " at " << e.key;
    }
    // Br along the axis stays near zero at every point.
    for (const QCPGraphData& p : graphPoints(*plot().graph(2)))
        EXPECT_LT(std::fabs(p.value), 0.01) << p.key;
    const std::vector<QCPGraphData> across = graphPoints(*plot().graph(1));
    // Index 176 is key 0 (-220 + 176 * 1.25); 56 steps further is 70 mm.
    EXPECT_LT(across[176 + 56].value, 0.0);  // 70 mm: outside the winding
    // Beside the winding the field across the middle passes 1.25 mT: the
    // range grows to 1.1 times it; nothing falls below -1.25 mT.
    EXPECT_DOUBLE_EQ(plot().yAxis->range().lower, -1.25);
    EXPECT_GT(plot().yAxis->range().upper, 1.5);
    EXPECT_LT(plot().yAxis->range().upper, 2.5);
    saveScreenshot(QStringLiteral("defaults"));
    ASSERT_TRUE(dialog().grab().save(QString::fromLocal8Bit(modelArtefactsDir()) + QStringLiteral("/plots.png")));
}

TEST_F(FluxaWindowTest, CutLineOnTheWindingKeepsTheRangeSane)
{
    // The horizontal cut line at the coil's radius runs along the winding,
    // through fields of millions of mT (and one point on a source).
    moveSlider(slider("rPlotSlider"), 250);
    // rPlotSlider 250 puts the horizontal cut line at 0.5 units, 50 mm, the default radius;
    // showing the dialog restarts the profiles from there.
    click(button("showPlotsButton"));
    completeProfiles();
    double largest = 0.0;
    for (const QCPGraphData& p : graphPoints(*plot().graph(2)))
        largest = std::isfinite(p.value) ? std::max(largest, std::fabs(p.value)) : HUGE_VAL;
    EXPECT_GT(largest, 1e3);
    // The field axis must stay within a few mT despite those values.
    const QCPRange range = plot().yAxis->range();
    EXPECT_GT(range.upper, 1.25);
    EXPECT_LT(range.upper, 5.0);
    EXPECT_GT(range.lower, -5.0);
    tick(2);
    ASSERT_TRUE(dialog().grab().save(QString::fromLocal8Bit(modelArtefactsDir()) + QStringLiteral("/on-winding.png")));
}

TEST_F(FluxaWindowTest, RightPressMarksThePlotAndTheWheelZoomsTheFieldAxisOnly)
{
    click(button("showPlotsButton"));
    tick();
    QCustomPlot& profiles = plot();
    // Counts marker-red pixels in a 33 x 33 square centred on the pixel.
    const auto redAround = [&](QPoint pixel) {
        return countPixels(grabbedImage(profiles), isMarkerRed, QRect(pixel - QPoint(16, 16), QSize(33, 33)));
    };
    const QPoint first = plotPixel(profiles, -100.0, 0.3);
    const QPoint second = plotPixel(profiles, 120.0, -0.4);
    pressOnPlot(profiles, first, Qt::RightButton);
    EXPECT_GT(redAround(first), 40);
    // A left press must not move the marker: the first point keeps it and the second gets none.
    pressOnPlot(profiles, second, Qt::LeftButton);
    EXPECT_GT(redAround(first), 40);
    EXPECT_LT(redAround(second), 10);

    const QCPRange keys = profiles.xAxis->range();
    const QCPRange values = profiles.yAxis->range();
    // A wheel delta of 240 at the plot's origin; the key axis must keep both ends while the field
    // axis shrinks below 90 % of its size.
    wheelOnPlot(profiles, plotPixel(profiles, 0.0, 0.0), 240);
    EXPECT_DOUBLE_EQ(profiles.xAxis->range().lower, keys.lower);
    EXPECT_DOUBLE_EQ(profiles.xAxis->range().upper, keys.upper);
    EXPECT_LT(profiles.yAxis->range().size(), 0.9 * values.size());
}
