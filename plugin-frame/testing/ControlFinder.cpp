/*
 * Finds the model window from the plug-in's handle, and matches a control by its object name or by
 * a shown text compared without mnemonic ampersands.
 */
#include "ControlFinder.h"

#include "PluginLibrary.h"

#include <QVariant>

namespace {

QString withoutMnemonics(QString text)
{
    // An escaped "&&" is held as a placeholder byte while single markers are removed, then
    // restored, so "Save && &Quit" becomes "Save & Quit".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

}  // namespace

QWidget* findModelWindow(const PluginLibrary& plugin)
{
    const std::intptr_t handle = plugin.getHandle();
    // A handle of -1 from pmGetHandle means there is no window.
    if (handle == -1)
        return nullptr;
    return QWidget::find(static_cast<WId>(handle));
}

bool matchesNameOrText(const QObject& object, const QString& nameOrText)
{
    if (object.objectName() == nameOrText)
        return true;
    const QString wanted = withoutMnemonics(nameOrText);
    // A property the object lacks gives an invalid QVariant and is skipped.
    for (const char* property : {"text", "currentText", "title"}) {
        const QVariant text = object.property(property);
        if (text.isValid() && withoutMnemonics(text.toString()) == wanted)
            return true;
    }
    return false;
}
