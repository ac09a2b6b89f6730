#include "ApplicationStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QStringList>

#include <xcb/xcb.h>

namespace {

const QByteArray kX11Platform = "xcb";
const QByteArray kOffscreenPlatform = "offscreen";

QByteArray platformToUse()
{
    return qgetenv("QT_QPA_PLATFORM") == kOffscreenPlatform ? kOffscreenPlatform : kX11Platform;
}

// The application object adds the program's folder to the library paths
// and then replays on them what was changed before it existed: a folder
// removed then is removed again. So the program's folder (after the
// folders of QT_PLUGIN_PATH) is named in the paths from which all but the
// system's folder are removed.
QByteArray pluginPathToRemove()
{
    const QString programFolder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
    return qgetenv("QT_PLUGIN_PATH") + QFile::encodeName(QDir::listSeparator() + programFolder);
}

}  // namespace

ApplicationStart::Variable::Variable(const char* name, const QByteArray& value)
    : name_(name), previous_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name))
{
    qputenv(name_, value);
}

ApplicationStart::Variable::~Variable()
{
    if (wasSet_)
        qputenv(name_, previous_);
    else
        qunsetenv(name_);
}

ApplicationStart::ApplicationStart()
    : pluginFolder_(pinnedPluginFolder()),
      platform_(platformToUse()),
      platformVariable_("QT_QPA_PLATFORM", platform_),
      pluginPathVariable_("QT_PLUGIN_PATH", pluginPathToRemove())
{
    QCoreApplication::setLibraryPaths({pluginFolder_});
    // The environment's rules come after these.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
}

ApplicationStart::~ApplicationStart() = default;

// The built-in qt.conf keeps it the folder Qt was built with.
QString ApplicationStart::pinnedPluginFolder()
{
    return QLibraryInfo::location(QLibraryInfo::PluginsPath);
}

bool ApplicationStart::platformCanStart() const
{
    if (!QFileInfo(pluginFolder_ + QStringLiteral("/platforms/libq") + QString::fromLatin1(platform_) +
                   QStringLiteral(".so"))
             .isFile())
        return false;
    if (platform_ != kX11Platform)
        return true;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return reached;
}
