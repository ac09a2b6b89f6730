#pragma once
// What each Qt model plug-in defines in its own sources; the frame's exports
// (pmGetName, pmInit, pmGetHandle, pmRun, pmDone) do the rest.
//
//   QWidget* createModelWindow() { return new Widget; }
//   std::u16string_view modelTitle() { return u"Электродинамика"; }
//
// The window class builds its controls and starts its timer in its
// constructor; the frame sets its flags and state, embeds and deletes it.

#include <string_view>

class QWidget;

// A new model window without parent.
QWidget* createModelWindow();
// The title the host lists.
std::u16string_view modelTitle();
