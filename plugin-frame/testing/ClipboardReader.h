#pragma once
// Reads the X clipboard from another process (xclip) while the plug-in's
// events are delivered, so the model, as the clipboard's owner, can answer.

#include <QByteArray>
#include <QString>

// The clipboard's content in the given target ("UTF8_STRING" for text,
// "image/png" for a picture); empty when there is none or xclip fails.
QByteArray readClipboard(const QString& target = QStringLiteral("UTF8_STRING"), int timeoutMilliseconds = 30000);
// The clipboard's text.
QString readClipboardText();
