#include "PluginPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QString kPictureFolder = QStringLiteral("plugins\\");

// The entry of the folder named like component: the exact name when it is
// there, else the first of the names equal to it without regard to case.
QString matchEntry(const QDir& folder, const QString& component)
{
    if (folder.exists(component))
        return component;
    const QStringList entries = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(component, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

}  // namespace

QString findPluginPicture(const QString& name)
{
    const QStringList components =
        (kPictureFolder + name).split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    QDir folder = QDir::current();
    QString path;
    for (const QString& component : components) {
        const QString entry = matchEntry(folder, component);
        if (entry.isEmpty())
            return {};
        path = folder.filePath(entry);
        folder.setPath(path);
    }
    return QFileInfo(path).isFile() ? path : QString();
}

QPixmap loadPluginPicture(const QString& name, const QSize& place)
{
    const QString path = findPluginPicture(name);
    if (path.isEmpty())
        return QPixmap();
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kLargestPictureSide || size.height() > kLargestPictureSide)
        return QPixmap();
    if (size.width() > place.width() || size.height() > place.height())
        reader.setScaledSize(size.scaled(place, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return QPixmap::fromImage(reader.read());
}
