#include "Application.h"

#include "ForeignErrorText.h"
#include "HostMessages.h"
#include "platform/MessageBox.h"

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
    mainForm_->SetClosedHandler([] { Gtk::Main::quit(); });
    mainForm_->SetSessionEndHandler([this] { EndSessionNow(); });
}

void tApplication::QueryEndSession()
{
    if (mainForm_)
        mainForm_->WMQueryEndSession();
}

// A session end that comes before the main form exists is dispatched by the
// form's first loop; only a box shown without a form (a start-up error) is
// ended here.
void tApplication::EndSession(bool ending)
{
    if (mainForm_)
        mainForm_->WMEndSession(ending);
    else if (ending && platform::SessionEnd::InNestedLoop())
        EndSessionNow();
}

void tApplication::EndSessionNow()
{
    // The nested loops (boxes, a model's dialogs) never return: the program
    // ends here, in the order of a normal exit.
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
