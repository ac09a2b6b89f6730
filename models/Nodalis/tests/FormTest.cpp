// The main form and the parameter window in a host panel, driven with real
// clicks: the enable rules of the tool bar, the lock of the parameters, the
// opening of the parameter window and a fresh form after every start.

#include "DialogInput.h"
#include "StartedForm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace nodalis::test {
namespace {

// The sensitivity of the five run buttons, compared field by field; the stream operator below lets
// gtest print both sides of a failed comparison.
struct ToolBarState {
    bool start, pause, stop, stepBack, stepForward;
    bool operator==(const ToolBarState& other) const
    {
        return start == other.start && pause == other.pause && stop == other.stop && stepBack == other.stepBack &&
               stepForward == other.stepForward;
    }
};

std::ostream& operator<<(std::ostream& out, const ToolBarState& s)
{
    return out << "start " << s.start << " pause " << s.pause << " stop " << s.stop << " back " << s.stepBack
               << " forward " << s.stepForward;
}

// gtk_widget_is_sensitive also reflects insensitive parents, so a field inside a disabled
// container counts as locked.
bool sensitive(const Control& control)
{
    return gtk_widget_is_sensitive(control.widget());
}

// The visible flag, which is set before the window is mapped: it tells whether the form was shown,
// not whether it is on screen yet.
bool shown(const Form* form)
{
    return gtk_widget_get_visible(GTK_WIDGET(form->window()));
}

// Counts toplevels of exactly this title, hidden ones included, as gtk_window_list_toplevels
// returns them; untitled windows never count.
int toplevelsTitled(const std::string& title)
{
    int count = 0;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item; item = item->next) {
        const char* shownTitle = gtk_window_get_title(GTK_WINDOW(item->data));
        count += shownTitle && title == shownTitle;
    }
    g_list_free(toplevels);
    return count;
}

double spinValue(const SpinBox& box)
{
    return gtk_spin_button_get_value(GTK_SPIN_BUTTON(box.widget()));
}

// Each test starts with a freshly started form from StartedForm and ends with done, so no run or
// window carries over.
class FormTest : public testing::Test, protected StartedForm {
protected:
    void SetUp() override { ASSERT_TRUE(start()); }
    void TearDown() override { plugin.done(); }

    ToolBarState toolBar() const
    {
        // Same order as the fields of ToolBarState.
        return {sensitive(*form->sbModelingStart), sensitive(*form->sbModelingPause), sensitive(*form->sbModelingStop),
                sensitive(*form->sbModelingStepBack), sensitive(*form->sbModelingStepForward)};
    }

    bool pauseLooksPressed() const
    {
        // Pause is a toggle: its pressed look is separate from whether it takes clicks.
        return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(form->sbModelingPause->widget()));
    }

    // Whether the fields that define the string and the source take input.
    std::vector<bool> lockableFields() const
    {
        // Seven fields in this order; the time divisor and time step are left out, since they stay
        // editable during a run.
        TfmSettings* s = plugin.settings();
        return {sensitive(s->sbxFreq),    sensitive(s->sbxSpeed),      sensitive(s->sbxAmp),
                sensitive(s->sbxLen),     sensitive(s->sbxCoeffRefUp), sensitive(s->sbxCoeffRefDown),
                sensitive(s->sbxCoeffAtt)};
    }
};

TEST_F(FormTest, ToolBarFollowsStartPauseAndStop)
{
    // Stopped allows only start; running allows pause and stop; paused adds both steps.
    const ToolBarState stopped{true, false, false, false, false};
    const ToolBarState running{false, true, true, false, false};
    const ToolBarState paused{false, true, true, true, true};
    TfmSettings* settings = plugin.settings();
    ASSERT_NE(settings, nullptr);
    // Seven entries, one per field of lockableFields.
    const std::vector<bool> open(7, true);
    const std::vector<bool> locked(7, false);

    EXPECT_EQ(toolBar(), stopped);
    EXPECT_EQ(lockableFields(), open);

    press(form->sbModelingStart);
    EXPECT_EQ(toolBar(), running);
    EXPECT_TRUE(form->tmModeling->enabled());
    EXPECT_EQ(lockableFields(), locked);
    EXPECT_TRUE(sensitive(settings->sbxTimeDivisor));
    EXPECT_TRUE(sensitive(settings->sbxTimeStep));
    screenshot("running");

    press(form->sbModelingPause);
    EXPECT_EQ(toolBar(), paused);
    EXPECT_FALSE(form->tmModeling->enabled());
    EXPECT_TRUE(pauseLooksPressed());
    EXPECT_EQ(lockableFields(), locked);

    // Steps are taken while paused and leave every button as it was.
    press(form->sbModelingStepForward);
    press(form->sbModelingStepBack);
    EXPECT_EQ(toolBar(), paused);

    // A second press on pause resumes the run and releases the toggle.
    press(form->sbModelingPause);
    EXPECT_EQ(toolBar(), running);
    EXPECT_FALSE(pauseLooksPressed());
    EXPECT_TRUE(form->tmModeling->enabled());

    // Stop from pause clears both the toggle's look and the pause action's checked state, and
    // unlocks the fields.
    press(form->sbModelingPause);
    press(form->sbModelingStop);
    EXPECT_EQ(toolBar(), stopped);
    EXPECT_FALSE(pauseLooksPressed());
    EXPECT_FALSE(form->acModelingPause.checked());
    EXPECT_EQ(lockableFields(), open);

    press(form->sbModelingStop);  // disabled: nothing happens
    EXPECT_EQ(toolBar(), stopped);
}

// The texts of the message boxes shown while the main loop runs.
class BoxTexts {
public:
    // Polls every 20 ms on the default main context, which the nested loop of a modal box also
    // runs, so texts are caught while the box is up.
    BoxTexts() : source_(g_timeout_add(20, &BoxTexts::look, this)) {}
    // The source goes with the object, so look never runs with a dead this.
    ~BoxTexts() { g_source_remove(source_); }
    const std::vector<std::string>& texts() const { return texts_; }

private:
    static gboolean look(gpointer self)
    {
        auto* seen = static_cast<BoxTexts*>(self);
        GList* toplevels = gtk_window_list_toplevels();
        for (GList* item = toplevels; item; item = item->next) {
            if (!GTK_IS_MESSAGE_DIALOG(item->data) || !gtk_widget_get_mapped(GTK_WIDGET(item->data)))
                continue;
            gchar* text = nullptr;
            g_object_get(item->data, "text", &text, nullptr);
            const std::string shown = text ? text : "";
            g_free(text);
            // A box seen on several polls is recorded once; a second box with the same text
            // straight after it would be merged with it too.
            if (seen->texts_.empty() || seen->texts_.back() != shown)
                seen->texts_.push_back(shown);
        }
        g_list_free(toplevels);
        return G_SOURCE_CONTINUE;
    }

    std::vector<std::string> texts_;
    guint source_;
};

TEST_F(FormTest, StartWithSpeedZeroIsRefusedWithAWarning)
{
    TfmSettings* settings = plugin.settings();
    // Set directly rather than typed, to check first that the field accepts 0.
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(settings->sbxSpeed.widget()), 0);
    ASSERT_DOUBLE_EQ(spinValue(settings->sbxSpeed), 0) << "a speed of 0 can be entered";
    // The first point's sample count, compared after the refusal.
    const std::size_t samples = (*form->pointHistory)[0]->count();
    {
        // Inside this block the watchdog cancels whatever is still open after 60 s, and the
        // answerer presses Return in the box of that title; both end with the block.
        BoxTexts boxes;
        DialogWatchdog watchdog(60);
        const DialogAnswers answerer({{"Предупреждение", "", "Return"}});
        press(form->sbModelingStart);
        // Waits up to 60000 ms for a box; its text must be the one expected, and no second box may
        // follow.
        ASSERT_TRUE(pumpUntil([&] { return !boxes.texts().empty(); }, 60000));
        ASSERT_EQ(boxes.texts(), std::vector<std::string>{"Скорость волны должна быть положительной."});
    }
    // After the box is answered nothing has started: buttons and fields are as when stopped, no
    // cells advanced, no samples added.
    EXPECT_FALSE(form->tmModeling->enabled());
    EXPECT_EQ(toolBar(), (ToolBarState{true, false, false, false, false}));
    EXPECT_EQ(lockableFields(), std::vector<bool>(7, true));
    EXPECT_EQ(form->cellsAdvanced, 0);
    EXPECT_EQ((*form->pointHistory)[0]->count(), samples);
    EXPECT_DOUBLE_EQ(form->chPos0->bottomAxis().maximum(), 4) << "the time axis of the last reset stays";

    // With speed 1 the same press starts the run, which is stopped again.
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(settings->sbxSpeed.widget()), 1);
    press(form->sbModelingStart);
    EXPECT_TRUE(form->tmModeling->enabled());
    press(form->sbModelingStop);
}

TEST_F(FormTest, PropertiesShowTheParameterWindowAtTheModelAreasLowerRightCorner)
{
    TfmSettings* settings = plugin.settings();
    EXPECT_FALSE(shown(settings));
    press(form->sbModelProperties);
    ASSERT_TRUE(pumpUntil([&] { return gtk_widget_get_mapped(GTK_WIDGET(settings->window())); }));
    settle();
    EXPECT_STREQ(gtk_window_get_title(settings->window()), "Настройки");
    EXPECT_TRUE(gtk_window_get_type_hint(settings->window()) == GDK_WINDOW_TYPE_HINT_UTILITY);
    // The X window of the parameter window is 537 x 162.
    const WindowState shown = windowState(xidOf(GTK_WIDGET(settings->window())));
    EXPECT_EQ(shown.width, 537);
    EXPECT_EQ(shown.height, 162);
    // Panel1 lies below the tool bar in the form at (2, 2) of the panel at (0, 0).
    const int right = 2 + static_cast<int>(form->Panel1->x() + form->Panel1->width());
    const int bottom = 2 + static_cast<int>(form->Panel1->y() + form->Panel1->height());
    int x = 0;
    int y = 0;
    gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(settings->window())), &x, &y);
    // gdk_window_get_origin gives root coordinates, which equal the panel's because the panel is
    // at (0, 0); the window's lower right corner lands on Panel1's.
    EXPECT_EQ(x, right - 537);
    EXPECT_EQ(y, bottom - 162);
    screenshot("properties");

    // Shown again where it is while it is visible.
    gtk_window_move(settings->window(), 30, 40);
    settle();
    // Pressed while visible, it stays at (30, 40) and is not placed at the corner again.
    press(form->sbModelProperties);
    gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(settings->window())), &x, &y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
}

TEST_F(FormTest, EscapeClosesTheParameterWindowWhereverItsFocusIs)
{
    TfmSettings* settings = plugin.settings();
    GtkWidget* window = GTK_WIDGET(settings->window());
    // Focus first in the frequency field, then in the time divisor, so Escape is tried from two
    // fields.
    const Control* fields[] = {&settings->sbxFreq, &settings->sbxTimeDivisor};
    for (const Control* focused : fields) {
        press(form->sbModelProperties);
        ASSERT_TRUE(pumpUntil([&] { return gtk_widget_get_mapped(window); }, 30000));
        // The widget gets the focus inside GTK; xdotool then gives the X window the input focus,
        // waiting for it with --sync, before sending Escape.
        gtk_widget_grab_focus(focused->widget());
        runPumping({"xdotool", "windowfocus", "--sync", std::to_string(xidOf(window)), "key", "Escape"});
        // Each round hides the window, so the next press of Properties must map it again.
        EXPECT_TRUE(pumpUntil([&] { return !gtk_widget_get_mapped(window); }, 30000));
    }
}

TEST_F(FormTest, EachStartShowsAFreshFormWithTheStartValues)
{
    TfmSettings* settings = plugin.settings();
    // Changed values, a shown parameter window and a running model are the state done must throw
    // away.
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(settings->sbxFreq.widget()), 42);
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(settings->sbxLen.widget()), 1.5);
    press(form->sbModelProperties);
    press(form->sbModelingStart);
    // Exactly one window of that title exists before done.
    ASSERT_EQ(toplevelsTitled("Настройки"), 1);
    plugin.done();
    settle();
    // The closed form and its parameter window are gone, the panel empty.
    EXPECT_EQ(plugin.mainForm(), nullptr);
    EXPECT_EQ(plugin.settings(), nullptr);
    EXPECT_EQ(toplevelsTitled("Настройки"), 0);
    EXPECT_TRUE(childrenOf(panel.window()).empty());

    // A new start must show the fields' start values (frequency 1, length 2 and so on), not 42 and
    // 1.5.
    ASSERT_TRUE(start());
    TfmSettings* fresh = plugin.settings();
    ASSERT_NE(fresh, nullptr);
    struct Expected {
        const SpinBox& box;
        double value;
    };
    for (const Expected& e :
         {Expected{fresh->sbxFreq, 1}, Expected{fresh->sbxSpeed, 1}, Expected{fresh->sbxAmp, 100},
          Expected{fresh->sbxLen, 2}, Expected{fresh->sbxTimeStep, 0.1}, Expected{fresh->sbxTimeDivisor, 1},
          Expected{fresh->sbxCoeffRefUp, -100}, Expected{fresh->sbxCoeffRefDown, 100}, Expected{fresh->sbxCoeffAtt, 0}})
        EXPECT_DOUBLE_EQ(spinValue(e.box), e.value);
    EXPECT_EQ(toolBar(), (ToolBarState{true, false, false, false, false}));
    // The parameter window stays hidden until Properties is pressed.
    EXPECT_FALSE(shown(fresh));
}

TEST_F(FormTest, LayoutSharesTheWidthAndFollowsTheFormsSize)
{
    auto check = [&] {
        // The connection strip is 50 wide; the chart gets half of what is left.
        const double strip = form->pnConnection->width();
        EXPECT_EQ(strip, 50);
        EXPECT_DOUBLE_EQ(form->XYChart->width(), (form->Panel1->width() - strip) / 2);
        // The oscillogram panel starts one pixel inside the strip's right edge and takes the rest
        // of the width, at the strip's height.
        EXPECT_DOUBLE_EQ(form->pnOsc->x(), form->pnConnection->x() + strip - 1);
        EXPECT_DOUBLE_EQ(form->pnOsc->width(), form->Panel1->width() - strip - form->XYChart->width());
        EXPECT_DOUBLE_EQ(form->pnOsc->height(), form->pnConnection->height());
        // Three oscillograms split the height in thirds within half a pixel, the last ending at
        // the bottom.
        for (const Panel* oscillogram : {form->pnOsc0, form->pnOsc1, form->pnOsc2})
            EXPECT_NEAR(oscillogram->height(), form->pnOsc->height() / 3, 0.5);
        EXPECT_DOUBLE_EQ(form->pnOsc2->y() + form->pnOsc2->height(), form->pnOsc->height());
        // The probes at their stored heights of the strip, snapped to a grid
        // point (a thousandth of the strip).
        const double cell = form->pnConnection->height() / 1000;
        EXPECT_NEAR(form->selpnt0->bounds().y, form->pnConnection->height() * 0.15, cell);
        EXPECT_NEAR(form->selpnt2->bounds().y, form->pnConnection->height() * 0.85, cell);
    };
    // At the start size: tool bar 52 high, Panel1 right below it and 1016 - 1 = 1015 wide.
    EXPECT_EQ(form->tlbMain->height(), 52);
    EXPECT_EQ(form->Panel1->y(), 52);
    EXPECT_EQ(form->Panel1->width(), 1016 - 1);
    check();
    // The panel grows to 1200 x 760, so the form's client becomes 1196 x 756 and Panel1 756 - 52 -
    // 1 = 703 high.
    panel.resize(1200, 760);
    panel.fit(plugin.getHandle());
    // Waits for the size, the layout and the probe's move, which may come on later loop
    // iterations.
    EXPECT_TRUE(pumpUntil([&] {
        const double strip = form->pnConnection->height();
        return form->client().width() == 1196 && form->Panel1->height() == 756 - 52 - 1 && laidOut() &&
               std::abs(form->selpnt2->bounds().y - strip * 0.85) <= strip / 1000;
    }));
    EXPECT_EQ(form->Panel1->height(), 756 - 52 - 1);
    check();
}

TEST_F(FormTest, OnlyTheFrequencyRepeatsWhileItsArrowIsHeld)
{
    press(form->sbModelProperties);
    TfmSettings* settings = plugin.settings();
    ASSERT_TRUE(pumpUntil([&] { return gtk_widget_get_mapped(GTK_WIDGET(settings->window())); }));
    settle();
    const std::string window = std::to_string(xidOf(GTK_WIDGET(settings->window())));
    // Moves the pointer to (x, y) of the parameter window, presses or releases button 1, then lets
    // the form settle.
    auto button = [&](int x, int y, const char* action) {
        runPumping({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y), action, "1"});
        settle();
    };
    // The frequency's "+" held until it has repeated past 3.
    const auto pressed = std::chrono::steady_clock::now();
    button(145 + 92, 27, "mousedown");
    // Waits until the frequency goes past 3, up from its start value 1.
    const bool repeated = pumpUntil([&] { return spinValue(settings->sbxFreq) > 3; });
    const auto repeating =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - pressed);
    button(145 + 92, 27, "mouseup");
    // Checked only after the release, so a failure never leaves the button held.
    ASSERT_TRUE(repeated);
    // The other fields are untouched by the frequency's repeat.
    EXPECT_DOUBLE_EQ(spinValue(settings->sbxAmp), 100);
    EXPECT_DOUBLE_EQ(spinValue(settings->sbxLen), 2);
    // The other arrows held as long as the frequency's took to repeat step once.
    auto hold = [&](int x, int y) {
        button(x, y, "mousedown");
        pump(static_cast<int>(repeating.count()));
        button(x, y, "mouseup");
    };
    hold(145 + 92, 70 + 11);  // "+" of the amplitude, at 100 already: no change
    EXPECT_DOUBLE_EQ(spinValue(settings->sbxAmp), 100);
    hold(145 + 72, 70 + 11);  // "-" of the amplitude
    // One step from 100 to 99 and, below, from 2 to 2.01: these arrows do not repeat.
    EXPECT_DOUBLE_EQ(spinValue(settings->sbxAmp), 99);
    hold(145 + 92, 97 + 11);  // "+" of the length
    EXPECT_DOUBLE_EQ(spinValue(settings->sbxLen), 2.01);

    // A click on a label that names its field moves the focus there.
    click(xidOf(GTK_WIDGET(settings->window())), 60, 43 + 8);
    EXPECT_TRUE(gtk_widget_has_focus(settings->sbxSpeed.widget()));
}

TEST_F(FormTest, TwentyStartsLeaveNoWindowBehind)
{
    // The window count is taken with no form, the state each cycle returns to.
    plugin.done();
    settle();
    const int before = windowCount();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(start());
        // Each cycle runs the model and shows the parameter window before done, then pumps 30 ms.
        press(form->sbModelingStart);
        press(form->sbModelProperties);
        plugin.done();
        pump(30);
    }
    settle();
    // After twenty cycles no window is left above the starting count.
    EXPECT_EQ(windowCount(), before);
    // Starting once more checks the plug-in still starts, and gives TearDown's done a form to
    // close.
    ASSERT_TRUE(start());
}

}  // namespace
}  // namespace nodalis::test
