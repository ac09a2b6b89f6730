/*
 * Runs xclip to print the clipboard in one target and collects its output while the plug-in's
 * events are pumped, so that the model owning the clipboard can answer; the text form decodes
 * UTF-8.
 */
#include "ClipboardReader.h"

#include "EventPump.h"

#include <QProcess>

QByteArray readClipboard(const QString& target, int timeoutMilliseconds)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-t"), target, QStringLiteral("-o")});
    QByteArray content;
    const bool finished = pumpUntil(
        [&] {
            content += xclip.readAllStandardOutput();
            return xclip.state() == QProcess::NotRunning;
        },
        timeoutMilliseconds);
    // On timeout xclip is killed and reaped, and an empty result is returned rather than partial
    // content.
    if (!finished) {
        xclip.kill();
        xclip.waitForFinished();
        return {};
    }
    // Output that arrived between the last poll and the exit is read here.
    content += xclip.readAllStandardOutput();
    if (xclip.exitStatus() != QProcess::NormalExit || xclip.exitCode() != 0)
        return {};
    return content;
}

QString readClipboardText()
{
    return QString::fromUtf8(readClipboard());
}
