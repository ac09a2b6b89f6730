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

} // namespace

ApplicationStart::ApplicationStart()
{
    // The built-in qt.conf keeps the folder the one Qt was built with.
    const QString plugins = QLibraryInfo::location(QLibraryInfo::PluginsPath);
    pluginFolder_ = QFile::encodeName(plugins);
    pinLibraryPaths(plugins);
    // The environment's rules come after these.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    platform_ = qgetenv("QT_QPA_PLATFORM") == kOffscreenPlatform ? kOffscreenPlatform : kX11Platform;
    arguments_ = {programName_.data(), platformOption_.data(), platform_.data(), nullptr};
}

// The application object adds the program's folder to the library paths
// and replays on them what was changed before it existed: a folder removed
// then is removed again. So the program's folder and those of QT_PLUGIN_PATH
// are named in the paths for a moment, to be removed with the rest; the
// platform's plug-ins are looked for in the system's folder alone.
void ApplicationStart::pinLibraryPaths(const QString& plugins)
{
    const QByteArray environment = qgetenv("QT_PLUGIN_PATH");
    const bool hadEnvironment = qEnvironmentVariableIsSet("QT_PLUGIN_PATH");
    const QString programFolder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
    qputenv("QT_PLUGIN_PATH", environment + QFile::encodeName(QDir::listSeparator() + programFolder));
    QCoreApplication::setLibraryPaths({plugins});
    if (hadEnvironment)
        qputenv("QT_PLUGIN_PATH", environment);
    else
        qunsetenv("QT_PLUGIN_PATH");
}

bool ApplicationStart::platformCanStart() const
{
    if (!QFileInfo(QFile::decodeName(pluginFolder_ + "/platforms/libq" + platform_ + ".so")).isFile())
        return false;
    if (platform_ != kX11Platform)
        return true;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return reached;
}
