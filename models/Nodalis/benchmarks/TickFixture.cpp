/*
 * Sets up the plug-in's main form for benchmarks: the form is made once per process, and each call
 * stops any run, writes the tick settings into the spin boxes of the window fmSettings points to,
 * and starts a run whose modeling timer is then disabled. showAtHostSize sizes the form's window
 * and pumps the main loop until it is drawn at that size.
 */
#include "TickFixture.h"

#include "FormReferences.h"
#include "GraphicsStarter.h"
#include "TfmSettings.h"
#include "toolkit/Application.h"

namespace nodalis::bench {

namespace {

void setSpin(SpinBox& box, double value)
{
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(box.widget()), value);
}

}  // namespace

TfmMain& startedForm(const TickSettings& settings)
{
    if (!fmMain) {
        GraphicsStarter::start();
        Application::instance().initialize();
        fmMain = &Application::instance().createForm<TfmMain>();
    }
    fmMain->acModelingStopExecute();
    TfmSettings& s = *fmSettings;
    setSpin(s.sbxFreq, settings.frequency);
    setSpin(s.sbxSpeed, settings.speed);
    setSpin(s.sbxAmp, settings.amplitude);
    setSpin(s.sbxLen, settings.length);
    setSpin(s.sbxTimeDivisor, settings.divisor);
    setSpin(s.sbxCoeffAtt, settings.attenuation);
    fmMain->acModelingStartExecute();
    fmMain->tmModeling->setEnabled(false);
    return *fmMain;
}

void showAtHostSize(TfmMain& form)
{
    gtk_window_resize(form.window(), 1016, 676);
    form.show();
    // Both checks are needed: the chart can be mapped before the client area has taken the new
    // width.
    while (!gtk_widget_get_mapped(form.XYChart->widget()) || form.client().width() != 1016)
        g_main_context_iteration(nullptr, TRUE);
}

}  // namespace nodalis::bench
