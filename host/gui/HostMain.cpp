/*
 * Starts the program as a single instance per display. First the window's caption is set and its
 * class read. Then either the main program runs under a named lock, or the topmost matching window
 * of a running copy is asked to restore itself. RunProgram keeps a log beside the program file for
 * the whole run and logs host errors before passing them on. HostMain turns every escaped
 * exception into an error box, except silent aborts, and always returns 0.
 */
#include "HostMain.h"

#include "Application.h"
#include "core/ForeignErrorText.h"
#include "core/HostError.h"
#include "core/HostMessages.h"
#include "core/LogFile.h"
#include "core/ProductName.h"
#include "platform/system/CommandLine.h"
#include "platform/system/InstanceLock.h"
#include "platform/x11/MessageBox.h"
#include "platform/system/Paths.h"
#include "platform/x11/TopLevelWindows.h"

#include <gdk/gdkx.h>

#include <memory>

namespace {

const char kInstanceLockName[] = "{5B0E41C2-6D7A-4F19-9E83-2C1A7F60D4B8}";

// Ties the log and the lock to one scope. Close also serves the session-end handler, so the log
// can be shut and the lock released before the scope ends.
class HostLogScope {
public:
    HostLogScope(tApplication& application, platform::InstanceLock& lock) : application_(application), lock_(lock) {}
    // The log is deleted, then the lock released.
    ~HostLogScope()
    {
        // The handler captures this scope by reference and must not be left pointing at it.
        application_.SetSessionEndHandler(nullptr);
        Close();
    }
    void Close()
    {
        SetHostLog(nullptr);
        log_.reset();
        lock_.Release();
    }
    void Open(const std::string& fileName)
    {
        log_ = std::make_unique<tLogFile>(fileName);
        SetHostLog(log_.get());
    }

private:
    tApplication& application_;
    platform::InstanceLock& lock_;
    std::unique_ptr<tLogFile> log_;
};

void RunProgram(tApplication& application, platform::InstanceLock& lock)
{
    HostLogScope log(application, lock);
    // The log takes the program's file name with the extension changed to .log.
    log.Open(platform::ChangeFileExt(platform::ProgramFilePath(), ".log"));
    application.SetSessionEndHandler([&log] {
        WriteHostLog(LoadMessage(msg::ProgramStop) + "\r\n");
        log.Close();
    });
    try {
        WriteHostLog(LoadMessage(msg::ProgramStart));
        application.Initialize();
        application.CreateMainForm();
        application.Run();
        WriteHostLog(LoadMessage(msg::ProgramStop) + "\r\n");
    } catch (const ESilentAbort& abort) {
        // Rethrown as new objects of the same types; HostMain decides how each is shown.
        throw ESilentAbort(abort.what());
    } catch (const EHostError& error) {
        // Written here while the log is still open; the scope closes it once the exception leaves
        // this function.
        WriteHostLog(std::string(error.what()) + "\r\n");
        throw EHostError(error.what());
    }
}

void ActivateRunningInstance(platform::ApplicationWindow& own, const std::string& ownClassName)
{
    GdkDisplay* display = gdk_display_get_default();
    // Scans from the top. Windows that have an owner, and this process's own window, are skipped.
    for (const unsigned long window : platform::TopLevelWindowsTopFirst(display)) {
        if (window == own.Handle() || platform::HasOwner(display, window))
            continue;
        std::string className;
        std::string errorText;
        const auto read = platform::ReadWindowClassName(display, window, className, errorText);
        // A window that vanished between listing and reading is passed over rather than reported.
        if (read == platform::ClassNameRead::WindowGone)
            continue;
        if (read == platform::ClassNameRead::Failed)
            throw EHostError(SystemErrorMessage(LoadMessage(msg::CannotGetWindowClass), errorText));
        // Both class name and caption must match; the first match from the top is restored and the
        // scan stops.
        if (className != ownClassName || platform::ReadWindowCaption(display, window) != kProductName)
            continue;
        platform::ApplicationWindow::RequestRestore(display, window);
        return;
    }
}

}  // namespace

int HostMain(tApplication& application)
{
    try {
        platform::ApplicationWindow& window = application.Window();
        std::string errorText;
        if (!window.SetCaption(kProductName, errorText))
            throw EHostError(SystemErrorMessage(LoadMessage(msg::CannotSetCaption), errorText));
        std::string ownClassName;
        if (!window.ReadClassName(ownClassName, errorText))
            throw EHostError(SystemErrorMessage(LoadMessage(msg::CannotGetWindowClass), errorText));

        platform::InstanceLock lock(
            platform::InstanceLock::NameForDisplay(kInstanceLockName, gdk_display_get_name(gdk_display_get_default())),
            LoadMessage(msg::CannotCreateMutex));
        // The BATCH switch runs the program without checking for another instance.
        if (platform::FindCmdLineSwitch("BATCH") || lock.TryAcquire())
            RunProgram(application, lock);
        else
            ActivateRunningInstance(window, ownClassName);
    } catch (const ESilentAbort&) {
    } catch (const EHostError& error) {
        // Host errors show their own text; anything else shows a fixed text.
        platform::ShowErrorBox(nullptr, LoadMessage(msg::ErrorTitle), error.what());
    } catch (...) {
        platform::ShowErrorBox(nullptr, LoadMessage(msg::ErrorTitle), kForeignErrorText);
    }
    return 0;
}
