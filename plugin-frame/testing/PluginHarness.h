#pragma once
// The plug-in test harness: drives a real model plug-in (.mdl) in the test's
// own process, as the host would, and as a user would through its controls.
//
//   PluginLibrary plugin(VOLTIX_PLUGIN);      // dlopen, five exports bound
//   ASSERT_EQ(plugin.init(), 0);              // the model's QApplication and window
//   QWidget* window = findModelWindow(plugin);
//   window->show();                           // offscreen: no host window to run into
//   auto* start = findControl<QPushButton>(*window, "Пуск");   // by text or object name
//   click(*start);
//   TimerTicks ticks(*window);
//   ASSERT_TRUE(ticks.wait(10));              // ten ticks of the model's timer, handled
//   moveSlider(*findControl<QSlider>(*window, "voltageSlider"), 50);
//   QString table = readClipboardText();      // X11 only: the real clipboard, via xclip
//
// Nothing runs unless events are delivered: pumpEvents / pumpUntil stand in
// for the host's main loop (TimerTicks::wait and readClipboard pump too).
// QtMessageLog collects Qt's warnings; a test that owns one can require none.
// The destructor of PluginLibrary calls pmDone and unloads the library.
//
// Tests are declared with modeling_add_qt_plugin_test (plugin-frame/QtModel.cmake):
// on Qt's offscreen platform for logic; with X11 (a private Xvfb) where
// embedding or the clipboard matter. Under X11, X11Panel stands in for the
// host's panel: plugin.run(panel.id()) embeds the model window, and its
// queries read the X side (geometry, parent, mapped, windows left).

#include "ClipboardReader.h"
#include "ControlFinder.h"
#include "EventPump.h"
#include "PluginLibrary.h"
#include "QtMessageLog.h"
#include "TimerTicks.h"
#include "UserInput.h"
#include "X11Panel.h"
