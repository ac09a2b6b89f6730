#include "Application.h"
#include "HostMain.h"
#include "platform/system/CommandLine.h"

#include <pango/pangocairo.h>

int main(int argc, char** argv)
{
    platform::SetCommandLine(argc, argv);
    // The font map looks for the system's fonts in a thread of its own; made
    // first, it does so while GTK starts.
    pango_cairo_font_map_get_default();
    int result = 0;
    {
        tApplication application(argc, argv);
        result = HostMain(application);
    }
    return result;
}
