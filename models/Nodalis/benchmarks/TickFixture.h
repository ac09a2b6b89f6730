#pragma once
// The plug-in's main form built into the program (not loaded), so that its
// tick can be called directly; needs a display.

#include "TfmMain.h"

namespace nodalis::bench {

struct TickSettings {
    double frequency, speed, amplitude, length, divisor, attenuation;
};

// Creates the main form with these settings and starts a run (paused, so
// only the caller ticks).
TfmMain& startedForm(const TickSettings& settings);
// Shows the form at the size the program gives it at its start and waits
// until it is drawn.
void showAtHostSize(TfmMain& form);

}  // namespace nodalis::bench
