#include "Application.h"

#include "core/ForeignErrorText.h"
#include "core/HostMessages.h"
#include "platform/x11/MessageBox.h"

#include <gdkmm/display.h>
#include <glibmm/exceptionhandler.h>

#include <unistd.h>

#include <cstdio>

tApplication::tApplication(int& argc, char**& argv)
    : sessionEnd_([this] { QueryEndSession(); }, [this](bool ending) { EndSession(ending); }), main_(argc, argv)
{
    window_ = std::make_unique<platform::ApplicationWindow>(Gdk::Display::get_default()->gobj());
    window_->SetRestoreHandler([this] {
        if (mainForm_)
            mainForm_->Restore();
    });
}

tApplication::~tApplication()
{
    mainForm_.reset();
    window_.reset();
}

void tApplication::Initialize()
{
    Glib::add_exception_handler(&tApplication::ShowHandlerError);
}

void tApplication::CreateMainForm()
{
    mainForm_ = std::make_unique<TfmModeling>(window_->Handle());
    mainForm_->SetClosedHandler([this] {
        ending_ = true;
        Gtk::Main::quit();
    });
    mainForm_->SetSessionEndHandler([this] { EndSessionNow(); });
}

void tApplication::QueryEndSession()
{
    if (mainForm_ && !ending_)
        mainForm_->WMQueryEndSession();
}

// A session end that comes while the main form is made waits for the form's
// loop. Without a form only the box of a failed start runs a loop: it is
// ended here. Once the program ends (a second Ctrl+C, the terminal's hang-up
// after it, the end after "Выход") the session's end leaves it to finish:
// the loops of the exit path (the clipboard's hand-over) dispatch signals.
void tApplication::EndSession(bool ending)
{
    if (ending_)
        return;
    if (mainForm_)
        mainForm_->WMEndSession(ending);
    else if (ending)
        EndSessionNow();
}

void tApplication::EndSessionNow()
{
    // The nested loops (boxes, a model's dialogs) never return: the program
    // ends here, in the order of a normal exit.
    ending_ = true;
    if (mainForm_)
        mainForm_->hide();
    if (sessionEnded_)
        sessionEnded_();
    mainForm_.reset();
    window_.reset();
    std::fflush(nullptr);
    _exit(0);
}

void tApplication::Run()
{
    mainForm_->show();
    Gtk::Main::run();
}

void tApplication::ShowHandlerError()
{
    std::string text;
    try {
        throw;
    } catch (const std::exception& error) {
        text = error.what();
    } catch (const Glib::Exception& error) {
        text = error.what();
    } catch (...) {
        text = kForeignErrorText;
    }
    platform::ShowErrorBox(nullptr, LoadMessage(msg::ErrorTitle), text);
}
