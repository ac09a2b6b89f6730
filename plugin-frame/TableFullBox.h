#pragma once

class QWidget;

// Tells the user that the clipboard table is full and the run was stopped.
// The box is not modal (the model window goes on painting); it is a child of
// the window named "tableFullBox", made once and shown again when needed.
void showTableFullBox(QWidget& parent);
