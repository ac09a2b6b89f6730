// The probes dragged with the mouse, their grid points and texts, and the
// time marker set by clicks into an oscillogram.

#include "StartedForm.h"

#include <gtest/gtest.h>

#include <regex>

namespace nodalis::test {
namespace {

// StartedForm supplies plugin, form, start and press; each test starts the plug-in with its form
// running and shuts it down afterwards.
class ProbeTest : public testing::Test, protected StartedForm {
protected:
    void SetUp() override { ASSERT_TRUE(start()); }
    void TearDown() override { plugin.done(); }

    // A point of a control in the coordinates of the model's window.
    std::pair<int, int> inWindow(const Control& control, double x, double y) const
    {
        // Translates from the control's widget to the model window, the frame xdotool's --window
        // coordinates use.
        int wx = 0;
        int wy = 0;
        gtk_widget_translate_coordinates(control.widget(), GTK_WIDGET(form->window()), static_cast<int>(x),
                                         static_cast<int>(y), &wx, &wy);
        return {wx, wy};
    }

    // Presses at the handle's centre, moves through the halfway height to toWindowY and releases,
    // so the form gets at least one motion event in between; x never changes.
    void drag(const SelectionPoint* handle, int toWindowY)
    {
        const Rect& b = handle->bounds();
        const auto [x, y] = inWindow(*form->pnConnection, b.x + b.width / 2, b.y + b.height / 2);
        // getHandle is the plug-in's X window, used as xdotool's reference window.
        const std::string window = std::to_string(plugin.getHandle());
        runPumping({"xdotool",
                    "mousemove",
                    "--window",
                    window,
                    std::to_string(x),
                    std::to_string(y),
                    "mousedown",
                    "1",
                    "mousemove",
                    "--window",
                    window,
                    std::to_string(x),
                    std::to_string((y + toWindowY) / 2),
                    "mousemove",
                    "--window",
                    window,
                    std::to_string(x),
                    std::to_string(toWindowY),
                    "mouseup",
                    "1"});
        settle();
    }

    void clickInto(const LineChart& chart, double x, double y)
    {
        const auto [wx, wy] = inWindow(chart, x, y);
        click(plugin.getHandle(), wx, wy);
        settle();
    }

    std::string labelText(const Label& label) const
    {
        // The Label widget is a bin whose child GtkLabel holds the text.
        return gtk_label_get_text(GTK_LABEL(gtk_bin_get_child(GTK_BIN(label.widget()))));
    }
};

// With the 2 m strip split into 1000 grid points, each point is 2 mm: 1.7 m is index 850, 0.5 m is
// 250 and 0.3 m is 150. [.,] accepts either decimal separator.
TEST_F(ProbeTest, DefaultHeightsPickTheirGridPointsAndShowMetres)
{
    struct Expected {
        const SelectionPoint* handle;
        const Text* text;
        int index;
        const char* metres;
    };
    for (const Expected& e :
         {Expected{form->selpnt0, form->txt0, 850, "1[.,]700"}, Expected{form->selpnt1, form->txt1, 250, "0[.,]500"},
          Expected{form->selpnt2, form->txt2, 150, "0[.,]300"}}) {
        EXPECT_EQ(e.handle->tag, e.index);
        EXPECT_TRUE(std::regex_match(e.text->text(), std::regex(e.metres))) << e.text->text();
        EXPECT_EQ(e.handle->bounds().x, 0);
        // The text is centred on the handle across the strip.
        EXPECT_NEAR(e.text->bounds().y + e.text->bounds().height / 2, e.handle->bounds().y, 1);
        EXPECT_EQ(e.text->bounds().width, form->pnConnection->width() - 4);
    }
    // Placed again and again (every start and resize), they stay put.
    for (int n = 0; n < 5; ++n) {
        press(form->sbModelingStart);
        press(form->sbModelingStop);
    }
    EXPECT_EQ(form->selpnt0->tag, 850);
    EXPECT_EQ(form->selpnt1->tag, 250);
    EXPECT_EQ(form->selpnt2->tag, 150);
}

TEST_F(ProbeTest, DraggingBeyondTheStripsEndsClampsToTheEndPoints)
{
    // A short run before stopping gives the probes a stored history to show.
    press(form->sbModelingStart);
    pump(300);
    press(form->sbModelingStop);
    drag(form->selpnt1, 2);  // far above the strip, in the tool bar
    // The clamp lands on the top end point, index 1000 or 2.000 m.
    EXPECT_EQ(form->selpnt1->tag, 1000);
    EXPECT_GE(form->txt1->bounds().y, 0) << "the text stays on the strip";
    EXPECT_TRUE(std::regex_match(form->txt1->text(), std::regex("2[.,]000"))) << form->txt1->text();
    EXPECT_EQ(form->selpnt1->bounds().x, 0);
    // The oscillogram now shows the stored history of the top point.
    const FastLineSeries& top = *(*form->pointHistory)[1000];
    ASSERT_GT(top.count(), 0u);
    ASSERT_EQ(form->lnPos1->count(), top.count());
    EXPECT_EQ(form->lnPos1->y(top.count() - 1), top.y(top.count() - 1));

    // The strip's lower edge in window coordinates; only its y is needed.
    const auto [x, bottom] = inWindow(*form->pnConnection, 0, form->pnConnection->height());
    (void)x;
    drag(form->selpnt1, bottom + 30);  // below the strip
    // Below the strip the clamp lands on index 0, 0.000 m.
    EXPECT_EQ(form->selpnt1->tag, 0);
    EXPECT_LE(form->txt1->bounds().y + form->txt1->bounds().height, form->pnConnection->height());
    EXPECT_TRUE(std::regex_match(form->txt1->text(), std::regex("0[.,]000"))) << form->txt1->text();
    // The connector goes up from the handle to the middle oscillogram.
    EXPECT_DOUBLE_EQ(form->ln1->bounds().y, form->selpnt1->bounds().y);
}

// markerTime is -1 while no marker is set.
TEST_F(ProbeTest, MarkerOnlyWhileNotRunningAndInsideThePlot)
{
    LineChart& chart = *form->chPos1;
    const double width = chart.width();
    // Slightly below the centre, well clear of the top margin.
    const double middle = chart.height() / 2 + 10;
    press(form->sbModelingStart);
    clickInto(chart, width / 2, middle);
    EXPECT_DOUBLE_EQ(form->markerTime, -1) << "a click while running does nothing";
    press(form->sbModelingPause);

    // Clicks at a quarter and at three quarters of the width; both must fall within the time axis.
    clickInto(chart, width / 4, middle);
    const double early = form->markerTime;
    ASSERT_GT(early, chart.bottomAxis().minimum());
    ASSERT_LT(early, chart.bottomAxis().maximum());
    clickInto(chart, width * 3 / 4, middle);
    const double late = form->markerTime;
    const double span = chart.bottomAxis().maximum() - chart.bottomAxis().minimum();
    // Half the chart's width, a little more than half the plot's.
    EXPECT_GT(late - early, 0.5 * span);
    EXPECT_LT(late - early, 0.6 * span);
    // y = 5 lies in the margin above the plot, so the marker must keep the value from the last
    // click.
    clickInto(chart, width / 2, 5);  // in the top margin, outside the plot
    EXPECT_DOUBLE_EQ(form->markerTime, late);

    // The label becomes visible only after the loop runs, so the test waits for it.
    ASSERT_TRUE(pumpUntil([&] { return gtk_widget_get_visible(form->lbPos->widget()); }));
    const std::string shown = labelText(*form->lbPos);
    EXPECT_TRUE(std::regex_match(shown, std::regex("Положение = \\d+[.,]\\d{3,6}"))) << shown;
    screenshot("marker");

    // A new start clears the marker and hides the label.
    press(form->sbModelingStop);
    press(form->sbModelingStart);
    EXPECT_DOUBLE_EQ(form->markerTime, -1);
    EXPECT_FALSE(gtk_widget_get_visible(form->lbPos->widget()));
    press(form->sbModelingStop);
}

// The shortest window (0.2 m at 400 m/s: 1 ms, before and after it moved on
// with the run) and the longest (10 m at 1 m/s: 20 s).
TEST_F(ProbeTest, TimeLabelsCarryTheDecimalsOfTheStepLieBelowThePlotAndNeverOverlap)
{
    // decimals is the number of digits expected after the separator; moveOn lets the run scroll
    // the axis before stopping.
    struct Case {
        double length, speed;
        bool moveOn;
        int decimals;
        const char* name;
    };
    for (const Case& c : {Case{0.2, 400, false, 4, "labels-shortest"}, Case{0.2, 400, true, 4, "labels-shortest-later"},
                          Case{10, 1, false, 0, "labels-longest"}}) {
        SCOPED_TRACE(c.name);
        TfmSettings* settings = plugin.settings();
        gtk_spin_button_set_value(GTK_SPIN_BUTTON(settings->sbxLen.widget()), c.length);
        gtk_spin_button_set_value(GTK_SPIN_BUTTON(settings->sbxSpeed.widget()), c.speed);
        press(form->sbModelingStart);
        if (c.moveOn) {
            // Waits until the visible time range starts after 1, so the labels shown come from a
            // later part of the run.
            ASSERT_TRUE(pumpUntil([&] { return form->chPos0->bottomAxis().minimum() > 1; }, 30000));
        }
        press(form->sbModelingStop);
        // Gives the charts 150 ms to repaint after the stop before the screenshot.
        pump(150);
        screenshot(c.name);
        // With 4 decimals the pattern is \d+[.,]\d{4}, matching e.g. 0,0005; with 0 decimals only
        // whole numbers match.
        const std::regex text(c.decimals == 0 ? std::string("\\d+")
                                              : "\\d+[.,]\\d{" + std::to_string(c.decimals) + "}");
        for (const LineChart* chart : {form->chPos0, form->chPos1, form->chPos2}) {
            const auto& labels = chart->paintedLabels(chart->bottomAxis());
            ASSERT_GE(labels.size(), 3u);
            for (std::size_t n = 0; n < labels.size(); ++n) {
                const LineChart::AxisLabel& label = labels[n];
                EXPECT_TRUE(std::regex_match(label.text, text)) << label.text;
                EXPECT_GE(label.bounds.x, 0) << label.text;
                EXPECT_LE(label.bounds.x + label.bounds.width, chart->width()) << label.text;
                // At the chart's lower edge below the plot, where no curve
                // runs, not along the zero line.
                EXPECT_NEAR(label.bounds.y + label.bounds.height, chart->height(), 1) << label.text;
                if (n == 0)
                    continue;
                EXPECT_NE(label.text, labels[n - 1].text);
                // Labels are checked left to right, each at least 2 pixels after the end of the
                // one before.
                EXPECT_GE(label.bounds.x, labels[n - 1].bounds.x + labels[n - 1].bounds.width + 2)
                    << labels[n - 1].text << " and " << label.text << " overlap";
            }
        }
    }
}

// Dragging from 10 % to 25 % of the width covers about 15 % of the plot, which must shrink the
// time range below half.
TEST_F(ProbeTest, ZoomShowsTenStepsAndNewerSamplesMoveTheRangeOn)
{
    LineChart& chart = *form->chPos2;
    press(form->sbModelingStart);
    press(form->sbModelingPause);
    const double span = chart.bottomAxis().maximum() - chart.bottomAxis().minimum();
    const auto [fromX, fromY] = inWindow(chart, chart.width() * 0.1, chart.height() * 0.3);
    const auto [toX, toY] = inWindow(chart, chart.width() * 0.25, chart.height() * 0.8);
    const std::string window = std::to_string(plugin.getHandle());
    runPumping({"xdotool",
                "mousemove",
                "--window",
                window,
                std::to_string(fromX),
                std::to_string(fromY),
                "mousedown",
                "1",
                "mousemove",
                "--window",
                window,
                std::to_string((fromX + toX) / 2),
                std::to_string((fromY + toY) / 2),
                "mousemove",
                "--window",
                window,
                std::to_string(toX),
                std::to_string(toY),
                "mouseup",
                "1"});
    settle();
    ChartAxis& time = chart.bottomAxis();
    const double width = time.maximum() - time.minimum();
    ASSERT_LT(width, 0.5 * span) << "zoomed into the time axis";
    // The axis increment is set to a tenth of the zoomed width.
    EXPECT_NEAR(time.increment(), width / 10, 1e-12);

    // Stepping on until the samples pass the zoomed range's end, at least
    // once: on a busy machine the run before the pause may already have
    // passed it.
    const double end = time.maximum();
    // Yields 0 while the series is empty, so the loop keeps stepping.
    auto newest = [&] { return form->lnPos2->count() ? form->lnPos2->x(form->lnPos2->count() - 1) : 0.0; };
    // do-while steps at least once, even when the newest sample is already past end.
    do
        press(form->sbModelingStepForward);
    while (newest() <= end);
    EXPECT_NEAR(time.maximum() - time.minimum(), width, 1e-9);
    // The range keeps its width and is centred on the newest sample: with a width of 0.01 and the
    // newest sample at 3.0, the range is 2.995 to 3.005.
    EXPECT_NEAR(time.maximum(), newest() + width / 2, 1e-9);
    press(form->sbModelingStop);
}

}  // namespace
}  // namespace nodalis::test
