// The toolkit's pieces with logic of their own: number patterns, axes,
// series, actions and timers.

#include "toolkit/Action.h"
#include "toolkit/ChartAxis.h"
#include "toolkit/FastLineSeries.h"
#include "toolkit/NumberFormat.h"
#include "toolkit/TickSchedule.h"
#include "toolkit/Timer.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <glib.h>
#include <gtest/gtest.h>

namespace nodalis {
namespace {

struct PatternCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(NumberFormatTest, PatternsInARussianFormat)
{
    // Comma as the decimal separator and a no-break space for grouping.
    const NumberFormat russian(",", "\u00a0");
    // Zero digits under # are dropped. A negative value that rounds to zero loses its sign, so
    // -0.0004 with 0.000 gives 0,000, and rounding can carry, so 99.9996 gives 100,000.
    const PatternCase cases[] = {
        {1.702, "0.000", "1,702"},
        {1.25, "0.000###", "1,250"},
        {1.2345678, "0.000###", "1,234568"},
        {0.0000004, "0.000###", "0,000"},
        {-0.0004, "0.000", "0,000"},
        {-12.5, "0.000", "-12,500"},
        {1234567.891, "#,##0.####", "1\u00a0234\u00a0567,891"},
        {0.2, "#,##0.####", "0,2"},
        {2, "#,##0.####", "2"},
        {-200.1, "#,##0.###", "-200,1"},
        {0.052, "0.000000", "0,052000"},
        {99.9996, "0.000", "100,000"},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(russian.format(c.value, c.pattern), c.expected) << c.pattern;
    // The second argument is the count of decimals: 2 with 3 gives 2,000.
    EXPECT_EQ(russian.fixed(2, 3), "2,000");
    EXPECT_EQ(russian.fixed(-100, 0), "-100");
}

TEST(NumberFormatTest, ParsesTheLocaleSeparatorAndThePoint)
{
    const NumberFormat russian(",", "\u00a0");
    EXPECT_EQ(russian.parse("1,5"), 1.5);
    EXPECT_EQ(russian.parse("1.5"), 1.5);
    EXPECT_EQ(russian.parse(" -0,25 "), -0.25);
    EXPECT_EQ(russian.parse("1\u00a0000,5"), 1000.5);
    EXPECT_EQ(russian.parse("+7"), 7);
    // Empty text, trailing junk, overflow, inf and nan all give no value.
    EXPECT_FALSE(russian.parse(""));
    EXPECT_FALSE(russian.parse("1,5x"));
    EXPECT_FALSE(russian.parse("abc"));
    EXPECT_FALSE(russian.parse("1e400"));
    EXPECT_FALSE(russian.parse("inf"));
    EXPECT_FALSE(russian.parse("nan"));
    // With a point as decimal separator, the comma in 1,000.5 is read as grouping.
    const NumberFormat english(".", ",");
    EXPECT_EQ(english.parse("1,000.5"), 1000.5);
}

TEST(ChartAxisTest, LabelsAtMultiplesOfTheIncrementAndPixelConversion)
{
    ChartAxis axis(ChartAxis::Orientation::Horizontal);
    axis.setMinMax(-200.1, 200.1);
    axis.setIncrement(50);
    // Labels start at the first multiple of 50 inside the range, so the ends -200.1 and 200.1 get
    // none.
    EXPECT_EQ(axis.labelValues(), (std::vector<double>{-200, -150, -100, -50, 0, 50, 100, 150, 200}));
    const Rect plot{10, 0, 400.2, 100};
    EXPECT_DOUBLE_EQ(axis.pixelOf(-200.1, plot), 10);
    // A width of 400.2 over a range of 400.2 makes one unit one pixel, so 0 lands at 10 + 200.1.
    EXPECT_DOUBLE_EQ(axis.pixelOf(0, plot), 210.1);
    EXPECT_DOUBLE_EQ(axis.valueAt(axis.pixelOf(123.4, plot), plot), 123.4);

    ChartAxis height(ChartAxis::Orientation::Vertical);
    height.setMinMax(0, 2);
    height.setIncrement(0.2);
    // 0 to 2 in steps of 0.2 gives 11 labels, both ends included.
    EXPECT_EQ(height.labelValues().size(), 11u);
    // The vertical axis grows upwards: the minimum is at the bottom, 100, and the maximum at 0.
    EXPECT_DOUBLE_EQ(height.pixelOf(0, plot), 100);
    EXPECT_DOUBLE_EQ(height.pixelOf(2, plot), 0);
    height.setIncrement(0);
    EXPECT_TRUE(height.labelValues().empty());
}

TEST(FastLineSeriesTest, KeepsIndexOrderAndOnlyTheNewestSamplesAtCapacity)
{
    // With capacity 3, after adding 0 to 4 only 2, 3 and 4 remain, oldest first.
    FastLineSeries series(3);
    for (int i = 0; i < 5; ++i)
        series.add(i, 10 * i);
    ASSERT_EQ(series.count(), 3u);
    EXPECT_EQ(series.x(0), 2);
    EXPECT_EQ(series.x(2), 4);
    EXPECT_EQ(series.y(1), 30);
    series.setX(0, 9);
    EXPECT_EQ(series.maxX(), 9);

    FastLineSeries copy;
    copy.add(5, 5);
    // The copy's own sample is replaced by the source's three.
    copy.assignValues(series);
    EXPECT_EQ(copy.count(), 3u);
    EXPECT_EQ(copy.x(0), 9);
    EXPECT_EQ(copy.y(2), 40);

    // Without a capacity given, samples stay in the order they were added, not sorted by x.
    FastLineSeries unsorted;
    for (double x : {3.0, -1.0, 2.0})
        unsorted.add(x, 0);
    EXPECT_EQ(unsorted.x(0), 3);
    EXPECT_EQ(unsorted.x(1), -1);
    series.clear();
    EXPECT_EQ(series.count(), 0u);
    series.add(1, 1);
    EXPECT_EQ(series.x(0), 1);
}

// Runs of samples land as single adds would, whatever the ring's head.
TEST(FastLineSeriesTest, RunsOfSamplesMatchSingleAdds)
{
    struct Case {
        int before, run;
    };
    // Covers a run into an empty ring, runs that wrap the head, runs of the capacity of 5 and
    // beyond it (7 then 20), and an empty run.
    for (const Case& c : {Case{0, 3}, Case{2, 3}, Case{4, 5}, Case{6, 4}, Case{1, 9}, Case{7, 20}, Case{9, 0}}) {
        SCOPED_TRACE(testing::Message() << c.before << " then " << c.run);
        FastLineSeries single(5);
        FastLineSeries runs(5);
        std::vector<double> xs;
        std::vector<double> ys;
        for (int i = 0; i < c.before; ++i) {
            single.add(i, -i);
            runs.add(i, -i);
        }
        for (int i = c.before; i < c.before + c.run; ++i) {
            single.add(i, -i);
            xs.push_back(i);
            ys.push_back(-i);
        }
        runs.addSamples(xs.data(), ys.data(), xs.size());
        ASSERT_EQ(runs.count(), single.count());
        for (std::size_t n = 0; n < single.count(); ++n) {
            EXPECT_EQ(runs.x(n), single.x(n));
            EXPECT_EQ(runs.y(n), single.y(n));
        }
        runs.add(99, 99);  // the ring goes on from the right head
        single.add(99, 99);
        for (std::size_t n = 0; n < single.count(); ++n)
            EXPECT_EQ(runs.x(n), single.x(n));
    }
}

TEST(ActionTest, DisabledDoesNothingAndAutoCheckTogglesBeforeTheHandler)
{
    Action action({"&Пауза", "", "Modeling", 2, true});
    std::vector<bool> seen;
    int changes = 0;
    action.setOnExecute([&] { seen.push_back(action.checked()); });
    action.addChangeListener([&] { ++changes; });
    action.execute();
    action.execute();
    // The checked state flips before the handler runs, so the first call sees true.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    action.setEnabled(false);
    action.execute();
    EXPECT_EQ(seen.size(), 2u);
    // Two toggles and the disabling make three changes; the ignored execute adds none.
    EXPECT_EQ(changes, 3);
}

TEST(TimerTest, AnExceptionInTheHandlerIsReportedAndTheTimerGoesOn)
{
    int ticks = 0;
    Timer timer(
        [&] {
            ++ticks;
            throw std::runtime_error("tick failed");
        },
        5);
    timer.setEnabled(true);
    testing::internal::CaptureStderr();
    // g_get_monotonic_time counts microseconds, so this waits at most 200 ms for three ticks.
    const gint64 end = g_get_monotonic_time() + 200000;
    while (ticks < 3 && g_get_monotonic_time() < end)
        g_main_context_iteration(nullptr, TRUE);
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_GE(ticks, 3);
    EXPECT_TRUE(timer.enabled());
    EXPECT_NE(reported.find("Nodalis: timer: tick failed"), std::string::npos);
    timer.setEnabled(false);
    EXPECT_FALSE(timer.enabled());
}

TEST(TimerTest, AHandlerThatStopsItsTimerEndsIt)
{
    int ticks = 0;
    Timer* self = nullptr;
    Timer timer(
        [&] {
            ++ticks;
            self->setEnabled(false);
        },
        5);
    // self is set after construction because the lambda needs the timer's address. It is read only
    // when a tick fires after setEnabled.
    self = &timer;
    timer.setEnabled(true);
    const gint64 end = g_get_monotonic_time() + 100000;
    // Non-blocking iterations for 100 ms give the timer many chances, yet only one tick may
    // happen.
    while (g_get_monotonic_time() < end)
        g_main_context_iteration(nullptr, FALSE);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer.enabled());
}

// Ticks served late keep their period on average; one served a whole
// period late or more lets the missed ticks go.
TEST(TickScheduleTest, DueTimesStayOnTheGridOfTheStart)
{
    struct Case {
        std::int64_t lateness;  // how late every tick is served
        std::int64_t dueAfterHundredTicks;
    };
    constexpr std::int64_t start = 1000;
    constexpr std::int64_t period = 50000;
    // Below a period late, the grid holds: after 100 ticks the due time is start + 101 periods.
    // From one period late, each served tick skips one, giving start + 201 periods.
    for (const Case& c :
         {Case{0, start + 101 * period}, Case{650, start + 101 * period}, Case{period - 1, start + 101 * period},
          Case{period, start + 201 * period}, Case{3 * period / 2, start + 201 * period}}) {
        SCOPED_TRACE(c.lateness);
        TickSchedule schedule(start, period);
        EXPECT_EQ(schedule.due(), start + period);
        for (int n = 0; n < 100; ++n) {
            const std::int64_t served = schedule.due() + c.lateness;
            // Each new due time lies after the time the tick was served.
            EXPECT_GT(schedule.next(served), served) << "tick " << n;
        }
        EXPECT_EQ(schedule.due(), c.dueAfterHundredTicks);
    }
}

}  // namespace
}  // namespace nodalis
