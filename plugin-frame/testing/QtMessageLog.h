#pragma once
// Collects Qt's warnings, critical and fatal messages while it lives, so a
// test can require that a plug-in ran without any. Messages are also
// printed to standard error. The offscreen platform's notice that it cannot
// propagate size hints is its own noise and is not collected.

#include <QStringList>
#include <QtGlobal>

#include <utility>

class QtMessageLog {
public:
    QtMessageLog();
    ~QtMessageLog();
    QtMessageLog(const QtMessageLog&) = delete;
    QtMessageLog& operator=(const QtMessageLog&) = delete;

    const QStringList& warnings() const { return warnings_; }
    // The messages so far, which the log then forgets.
    QStringList takeWarnings() { return std::exchange(warnings_, {}); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList warnings_;
    QtMessageHandler previous_ = nullptr;
};
