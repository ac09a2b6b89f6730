// The copied table against thermodynamics: adiabats of an insulated gas,
// the exponential approach to the wall temperature, the gas at rest.
#include "ThermixTestWindow.h"

#include <cmath>

namespace {

// The model's gas constant. The table's pressures come from it, while the isotherm helper's curves
// use 8.314, so those curves lie 8.314 / 8.3 above the model's points.
constexpr double R = 8.3;                    // the model's gas constant
// 100000 Pa × 7.854e-6 m³ / (8.314 × 300 K) = 3.1489e-4 mol, the amount that fills the 7.854 ml
// cylinder. With R = 8.3 the same amount reads 99831.6 Pa at rest, the pressure the last test
// checks.
constexpr double n0 = 3.148898093577099e-4;  // mol at 100000 Pa, 300 K in S L with 8.314

class ThermixPhysics : public ThermixTestWindow {
protected:
    // Chooses only when the box shows another gas, so a gas that is already selected is left alone
    // before each reset.
    void chooseGas(int gas)
    {
        if (box("gasBox").currentIndex() != gas)
            chooseItem(box("gasBox"), gas);
    }
};

TEST_F(ThermixPhysics, AnInsulatedGasFollowsItsAdiabatThereAndBack)
{
    const struct {
        int gas;
        double cv;  // in units of R
    } gases[] = {{0, 1.5}, {1, 2.5}, {2, 3.0}};
    // Zero conductivity insulates the walls, so the run has no heat exchange and must be
    // adiabatic. Speed 1000 gives the fast piston of 7.854 ml/s.
    moveSlider(slider("conductivitySlider"), 0);
    moveSlider(slider("speedSlider"), 1000);
    for (const auto& g : gases) {
        SCOPED_TRACE(testing::Message() << "gas " << g.gas);
        chooseGas(g.gas);
        click(button("resetButton"));
        click(button("runButton"));
        click(button("driveButton"));
        // One full drive cycle in and out; the drive switches itself off at its end.
        ASSERT_TRUE(advanceUntilDriveOff());
        click(button("runButton"));

        const auto table = rows(copiedTable());
        ASSERT_GT(table.size(), 150u);
        // For example, Cv = 2.5 R gives gamma = 1.4, and gamma - 1 = 1 / cv.
        const double gamma = 1 + 1 / g.cv;
        const Row& first = table.front();
        const double adiabat = first.pressure * std::pow(first.volume, gamma);
        double hottest = 0, smallest = 1e9;
        for (const Row& row : table) {
            // P V^gamma and T V^(gamma-1) are checked against the first row to 0.1 % for every row
            // of the cycle.
            EXPECT_NEAR(row.pressure * std::pow(row.volume, gamma) / adiabat, 1.0, 1e-3) << row.time;
            EXPECT_NEAR(row.temperature * std::pow(row.volume, gamma - 1) /
                            (first.temperature * std::pow(first.volume, gamma - 1)),
                        1.0, 1e-3)
                << row.time;
            hottest = std::max(hottest, row.temperature);
            smallest = std::min(smallest, row.volume);
        }
        // Five times compressed (to x = 0.2) and back to the wall temperature.
        EXPECT_NEAR(smallest, 7.854 * 0.2001, 0.08);
        // From T V^(1/cv) being constant: 300 × (0.9999 / 0.2)^(1/cv). For a diatomic gas that is
        // about 300 × 5^0.4 ≈ 571 K, within 2 %.
        EXPECT_NEAR(hottest, 300 * std::pow(0.9999 / 0.2, 1 / g.cv), 300 * std::pow(5.0, 1 / g.cv) * 0.02);
        // The piston returns to the starting volume along the same adiabat, so the gas ends at its
        // starting 300 K.
        EXPECT_NEAR(table.back().temperature, 300.0, 0.05);
    }
}

TEST_F(ThermixPhysics, AfterACompressionTheExcessTemperatureDecaysExponentially)
{
    const struct {
        int conductivitySlider, amountSlider, gas;
    } cases[] = {{30, 1000, 1}, {30, 2000, 1}, {50, 1000, 0}, {20, 500, 2}};
    moveSlider(slider("speedSlider"), 1000);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "k slider " << c.conductivitySlider << ", amount slider " << c.amountSlider
                                        << ", gas " << c.gas);
        moveSlider(slider("conductivitySlider"), c.conductivitySlider);
        moveSlider(slider("amountSlider"), c.amountSlider);
        chooseGas(c.gas);
        click(button("resetButton"));
        click(button("runButton"));
        click(button("driveButton"));
        // 40 ticks of compression, then the drive is switched off. Rows from then on keep a fixed
        // volume.
        advance(40);
        click(button("driveButton"));
        // The table's length at this point is the index of the first row after the drive stops.
        const std::size_t compressed = rows(copiedTable()).size();

        const double k = c.conductivitySlider / 100.0, a = c.amountSlider / 1000.0;
        const double cv = c.gas == 0 ? 1.5 : c.gas == 1 ? 2.5 : 3.0;
        // For the first case, k = 0.3 and a = 1: 3.1489e-4 × 2.5 × 8.3 / (0.1 × 0.09) ≈ 0.726 s.
        const double tau = a * n0 * cv * R / (0.1 * k * k);
        // Each tick adds 0.01 s, so three time constants are 3 × 0.726 / 0.01 ≈ 217 ticks.
        advance(static_cast<int>(3 * tau / 0.01));
        click(button("runButton"));
        const auto table = rows(copiedTable());
        ASSERT_GT(table.size(), compressed + 10);

        // ln(T - 300) against t over the rows with the drive off: a line of
        // slope -1/tau.
        const Row& start = table[compressed];
        ASSERT_GT(start.temperature - 300, 5.0);
        double sumT = 0, sumY = 0, sumTT = 0, sumTY = 0;
        int count = 0;
        for (std::size_t i = compressed; i < table.size(); ++i) {
            EXPECT_EQ(table[i].volume, start.volume);
            const double excess = table[i].temperature - 300;
            // The fit stops once the excess falls under 0.5 K. Below that, the table's four
            // decimals weigh more on the logarithm.
            if (excess < 0.5)
                break;
            const double t = table[i].time, y = std::log(excess);
            sumT += t, sumY += y, sumTT += t * t, sumTY += t * y, ++count;
        }
        ASSERT_GT(count, 10);
        // The least-squares slope of y against t over the fitted rows.
        const double slope = (count * sumTY - sumT * sumY) / (count * sumTT - sumT * sumT);
        EXPECT_NEAR(-1 / slope, tau, tau * 5e-3);
        // And it is the same exponential throughout, not only on average.
        const Row& later = table[compressed + static_cast<std::size_t>(count) - 1];
        EXPECT_NEAR(later.temperature - 300, (start.temperature - 300) * std::exp(-(later.time - start.time) / tau),
                    0.01 + (later.temperature - 300) * 5e-3);
    }
}

TEST_F(ThermixPhysics, GasAtRestReadsThePressureOfTheModelsGasConstant)
{
    click(button("runButton"));
    advance(1);
    // One tick at rest: t = 0.01 s, 99831.6093 Pa, the full 7.854 ml and 300 K.
    EXPECT_EQ(copiedTable(), header() + "0,0100\t99831,6093\t7,8540\t300,0000\n");
    advance(99);
    const auto table = rows(copiedTable());
    ASSERT_EQ(table.size(), 100u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_NEAR(table[i].time, 0.01 * (i + 1), 1e-9);
        // Exact equality holds because every row prints the same four-decimal cell and parses it
        // the same way.
        EXPECT_EQ(table[i].pressure, 99831.6093);
        EXPECT_EQ(table[i].temperature, 300.0);
    }
}

}  // namespace
