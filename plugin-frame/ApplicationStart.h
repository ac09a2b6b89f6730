#pragma once
// What Qt reads when a model's application object is made, settled before
// it is: plug-ins come only from the system's Qt plug-in folder (never from
// the program's folder, whatever a qt.conf there says), the platform is X11
// (or the offscreen platform, when the environment asks for that one), and
// debug messages are dropped unless Qt's logging rules (QT_LOGGING_RULES)
// ask for them.

#include <QByteArray>
#include <QString>

#include <array>

class ApplicationStart {
public:
    ApplicationStart();
    ApplicationStart(const ApplicationStart&) = delete;
    ApplicationStart& operator=(const ApplicationStart&) = delete;

    // Whether Qt can start its platform: the plug-in is in the system's
    // folder and, for X11, the display answers. Qt would end the process
    // otherwise.
    bool platformCanStart() const;
    // The arguments for the application object, which keeps referring to
    // both: they choose the platform.
    int& argumentCount() { return argumentCount_; }
    char** arguments() { return arguments_.data(); }

private:
    static void pinLibraryPaths(const QString& plugins);

    QByteArray pluginFolder_;
    QByteArray platform_;
    QByteArray programName_ = "Modeling";
    QByteArray platformOption_ = "-platform";
    int argumentCount_ = 3;
    std::array<char*, 4> arguments_{};
};
