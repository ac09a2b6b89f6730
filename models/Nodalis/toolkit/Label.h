#pragma once
// A one-line text. A click on it can move the focus to another control.

#include "Control.h"

#include <string>

namespace nodalis {

class Label : public Control {
public:
    enum class TextAlign { Leading, Center, Trailing };

    Label(Panel* parent, const std::string& text, TextAlign align = TextAlign::Leading);

    void setText(const std::string& text);
    // An auto-sized label takes the width of its text after every change.
    void setAutoSize(bool autoSize);
    void setFocusControl(Control* control) { focusControl_ = control; }

private:
    static gboolean clicked(GtkWidget* widget, GdkEventButton* event, gpointer self);
    void fitText();

    GtkWidget* label_;
    bool autoSize_ = false;
    Control* focusControl_ = nullptr;
};

}  // namespace nodalis
