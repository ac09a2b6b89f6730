#include "PooledThreads.h"

#include <QDir>
#include <QFile>
#include <QThreadPool>

void keepPooledThreads()
{
    if (QThreadPool* pool = QThreadPool::globalInstance())
        pool->setExpiryTimeout(-1);
}

int pooledThreadCount()
{
    // Qt names each thread of a pool so; Linux keeps the first 15 bytes, all of it.
    const QByteArray pooled = "Thread (pooled)";
    const QString tasks = QStringLiteral("/proc/self/task");
    int count = 0;
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks + '/' + task + QStringLiteral("/comm"));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == pooled)
            ++count;
    }
    return count;
}
