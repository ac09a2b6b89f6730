#pragma once
// A form: a top-level window with a root panel as its client area. An
// embedded form has no frame and is placed into another client's window; a
// tool window is a small framed window of its own, closed by Escape.

#include "Component.h"
#include "FormOwner.h"
#include "HostFocus.h"
#include "Panel.h"
#include "Timer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtk/gtk.h>

namespace nodalis {

class Form : public Component, public FormOwner {
public:
    enum class Style { Embedded, ToolWindow };

    Form(Style style, int clientWidth, int clientHeight);
    ~Form() override;

    Panel& client() const { return *client_; }
    GtkWindow* window() const { return GTK_WINDOW(window_); }
    void setCaption(const std::string& caption);
    void setStaysOnTop(bool staysOnTop);

    void show();
    void hide();
    bool visible() const;
    // Runs the close handler, then hides the form.
    void close();
    void setOnClose(std::function<void()> handler) { onClose_ = std::move(handler); }

    // The form owns its timers; they start disabled.
    Timer& addTimer(std::function<void()> onTimer, unsigned intervalMs);
    void stopTimers();

    // The X window of the form, made on demand; -1 once it is released.
    std::intptr_t nativeWindow() const;
    void createNativeWindow();
    // Stops every timer and destroys the native windows of this form and
    // of the forms it owns; the objects themselves stay.
    void releaseNativeWindows();

    // Moves the form so that its lower right corner, the window manager's
    // frame included, lies at the given screen position.
    void moveLowerRightTo(int right, int bottom);
    // Tab moves the focus through these controls in this order.
    void setTabOrder(std::vector<Control*> order) { tabOrder_ = std::move(order); }
    // Focuses the next control of the tab order that can take the focus
    // (with none focused, the first, or the last backward); without wrap,
    // false past the end.
    bool moveFocus(bool forward, bool wrap);
    // An embedded form in the window of a host's widget takes part in the
    // host's keyboard order (HostFocus); Tab then never wraps in the form.
    void shareKeyboardWith(std::intptr_t parent);

private:
    static gboolean configured(GtkWidget* widget, GdkEventConfigure* event, gpointer self);
    static gboolean deleteRequested(GtkWidget* widget, GdkEvent* event, gpointer self);
    static gboolean keyPressed(GtkWidget* widget, GdkEventKey* event, gpointer self);

    Style style_;
    GtkWidget* window_;
    std::unique_ptr<Panel> client_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<Control*> tabOrder_;
    std::unique_ptr<HostFocus> hostFocus_;
    std::function<void()> onClose_;
};

}  // namespace nodalis
