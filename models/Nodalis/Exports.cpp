// The plug-in interface of the standing waves model: five entry points under
// their underscore names and the two form references.

#include "FormReferences.h"
#include "GraphicsStarter.h"
#include "TfmMain.h"
#include "TfmSettings.h"
#include "toolkit/Application.h"
#include "toolkit/FailureReport.h"
#include "toolkit/NativeWindow.h"

#include <cstdint>
#include <cstring>

extern "C" {

nodalis::TfmMain* _fmMain = nullptr;
nodalis::TfmSettings* _fmSettings = nullptr;

NODALIS_EXPORT std::int32_t _pmGetName(void* buffer, std::int32_t* size);
NODALIS_EXPORT std::int32_t _pmInit(std::intptr_t applicationWindow);
NODALIS_EXPORT std::int32_t _pmDone();
NODALIS_EXPORT std::int32_t _pmRun(std::intptr_t parent);
NODALIS_EXPORT std::intptr_t _pmGetHandle();
}

namespace {

using namespace nodalis;

// "Стоячие волны" with its terminating zero, UTF-16LE.
constexpr char16_t kTitle[] = u"Стоячие волны";
constexpr std::int32_t kTitleBytes = sizeof kTitle;
constexpr std::int32_t kFailed = 1;

}  // namespace

std::int32_t _pmGetName(void* buffer, std::int32_t* size)
{
    if (!buffer || !size)
        return kFailed;
    auto* bytes = static_cast<unsigned char*>(buffer);
    for (std::size_t i = 0; i < sizeof kTitle / sizeof kTitle[0]; ++i) {
        bytes[2 * i] = static_cast<unsigned char>(kTitle[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<unsigned char>(kTitle[i] >> 8);
    }
    *size = kTitleBytes;
    return 0;
}

std::int32_t _pmInit(std::intptr_t)
{
    guarded("_pmInit", [] {
        if (fmMain)
            return;
        GraphicsStarter::start();
        Application& application = Application::instance();
        application.initialize();
        fmMain = &application.createForm<TfmMain>();
    });
    return fmMain ? 0 : kFailed;
}

std::intptr_t _pmGetHandle()
{
    std::intptr_t handle = -1;
    guarded("_pmGetHandle", [&] {
        if (fmMain)
            handle = fmMain->nativeWindow();
    });
    return handle;
}

// Both native windows go into the parent before they are mapped: mapped
// first, an override-redirect window would flash on the screen's root.
std::int32_t _pmRun(std::intptr_t parent)
{
    std::int32_t result = kFailed;
    guarded("_pmRun", [&] {
        if (!fmMain)
            return;
        Application& application = Application::instance();
        application.initialize();
        fmMain->createNativeWindow();
        if (!NativeWindow::reparent(application.nativeWindow(), parent, 0, 0) ||
            !NativeWindow::reparent(fmMain->nativeWindow(), parent, 2, 2)) {
            reportFailure("_pmRun", "the parent window cannot take the model's windows");
            return;
        }
        int width = 0;
        int height = 0;
        NativeWindow::size(parent, width, height);
        gtk_window_move(fmMain->window(), 2, 2);
        gtk_window_resize(fmMain->window(), std::max(1, width - 4), std::max(1, height - 4));
        fmMain->show();
        NativeWindow::moveResize(fmMain->nativeWindow(), 2, 2, width - 4, height - 4);
        NativeWindow::focus(parent);
        result = 0;
    });
    return result;
}

// The closed form and its parameter window are destroyed with the hidden
// window, so that starts and returns leave no memory behind.
std::int32_t _pmDone()
{
    guarded("_pmDone", [] {
        if (!fmMain)
            return;
        TfmMain* form = fmMain;
        fmMain = nullptr;
        guarded("_pmDone: close", [form] { form->close(); });
        Application::instance().releaseForms();
        GraphicsStarter::stop();
    });
    return 0;
}
