// The wave model in the loaded plug-in, driven by clicks on its tool bar,
// against a plain model of the string that shifts whole arrays cell by cell.

#include "StartedForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

namespace nodalis::test {
namespace {

constexpr int kPoints = 1001;
constexpr std::size_t kHistory = 2000;

struct Parameters {
    double frequency = 1, speed = 1, amplitude = 100, length = 2, divisor = 1;
    double reflectionUp = -100, reflectionDown = 100, attenuation = 0;
};

std::ostream& operator<<(std::ostream& out, const Parameters& p)
{
    return out << "f " << p.frequency << " c " << p.speed << " L " << p.length << " up " << p.reflectionUp << " down "
               << p.reflectionDown << " att " << p.attenuation;
}

// The string as plain arrays: every step shifts both waves by one cell.
class ShiftingString {
public:
    explicit ShiftingString(const Parameters& p) : p_(p), dx_(p.length / 1000), history_(kPoints) {}

    void tick()
    {
        const double dt = 0.05 / p_.divisor;
        const double front = cells_ * dx_ + p_.speed * dt;
        long k = 0;
        while ((cells_ + k) * dx_ <= front)
            ++k;
        const double delta = std::exp(-p_.attenuation * dx_);
        const double up = p_.reflectionUp / 100;
        const double down = p_.reflectionDown / 100;
        const double omega = p_.frequency * 6.283185307179586;
        for (long s = cells_; s < cells_ + k; ++s) {
            double feedback[2] = {0, 0};
            if (front >= 2 * p_.length) {
                feedback[1] = add_[0] * delta * down;
                feedback[0] = add_[1] * delta * down;
            }
            if (front >= p_.length) {
                for (int j = 0; j < 1000; ++j)
                    add_[j] = add_[j + 1] * delta;
                add_[1000] = wave_[999] * delta * up;
                add_[999] = wave_[1000] * delta * up;
            }
            for (int i = 1000; i >= 2; --i)
                wave_[i] = wave_[i - 1] * delta;
            for (int j = 1; j >= 0; --j)
                wave_[j] = std::trunc(p_.amplitude) * std::exp(-p_.attenuation * j * dx_) *
                               std::sin(omega / p_.speed * (s + 1 - j) * dx_) +
                           feedback[j];
            const double topBefore = sum_[1000];
            for (int i = 0; i < kPoints; ++i)
                sum_[i] = wave_[i] + add_[i];
            for (int q = 0; q < kPoints; ++q) {
                history_[q].push_back({s * dx_ / p_.speed, q == 1000 ? topBefore : sum_[q + 1]});
                while (history_[q].size() > kHistory)
                    history_[q].pop_front();
            }
        }
        cells_ += k;
    }

    long cells() const { return cells_; }
    double sum(int i) const { return sum_[i]; }
    const std::deque<std::pair<double, double>>& history(int i) const { return history_[i]; }

private:
    Parameters p_;
    double dx_;
    long cells_ = 0;
    double wave_[kPoints] = {};
    double add_[kPoints] = {};
    double sum_[kPoints] = {};
    std::vector<std::deque<std::pair<double, double>>> history_;
};

void setSpin(SpinBox& box, double value)
{
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(box.widget()), value);
}

class WaveTest : public testing::Test, protected StartedForm {
protected:
    void SetUp() override { ASSERT_TRUE(start()); }
    void TearDown() override { plugin.done(); }

    void apply(const Parameters& p)
    {
        TfmSettings* s = plugin.settings();
        setSpin(s->sbxFreq, p.frequency);
        setSpin(s->sbxSpeed, p.speed);
        setSpin(s->sbxAmp, p.amplitude);
        setSpin(s->sbxLen, p.length);
        setSpin(s->sbxTimeDivisor, p.divisor);
        setSpin(s->sbxCoeffRefUp, p.reflectionUp);
        setSpin(s->sbxCoeffRefDown, p.reflectionDown);
        setSpin(s->sbxCoeffAtt, p.attenuation);
    }

    // Started and paused; when the front is to pass `front` metres, run
    // until it has, then paused again.
    void runPausedTo(double front)
    {
        press(form->sbModelingStart);
        press(form->sbModelingPause);
        ASSERT_FALSE(form->tmModeling->enabled());
        if (form->frontDistance >= front)
            return;
        press(form->sbModelingPause);
        ASSERT_TRUE(pumpUntil([&] { return form->frontDistance >= front; }, 60000));
        press(form->sbModelingPause);
        ASSERT_FALSE(form->tmModeling->enabled());
    }
};

TEST_F(WaveTest, StepsMatchTheShiftingStringAcrossBothReflections)
{
    Parameters fixedTop;
    Parameters freeTopWithLoss;
    freeTopWithLoss.frequency = 3;
    freeTopWithLoss.length = 1.5;
    freeTopWithLoss.reflectionUp = 60;
    freeTopWithLoss.reflectionDown = -80;
    freeTopWithLoss.attenuation = 0.4;
    for (const Parameters& p : {fixedTop, freeTopWithLoss}) {
        SCOPED_TRACE(testing::Message() << p);
        apply(p);
        runPausedTo(2.6 * p.length);  // down once, up again and reflected at the source
        ShiftingString expected(p);
        while (expected.cells() < form->cellsAdvanced)
            expected.tick();
        ASSERT_EQ(expected.cells(), form->cellsAdvanced) << "the ticks took other step counts";
        EXPECT_DOUBLE_EQ(form->frontDistance, form->cellsAdvanced * p.length / 1000);

        double largest = 0;
        for (int i = 0; i < kPoints; ++i) {
            ASSERT_NEAR(form->ResultSeries->x(i), expected.sum(i), 1e-9 * p.amplitude) << "point " << i;
            EXPECT_NEAR(form->ResultSeries->y(i), i * p.length / 1000, 1e-12);
            largest = std::max(largest, std::fabs(expected.sum(i)));
        }
        EXPECT_GT(largest, 0.3 * p.amplitude);  // the comparison saw waves, not a resting string
        for (int q : {0, 1, 500, 999, 1000}) {
            const FastLineSeries& history = *(*form->pointHistory)[q];
            ASSERT_EQ(history.count(), expected.history(q).size()) << "point " << q;
            for (std::size_t n = 0; n < history.count(); n += 97) {
                EXPECT_NEAR(history.x(n), expected.history(q)[n].first, 1e-12);
                EXPECT_NEAR(history.y(n), expected.history(q)[n].second, 1e-9 * p.amplitude);
            }
        }
        press(form->sbModelingStop);
    }
}

TEST_F(WaveTest, FrontAdvancesByWholeCellsPerTick)
{
    struct Case {
        double divisor;
        long cellsPerTick;  // floor(c dt / dx) + 1 at c 1 m/s, L 2 m
    };
    for (const Case& c : {Case{1, 26}, Case{10, 3}, Case{1000, 1}}) {
        SCOPED_TRACE(c.divisor);
        Parameters p;
        p.divisor = c.divisor;
        apply(p);
        runPausedTo(0);
        const long before = form->cellsAdvanced;
        press(form->sbModelingStepForward);
        EXPECT_NEAR(form->cellsAdvanced - before, c.cellsPerTick, 1);
        const long stepped = form->cellsAdvanced;
        press(form->sbModelingStepBack);  // no earlier states are kept: back advances as well
        EXPECT_GT(form->cellsAdvanced, stepped);
        press(form->sbModelingStop);
    }
}

TEST_F(WaveTest, PauseKeepsTheStateAndStartResetsIt)
{
    apply(Parameters{});
    runPausedTo(5);
    const long cells = form->cellsAdvanced;
    const double value = form->ResultSeries->x(100);
    pump(200);  // paused: no tick
    EXPECT_EQ(form->cellsAdvanced, cells);
    press(form->sbModelingPause);
    ASSERT_TRUE(pumpUntil([&] { return form->cellsAdvanced > cells; }));
    press(form->sbModelingStop);
    const long stopped = form->cellsAdvanced;
    pump(200);
    EXPECT_EQ(form->cellsAdvanced, stopped);
    EXPECT_NE(form->ResultSeries->x(100), value);

    // A start begins from rest: the first tick's samples are the first ones.
    startPaused();
    if (form->cellsAdvanced == 0)
        press(form->sbModelingStepForward);
    ASSERT_LT(form->cellsAdvanced, 1000);
    EXPECT_EQ((*form->pointHistory)[0]->count(), static_cast<std::size_t>(form->cellsAdvanced));
    EXPECT_DOUBLE_EQ((*form->pointHistory)[0]->x(0), 0);
    EXPECT_DOUBLE_EQ(form->markerTime, -1);
    // Nothing beyond the front, which came up from the source again.
    for (int i = static_cast<int>(form->cellsAdvanced) + 1; i < kPoints; ++i)
        EXPECT_EQ(form->ResultSeries->x(i), 0) << i;
}

// The start values: A 100, 1 Hz, 1 m/s, 2 m, r_up -1, r_down 1, no loss.
TEST_F(WaveTest, DefaultsTakeAboutTwentySixCellsAndReflectInTicks39And78)
{
    startPaused();
    ASSERT_FALSE(form->tmModeling->enabled());
    for (LineChart* chart : {form->chPos0, form->chPos1, form->chPos2}) {
        EXPECT_DOUBLE_EQ(chart->bottomAxis().minimum(), 0);
        EXPECT_DOUBLE_EQ(chart->bottomAxis().maximum(), 4);  // 2 L / c
        EXPECT_DOUBLE_EQ(chart->bottomAxis().increment(), 0.4);
    }
    // The ticks that ran before the pause, counted on the plain string.
    ShiftingString reference{Parameters{}};
    long ticksDone = 0;
    for (; reference.cells() < form->cellsAdvanced; ++ticksDone)
        reference.tick();
    ASSERT_EQ(reference.cells(), form->cellsAdvanced);
    ASSERT_LT(ticksDone, 30);
    int ticksOf26 = 0;
    bool reflectedAtTop = false;
    for (long tick = ticksDone + 1; tick <= 78; ++tick) {
        const long before = form->cellsAdvanced;
        press(form->sbModelingStepForward);
        const long k = form->cellsAdvanced - before;
        ASSERT_TRUE(k == 25 || k == 26) << "tick " << tick << ": " << k;
        ticksOf26 += k == 26;
        bool downward = false;
        for (int i = 0; i < kPoints; ++i)
            downward = downward || form->AddSeries->x(i) != 0;
        EXPECT_EQ(downward, tick >= 39) << "tick " << tick;
        if (tick == 39) {
            EXPECT_NEAR(before * 0.002 + 0.05, 2.024, 1e-9) << "the front at the end of tick 39";
        }
        reflectedAtTop = reflectedAtTop || downward;
        // Point 1 holds the source's phase of the last step, plus the
        // feedback from the lower end once the front has gone 4 m.
        const double step = static_cast<double>(form->cellsAdvanced - 1);
        const double source = 100 * std::sin(6.283185307179586 * step * 0.002);
        if (tick < 78) {
            EXPECT_NEAR(form->WaveSeries->x(1), source, 1e-9) << "tick " << tick;
        } else {
            EXPECT_GT(std::fabs(form->WaveSeries->x(1) - source), 1e-6) << "no feedback in tick 78";
        }
    }
    EXPECT_TRUE(reflectedAtTop);
    EXPECT_GT(ticksOf26, (78 - ticksDone) * 3 / 4);
    press(form->sbModelingStop);
}

// What the class sees at the start values: a wave of 1 m running up, at the
// top after 2 s, then the fixed top's standing wave with nodes every 0.5 m
// down from the top and antinodes of twice the amplitude between them.
TEST_F(WaveTest, DefaultPictureIsTheFixedEndsStandingWaveOfOneMetre)
{
    startPaused();
    auto time = [&] { return form->cellsAdvanced * 0.002; };
    pressRepeatedly(form->sbModelingStepForward, static_cast<int>((1.8 - time()) / 0.052));
    while (time() + 0.052 < 2.0)
        press(form->sbModelingStepForward);
    // Below the top at 1.97 s: the string at rest above the front.
    const int front = static_cast<int>(form->cellsAdvanced);
    ASSERT_LT(front, 1000);
    for (int i = front + 2; i < kPoints; ++i)
        ASSERT_EQ(form->ResultSeries->x(i), 0) << i;
    // Zero crossings of the running wave lie half a wave length apart.
    std::vector<double> crossings;
    for (int i = 1; i < front; ++i) {
        const double a = form->ResultSeries->x(i - 1);
        const double b = form->ResultSeries->x(i);
        if ((a < 0) != (b < 0))
            crossings.push_back(form->ResultSeries->y(i));
    }
    ASSERT_GE(crossings.size(), 3u);
    for (std::size_t n = 1; n < crossings.size(); ++n)
        EXPECT_NEAR(crossings[n] - crossings[n - 1], 0.5, 0.005);
    screenshot("defaults-running-up");

    press(form->sbModelingStepForward);
    EXPECT_GE(time(), 2.0);
    EXPECT_NE(form->WaveSeries->x(1000), 0) << "the front is at the top after 2 s";

    // Between 3.2 s and 4 s the reflected wave covers the upper 1.2 m.
    pressRepeatedly(form->sbModelingStepForward, static_cast<int>((3.2 - time()) / 0.052));
    while (time() < 3.2)
        press(form->sbModelingStepForward);
    std::vector<double> largest(kPoints, 0);
    while (time() + 0.052 < 4.0) {
        press(form->sbModelingStepForward);
        for (int i = 0; i < kPoints; ++i)
            largest[i] = std::max(largest[i], std::fabs(form->ResultSeries->x(i)));
    }
    screenshot("defaults-standing-wave");
    for (double node : {2.0, 1.5, 1.0})
        EXPECT_LT(largest[static_cast<int>(node * 500)], 3) << "node at " << node;
    for (double antinode : {1.75, 1.25})
        EXPECT_GT(largest[static_cast<int>(antinode * 500)], 190) << "antinode at " << antinode;
    press(form->sbModelingStop);
}

TEST_F(WaveTest, HistoriesKeepTheLastTwoThousandSamples)
{
    apply(Parameters{});
    runPausedTo(4.5);  // 2250 cells
    for (int q : {0, 850, 1000}) {
        const FastLineSeries& history = *(*form->pointHistory)[q];
        ASSERT_EQ(history.count(), kHistory);
        const double dt = 0.002 / 1;
        EXPECT_NEAR(history.x(kHistory - 1), (form->cellsAdvanced - 1) * dt, 1e-9);
        EXPECT_NEAR(history.x(0), (form->cellsAdvanced - 2000) * dt, 1e-9);
    }
}

}  // namespace
}  // namespace nodalis::test
