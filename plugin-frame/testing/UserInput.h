#pragma once
// Input to a model's controls as a user gives it, through Qt's event
// delivery: a disabled control ignores it as it would ignore the user.

#include <Qt>

class QAbstractButton;
class QAbstractSlider;
class QComboBox;
class QWidget;

// A left click in the middle of the button.
void click(QAbstractButton& button);
// A drag of the slider's handle to the value: pressed, moved, released.
void moveSlider(QAbstractSlider& slider, int value);
// Chooses the item by keys (Home, then Down), as from the keyboard.
void chooseItem(QComboBox& box, int index);
// A key pressed and released on the widget.
void pressKey(QWidget& widget, Qt::Key key);
