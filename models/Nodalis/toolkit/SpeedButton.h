#pragma once
// A flat button that shows its action's picture and hint and executes the
// action; it follows the action's enabled state. A button that stays
// pressed shows itself pressed while told so.

#include "Action.h"
#include "Control.h"
#include "ImageList.h"

namespace nodalis {

class SpeedButton : public Control {
public:
    SpeedButton(Panel* parent, Action& action, const ImageList& images);

    Action& action() const { return action_; }
    void setStaysPressed(bool staysPressed);
    void setPressed(bool pressed);

private:
    static void clicked(GtkButton* button, gpointer self);
    void refresh();

    Action& action_;
    bool staysPressed_ = false;
    bool pressed_ = false;
};

}  // namespace nodalis
