// GTK is initialised as the host does it; LC_NUMERIC of the process is then
// set back to "C" (as other toolkits in the process may do), so that only
// the environment can give the plug-in its number format.

#include <clocale>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

int main(int argc, char** argv)
{
    gtk_init(&argc, &argv);
    std::setlocale(LC_NUMERIC, "C");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
