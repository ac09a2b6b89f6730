/*
 * Stores the arguments for later switch tests, then runs the host with one application object.
 */
#include "Application.h"
#include "HostMain.h"
#include "platform/CommandLine.h"

int main(int argc, char** argv)
{
    platform::SetCommandLine(argc, argv);
    int result = 0;
    {
        tApplication application(argc, argv);
        result = HostMain(application);
    }
    return result;
}
