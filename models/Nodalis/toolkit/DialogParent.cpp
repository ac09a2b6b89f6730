#include "DialogParent.h"

#include "Form.h"
#include "ProgramWindow.h"

#include <gdk/gdkx.h>

namespace nodalis {

namespace {

// The host's top level is a GTK window of this process: the plug-in is
// loaded into the program.
GtkWindow* programWindow(const Form& owner)
{
    const std::intptr_t own = owner.nativeWindow();
    if (own < 0)
        return nullptr;
    const std::uint32_t topLevel = programTopLevelWindow(static_cast<std::uint32_t>(own));
    if (topLevel == 0)
        return nullptr;
    GdkWindow* window = gdk_x11_window_lookup_for_display(gdk_display_get_default(), topLevel);
    gpointer widget = nullptr;
    if (window)
        gdk_window_get_user_data(window, &widget);
    return widget && GTK_IS_WINDOW(widget) && widget != owner.window() ? GTK_WINDOW(widget) : nullptr;
}

}  // namespace

void DialogParent::apply(const Form& owner, GtkWindow* dialog)
{
    GtkWindow* parent = programWindow(owner);
    if (!parent)
        return;
    gtk_window_set_transient_for(dialog, parent);
    gtk_window_set_position(dialog, GTK_WIN_POS_CENTER_ON_PARENT);
}

}  // namespace nodalis
