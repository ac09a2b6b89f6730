#pragma once
// Dialogs and boxes of an embedded form are transient for the host program's
// top-level window that holds the form: the window manager centres them on
// the program, keeps them above it and does not list them on their own.

#include <gtk/gtk.h>

namespace nodalis {

class Form;

class DialogParent {
public:
    // Before the dialog is shown; a form that is not embedded in a window of
    // this process leaves the dialog as it is.
    static void apply(const Form& owner, GtkWindow* dialog);
};

}  // namespace nodalis
