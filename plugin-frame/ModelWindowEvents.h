#pragma once
// The event handlers model windows share. A model window calls them from its
// own overrides:
//
//   void closeEvent(QCloseEvent* event) override { refuseClose(*event); }
//   void keyPressEvent(QKeyEvent* event) override { closeOnEscape(*this, *event); }
//
// With both, Escape asks for a close that is refused: it has no visible effect.

class QCloseEvent;
class QKeyEvent;
class QWidget;

// The window refuses every request to close it.
void refuseClose(QCloseEvent& event);
// Escape asks the window to close; every other key is dropped.
void closeOnEscape(QWidget& window, QKeyEvent& event);
// Every key is dropped.
void dropKey(QKeyEvent& event);
