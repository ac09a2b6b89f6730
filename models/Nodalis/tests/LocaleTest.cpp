// Numbers follow the user's locale from the environment, even though the
// process's LC_NUMERIC is "C" (see TestMain.cpp).

#include "PluginProcess.h"

#include <clocale>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace nodalis::test {
namespace {

std::string spinText(const SpinBox& box)
{
    return gtk_entry_get_text(GTK_ENTRY(box.widget()));
}

TEST(LocaleTest, SpinBoxesShowTheUsersDecimalSeparator)
{
    const char* wanted = std::getenv("NODALIS_EXPECT_DECIMAL");
    ASSERT_NE(wanted, nullptr) << "the test names the separator it expects";
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    LoadedPlugin plugin(pluginPath());
    ASSERT_EQ(plugin.init(0), 0);
    TfmSettings* settings = plugin.settings();
    const std::string decimal = wanted;
    EXPECT_EQ(spinText(settings->sbxLen), "2" + decimal + "000");
    EXPECT_EQ(spinText(settings->sbxTimeStep), "0" + decimal + "100");
    EXPECT_EQ(spinText(settings->sbxCoeffAtt), "0" + decimal + "00");
    EXPECT_EQ(spinText(settings->sbxFreq), "1");

    // Typed in the user's format, read back as the value.
    gtk_entry_set_text(GTK_ENTRY(settings->sbxLen.widget()), ("1" + decimal + "25").c_str());
    gtk_spin_button_update(GTK_SPIN_BUTTON(settings->sbxLen.widget()));
    EXPECT_DOUBLE_EQ(gtk_spin_button_get_value(GTK_SPIN_BUTTON(settings->sbxLen.widget())), 1.25);
    EXPECT_EQ(spinText(settings->sbxLen), "1" + decimal + "250");
    plugin.done();
}

}  // namespace
}  // namespace nodalis::test
