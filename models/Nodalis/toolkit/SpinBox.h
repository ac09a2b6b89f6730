#pragma once
// A number field with arrows, a range, a step and a count of decimals,
// shown in the user's number format.

#include "Control.h"

namespace nodalis {

class SpinBox : public Control {
public:
    struct Settings {
        double min = 0;
        double max = 100;
        double value = 0;
        double increment = 1;
        int decimals = 0;
        // Whether holding an arrow keeps changing the value.
        bool repeatClick = false;
    };

    SpinBox(Panel* parent, const Settings& settings);

    double value() const;

private:
    static gboolean output(GtkSpinButton* spin, gpointer self);
    static gint input(GtkSpinButton* spin, gdouble* value, gpointer self);
    static gboolean pressed(GtkWidget* widget, GdkEventButton* event, gpointer self);

    GtkSpinButton* spin() const { return GTK_SPIN_BUTTON(widget()); }

    int decimals_;
    bool repeatClick_;
};

}  // namespace nodalis
