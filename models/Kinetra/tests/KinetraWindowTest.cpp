// The window's controls, the choice of a system, the run and the recorded
// table, on the real plug-in.
#include "KinetraTestWindow.h"

#include "ModelInspection.h"

namespace {

class KinetraWindow : public KinetraTestWindow
{
};

TEST_F(KinetraWindow, Screens)
{
    saveScreenshot("defaults");
    choose(Pendulum);
    run(40);
    saveScreenshot("pendulum");
    choose(Pulley);
    run(40);
    saveScreenshot("pulley");
}

} // namespace
