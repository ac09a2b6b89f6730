/*
 * Drives the plug-in's main form for the tests. start initialises and runs the plug-in inside the
 * host panel, keeps the form pointer and pumps events until the layout check holds. The button
 * helpers then aim xdotool, or click, at a button's centre in the plug-in window, so they need a
 * successful start first.
 */
#include "StartedForm.h"

namespace nodalis::test {

bool StartedForm::start()
{
    // Either step returning nonzero fails the start, and run is reached only after init returned
    // 0.
    if (plugin.init(0) != 0 || plugin.run(panel.window()) != 0)
        return false;
    form = plugin.mainForm();
    // All three must hold together: client width 1016, the chart mapped and the charts laid out.
    // Mapping alone is not enough, since the layout follows later.
    return pumpUntil(
        [&] { return form->client().width() == 1016 && gtk_widget_get_mapped(form->XYChart->widget()) && laidOut(); });
}

bool StartedForm::laidOut() const
{
    // The connection strip is taken off Panel1's width and the rest is split. For example, Panel1
    // 1000 and strip 200 give a chart of 400 and pnOsc 400.
    const double strip = form->pnConnection->width();
    return form->XYChart->width() == (form->Panel1->width() - strip) / 2 &&
           form->pnOsc->width() == form->Panel1->width() - strip - form->XYChart->width() &&
           form->pnOsc->height() == form->pnConnection->height() &&
           form->pnOsc2->y() + form->pnOsc2->height() == form->pnOsc->height();
}

void StartedForm::pressRepeatedly(const SpeedButton* button, int times)
{
    if (times <= 0)
        return;
    // The centre is truncated to int, and one xdotool run clicks button 1 `times` times with 40 ms
    // between clicks.
    runPumping({"xdotool", "mousemove", "--window", std::to_string(plugin.getHandle()),
                std::to_string(static_cast<int>(button->x() + button->width() / 2)),
                std::to_string(static_cast<int>(button->y() + button->height() / 2)), "click", "--repeat",
                std::to_string(times), "--delay", "40", "1"});
    settle();
}

void StartedForm::startPaused()
{
    const std::string window = std::to_string(plugin.getHandle());
    auto middle = [](const SpeedButton* button) {
        return std::vector<std::string>{std::to_string(static_cast<int>(button->x() + button->width() / 2)),
                                        std::to_string(static_cast<int>(button->y() + button->height() / 2))};
    };
    const auto start = middle(form->sbModelingStart);
    const auto pause = middle(form->sbModelingPause);
    // A single xdotool process makes both clicks, so no test code runs between them.
    runPumping({"xdotool", "mousemove", "--window", window, start[0], start[1], "click", "1", "mousemove", "--window",
                window, pause[0], pause[1], "click", "1"});
    settle();
}

void StartedForm::press(const SpeedButton* button)
{
    click(plugin.getHandle(), static_cast<int>(button->x() + button->width() / 2),
          static_cast<int>(button->y() + button->height() / 2));
}

}  // namespace nodalis::test
