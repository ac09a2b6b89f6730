#pragma once
// Modal message boxes of the host.

#include <string>

namespace Gtk {
class Window;
}

namespace platform {

// The error icon and one OK button.
void ShowErrorBox(Gtk::Window* parent, const std::string& title, const std::string& text);
// The question icon, Yes and No, No the default; true for Yes.
bool AskYesNo(Gtk::Window* parent, const std::string& title, const std::string& text);

}  // namespace platform
