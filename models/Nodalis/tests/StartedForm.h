#pragma once
// The plug-in started into a host panel of the program's size, for the tests
// that drive its running form.

#include "PluginProcess.h"

namespace nodalis::test {

class StartedForm {
public:
    // Initialises and runs the plug-in; true once its form is laid out and shown.
    bool start();
    // A click in the middle of a tool bar button, as the user does it;
    // handled when this returns.
    void press(const SpeedButton* button);
    // `times` clicks in a row on one button.
    void pressRepeatedly(const SpeedButton* button, int times);
    // The charts share the width and the oscillograms fill their column; the
    // layout follows 50 ms after the last resize of a chart.
    bool laidOut() const;
    // Start and pause clicked in a row, so that at most a tick or two run
    // before the pause.
    void startPaused();

    HostPanel panel{1020, 680};
    LoadedPlugin plugin{pluginPath()};  // released (pmDone first) before the panel
    TfmMain* form = nullptr;
};

}  // namespace nodalis::test
