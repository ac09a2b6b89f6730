#pragma once
// What Qt reads while a model's application object is made, settled from
// just before until just after: plug-ins come only from the system's Qt
// plug-in folder (never from the program's folder, whatever a qt.conf there
// says), the platform is X11 (or the offscreen platform, when the
// environment asks for that one), and debug messages are dropped unless
// Qt's logging rules (QT_LOGGING_RULES) ask for them.

#include <QByteArray>
#include <QString>

class ApplicationStart {
public:
    ApplicationStart();
    // The environment as it was.
    ~ApplicationStart();
    ApplicationStart(const ApplicationStart&) = delete;
    ApplicationStart& operator=(const ApplicationStart&) = delete;

    // Whether Qt can start its platform: the plug-in is in the system's
    // folder and, for X11, the display answers. Qt would end the process
    // otherwise.
    bool platformCanStart() const;

private:
    // An environment variable changed for the start.
    class Variable {
    public:
        Variable(const char* name, const QByteArray& value);
        ~Variable();
        Variable(const Variable&) = delete;
        Variable& operator=(const Variable&) = delete;

    private:
        const char* name_;
        QByteArray previous_;
        bool wasSet_;
    };

    static QString pinnedPluginFolder();

    const QString pluginFolder_;
    const QByteArray platform_;
    const Variable platformVariable_;
    const Variable pluginPathVariable_;
};
