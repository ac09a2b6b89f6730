/*
 * Shows a modal warning with a single OK button and blocks in gtk_dialog_run until the user closes
 * it. The NestedLoop scope marks a nested loop as running for that time, and the dialog is
 * destroyed afterwards.
 */
#include "MessageBox.h"

#include "DialogParent.h"
#include "NestedLoop.h"

#include <gtk/gtk.h>

namespace nodalis {

void MessageBox::warning(const Form& owner, const std::string& text)
{
    GtkWidget* box =
        gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_WARNING, GTK_BUTTONS_NONE, "%s", text.c_str());
    gtk_dialog_add_button(GTK_DIALOG(box), "OK", GTK_RESPONSE_OK);
    gtk_window_set_title(GTK_WINDOW(box), "Предупреждение");
    // Above windows that stay on top, such as a parameter window.
    gtk_window_set_keep_above(GTK_WINDOW(box), TRUE);
    DialogParent::apply(owner, GTK_WINDOW(box));
    {
        NestedLoop loop;
        gtk_dialog_run(GTK_DIALOG(box));
    }
    gtk_widget_destroy(box);
}

}  // namespace nodalis
