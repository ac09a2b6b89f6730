// Runs through the real plug-in: start, pause, the end of a crossing or a
// flight, a new start, the launch values, the force read-out, the scrolling
// time axis and the table.
#include "CopiedTable.h"
#include "MotivaWindow.h"

#include <cmath>

namespace {

constexpr double g = 9.81;

// A number of a read-out: the text after `name` up to the next tab.
double readout(const QString& text, const QString& name)
{
    const int at = text.indexOf(name);
    // Fails the test when `name` is missing.
    EXPECT_GE(at, 0) << text.toStdString();
    return text.mid(at + name.size()).section('\t', 0, 0).toDouble();
}

// The rows of a copied table after its header, split into cells.
std::vector<QStringList> rows(const QString& table, const QString& header)
{
    std::vector<QStringList> cells;
    for (const QString& line : tableRows(table, header))
        cells.push_back(line.split('\t'));
    return cells;
}

TEST_F(MotivaWindow, BoatRunEndsPastTheFarBankAndTheNextStartCrossesAfresh)
{
    choose(Boat);
    setSliders({0, 1000, 0, 500, 0});  // 5 m/s across, 0.5 m/s current: 10 s
    click(button("runButton"));
    EXPECT_EQ(button("runButton").text(), "Остановить");
    // Gives the run up to 1200 ticks to finish.
    ASSERT_TRUE(runToEnd(1200));
    EXPECT_EQ(button("runButton").text(), "Запустить");

    auto y = points(1);
    ASSERT_GE(y.size(), 2u);
    EXPECT_GT(y.back().value, 50.0);
    EXPECT_LT(y[y.size() - 2].value, 50.0);
    // The last point lies within one 0.01 s tick past the 10 s crossing.
    EXPECT_NEAR(y.back().key, 10.0, 0.0101);
    const auto x = points(0);
    // The drift is the 0.5 m/s current times the time.
    EXPECT_NEAR(x.back().value, 0.5 * x.back().key, 1e-6);
    const auto table = rows(copiedTable(), "t, с\tx, м\ty, м\n");
    ASSERT_EQ(table.size(), y.size());
    EXPECT_EQ(table.back(),
              QStringList({tableCell(y.back().key), tableCell(x.back().value), tableCell(y.back().value)}));

    // Nothing moves after the end, while the timer goes on.
    step(5);
    // No points are added after the end.
    EXPECT_EQ(points(1).size(), y.size());

    click(button("runButton"));
    EXPECT_TRUE(running());
    step();
    y = points(1);
    ASSERT_GE(y.size(), 1u);
    // A fresh run starts from time zero: the first point is t = 0.01 with y = 5 × 0.01 = 0.05 m.
    EXPECT_NEAR(y.front().key, 0.01, 1e-9);
    EXPECT_NEAR(y.front().value, 0.05, 1e-9);
    // Fewer than 20 points shows that the plot was emptied at the new start.
    EXPECT_LT(y.size(), 20u);
}

TEST_F(MotivaWindow, PausedRunGoesOnFromWhereItStood)
{
    choose(Oscillations);
    click(button("runButton"));
    step(20);
    click(button("runButton"));
    EXPECT_EQ(button("runButton").text(), "Запустить");
    const auto before = points(0);
    step(10);
    // No points are added while paused.
    EXPECT_EQ(points(0).size(), before.size());

    click(button("runButton"));
    step(10);
    const auto after = points(0);
    ASSERT_GT(after.size(), before.size());
    // Keys stay 0.01 apart across the pause, so no time is lost or repeated.
    for (std::size_t i = 1; i < after.size(); ++i)
        EXPECT_NEAR(after[i].key - after[i - 1].key, 0.01, 1e-9) << i;
}

TEST_F(MotivaWindow, LaunchHeightSpeedAndAngleAreTakenOnlyAtAReset)
{
    choose(Throw);  // 2.5 m, 5 m/s, horizontal
    // The new sliders change the label, but the run keeps the launch values taken at the last
    // reset.
    setSliders({1000, 1000, 785});
    EXPECT_EQ(paramLabel(0).text(), "Начальная высота = 5.000 м");
    click(button("runButton"));
    step();
    const double t = points(1).front().key;
    EXPECT_NEAR(points(1).front().value, 2.5 - g * t * t / 2, 1e-5);
    EXPECT_NEAR(points(0).front().value, 5 * t, 1e-9);

    // The reset stops the run, empties the plot and takes the new height, speed and angle.
    click(button("resetButton"));
    EXPECT_FALSE(running());
    EXPECT_TRUE(points(1).empty());
    click(button("runButton"));
    step();
    const double t2 = points(1).front().key;
    // The angle is cast through float, as the slider value is.
    const double v = 10.0, angle = 0.785f;
    EXPECT_NEAR(points(1).front().value, 5 + v * std::sin(angle) * t2 - g * t2 * t2 / 2, 1e-4);
    EXPECT_NEAR(points(0).front().value, v * std::cos(angle) * t2, 1e-9);
}

TEST_F(MotivaWindow, ForceReadOutShowsTheVelocityTheWeightAndTheDragOfTheBall)
{
    choose(Throw);
    setSliders({1000, 1000, 0, 1000, 50});  // 5 m, 10 m/s, ball of 50 cm and 250 g
    click(button("resetButton"));
    click(button("runButton"));
    step();
    // Without friction: dx/dt = 10, mg = 0.25 × 9.81 = 2.4525, and a drag of 0.
    EXPECT_EQ(label("forceLabel").text(), "dx/dt = 10.000000\tmg = 2.452500\tFR = 0.000000");

    // Friction from the next tick on: the quadratic drag of the ball.
    click(checkBox("frictionBox"));
    click(button("resetButton"));
    click(button("runButton"));
    step(30);
    const double mass = 0.25, diameter = 0.5, v0 = 10;
    // k = 0.2π ≈ 0.628, the same k as in the model test.
    const double k = 0.2 * 3.14159265 * diameter * diameter / mass;
    const double t = points(0).back().key;
    const double vx = v0 / (1 + k * v0 * t);
    // The sign of vy does not matter here, because it is only raised to the fourth power.
    const double vy = std::sqrt(g / k) * std::tanh(t * std::sqrt(g * k));
    const QString text = label("forceLabel").text();
    EXPECT_NEAR(readout(text, "dx/dt = "), vx, 1e-4) << text.toStdString();
    EXPECT_NEAR(readout(text, "mg = "), mass * g, 1e-6);
    EXPECT_NEAR(readout(text, "FR = "), mass * k * std::sqrt(std::pow(vx, 4) + std::pow(vy, 4)), 1e-4);

    // Clearing it in flight: the horizontal speed stays as it was.
    click(checkBox("frictionBox"));
    step();
    const double kept = readout(label("forceLabel").text(), "dx/dt = ");
    step(5);
    // Without friction the horizontal speed stays exactly the same from tick to tick.
    EXPECT_EQ(readout(label("forceLabel").text(), "dx/dt = "), kept);
    EXPECT_EQ(readout(label("forceLabel").text(), "FR = "), 0.0);

    // Only the throw writes the read-out.
    choose(Boat);
    click(button("runButton"));
    step(3);
    // The label still holds a throw read-out after the boat runs.
    EXPECT_TRUE(label("forceLabel").text().startsWith("dx/dt = "));
}

TEST_F(MotivaWindow, BallEndsBelowTheGroundAndItsTableHoldsTheHeight)
{
    choose(Throw);
    click(button("runButton"));
    ASSERT_TRUE(runToEnd(200));
    const auto height = points(1);
    EXPECT_LT(height.back().value, 0.0);
    EXPECT_GT(height[height.size() - 2].value, 0.0);
    // The ball lands at sqrt(2 × 2.5 / g) ≈ 0.714 s, within one tick.
    EXPECT_NEAR(height.back().key, std::sqrt(2 * 2.5 / g), 0.0101);
    const auto table = rows(copiedTable(), "t, с\tx, м\ty, м\n");
    ASSERT_EQ(table.size(), height.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(table[i][2], tableCell(height[i].value)) << i;
    // The last height is small and negative, and its cell keeps the sign.
    EXPECT_EQ(table.back()[2].left(2), "-0");
}

TEST_F(MotivaWindow, TimeAxisScrollsWithTheOscillationsOnly)
{
    choose(Boat);
    click(button("runButton"));
    step(600);
    // Six seconds of the boat leave the time axis at 0 to 25.
    EXPECT_EQ(plot().xAxis->range(), QCPRange(0, 25));

    choose(Oscillations);
    click(button("runButton"));
    step(440);
    // At 4.4 s the oscillations still show 0 to 5.
    EXPECT_EQ(plot().xAxis->range(), QCPRange(0, 5));
    step(20);
    const double t = points(0).back().key;
    EXPECT_GT(t, 4.5);
    // Past 4.5 s the axis follows the latest time, keeping it 0.5 s from the right edge.
    EXPECT_NEAR(plot().xAxis->range().lower, t - 4.5, 1e-9);
    EXPECT_NEAR(plot().xAxis->range().upper, t + 0.5, 1e-9);
}

TEST_F(MotivaWindow, CopiedTableKeepsItsCommasAndRowsMatchThePlot)
{
    choose(Oscillations);
    click(button("runButton"));
    step(30);
    click(button("runButton"));
    const QString first = copiedTable();
    // Copying twice gives the same text.
    EXPECT_EQ(copiedTable(), first);
    // Decimal commas throughout, so the table holds no dot.
    EXPECT_FALSE(first.contains('.'));
    const auto table = rows(first, "t, ед\tx, ед\ty, ед\n");
    const auto x = points(0), y = points(1);
    ASSERT_EQ(table.size(), x.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(table[i], QStringList({tableCell(x[i].key), tableCell(x[i].value), tableCell(y[i].value)})) << i;

    // Rows added after a copy get their commas on the next copy.
    click(button("runButton"));
    step(5);
    const QString second = copiedTable();
    EXPECT_TRUE(second.startsWith(first));
    EXPECT_FALSE(second.contains('.'));
}

}  // namespace
