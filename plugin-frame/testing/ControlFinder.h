#pragma once
// Finding a model's window and its controls. The plug-in's QApplication is
// the process's, so its widgets are ordinary QWidgets here.

#include <QString>
#include <QWidget>

class PluginLibrary;

// The plug-in's model window (the widget of its pmGetHandle), or null.
QWidget* findModelWindow(const PluginLibrary& plugin);

// True when the object's name or its text ("text", "currentText" of a
// choice, "title" of a group) equals nameOrText; "&" mnemonic markers are
// ignored in texts.
bool matchesNameOrText(const QObject& object, const QString& nameOrText);

// The first control of the type below the window whose object name or text
// is nameOrText, or null.
template <class Control>
Control* findControl(QWidget& window, const QString& nameOrText)
{
    for (Control* control : window.findChildren<Control*>()) {
        if (matchesNameOrText(*control, nameOrText))
            return control;
    }
    return nullptr;
}
