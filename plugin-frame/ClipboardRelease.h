#pragma once
// The end of a model after the host has taken the clipboard over. The X
// server tells the former owner at once, but Qt reads X events on a thread
// of its own and may not have the news yet when its application object
// goes; it would then offer the clipboard to a running clipboard manager
// and wait up to five seconds for its answer.

class QWidget;

constexpr int kClipboardReleaseWait = 2000;

// Handles events until Qt no longer owns the clipboard, at most
// kClipboardReleaseWait milliseconds. Returns at once when Qt does not own
// it or rightly owns it (its owner is a window of the X client that
// ownWindow belongs to).
void waitForClipboardRelease(QWidget& ownWindow);
