#include "PluginPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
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

// The picture painted, scaled to the size, into the format a pixmap keeps.
// The painter stands in for QImage's conversions and smooth scaling: Debian's
// Qt 5.15 runs those for an image over 64 KB in strips on its thread pool,
// where a strip's late QSemaphore::release() can clear a bit on the waiting
// thread's stack.
QImage paintedInto(const QSize& size, const QImage& picture)
{
    QImage painted(size, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(painted.rect(), picture);
    return painted;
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
    QImage picture = reader.read();
    if (picture.isNull())
        return QPixmap();
    QSize shown = picture.size();
    if (shown.width() > place.width() || shown.height() > place.height())
        shown = shown.scaled(place, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // Halved while over twice the size shown, each pixel the mean of four.
    while (picture.width() >= 2 * shown.width() && picture.height() >= 2 * shown.height())
        picture = paintedInto(picture.size() / 2, picture);
    return QPixmap::fromImage(paintedInto(shown, picture));
}
