/*
 * Builds a GTK window around a root Panel and routes the window's resize, close and key signals to
 * static callbacks, which get the Form from the signal's user data and run their work through
 * guarded(). The form holds its own reference to the window and owns its timers, so the destructor
 * clears the timers, disconnects the handlers and drops the panel before the window goes. Calls
 * that may touch X windows of another client run inside an X error trap whose errors are ignored.
 */
#include "Form.h"

#include "FailureReport.h"
#include "NativeWindow.h"

#include <gdk/gdkkeysyms.h>
#include <gdk/gdkx.h>

namespace nodalis {

Form::Form(Style style, int clientWidth, int clientHeight)
    : style_(style), window_(gtk_window_new(style == Style::Embedded ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL))
{
    // The sink gives the form a strong reference, which the destructor releases after
    // gtk_widget_destroy.
    g_object_ref_sink(window_);
    client_ = std::make_unique<Panel>(nullptr);
    client_->setBounds({0, 0, static_cast<double>(clientWidth), static_cast<double>(clientHeight)});
    gtk_container_add(GTK_CONTAINER(window_), client_->widget());
    gtk_window_set_default_size(GTK_WINDOW(window_), clientWidth, clientHeight);
    if (style == Style::ToolWindow) {
        gtk_window_set_type_hint(GTK_WINDOW(window_), GDK_WINDOW_TYPE_HINT_UTILITY);
        gtk_window_set_resizable(GTK_WINDOW(window_), FALSE);
        // A tool window cannot be resized, and the size request holds its client at the asked
        // size.
        gtk_widget_set_size_request(client_->widget(), clientWidth, clientHeight);
    }
    g_signal_connect(window_, "configure-event", G_CALLBACK(&Form::configured), this);
    g_signal_connect(window_, "delete-event", G_CALLBACK(&Form::deleteRequested), this);
    g_signal_connect(window_, "key-press-event", G_CALLBACK(&Form::keyPressed), this);
}

// An embedded form's parent belongs to another client and may be gone
// with the X windows below it.
Form::~Form()
{
    // The timers go first, and the handlers are disconnected, so destroying the window calls no
    // callback with this form.
    timers_.clear();
    g_signal_handlers_disconnect_by_data(window_, this);
    GdkDisplay* display = gtk_widget_get_display(window_);
    gdk_x11_display_error_trap_push(display);
    client_.reset();
    gtk_widget_destroy(window_);
    gdk_x11_display_error_trap_pop_ignored(display);
    g_object_unref(window_);
}

void Form::setCaption(const std::string& caption)
{
    gtk_window_set_title(GTK_WINDOW(window_), caption.c_str());
}

void Form::setStaysOnTop(bool staysOnTop)
{
    gtk_window_set_keep_above(GTK_WINDOW(window_), staysOnTop);
}

void Form::show()
{
    gtk_widget_show(window_);
    // A tool window is also raised and given the focus.
    if (style_ == Style::ToolWindow)
        gtk_window_present(GTK_WINDOW(window_));
}

// An embedded form's parent belongs to another client and may be gone.
void Form::hide()
{
    GdkDisplay* display = gtk_widget_get_display(window_);
    gdk_x11_display_error_trap_push(display);
    gtk_widget_hide(window_);
    gdk_x11_display_error_trap_pop_ignored(display);
}

bool Form::visible() const
{
    return gtk_widget_get_visible(window_);
}

void Form::close()
{
    // The handler runs before the hide, so it still sees the form visible.
    if (onClose_)
        onClose_();
    hide();
}

Timer& Form::addTimer(std::function<void()> onTimer, unsigned intervalMs)
{
    timers_.push_back(std::make_unique<Timer>(std::move(onTimer), intervalMs));
    return *timers_.back();
}

void Form::stopTimers()
{
    for (auto& timer : timers_)
        timer->setEnabled(false);
}

std::intptr_t Form::nativeWindow() const
{
    return NativeWindow::of(window_);
}

void Form::createNativeWindow()
{
    gtk_widget_realize(window_);
}

void Form::releaseNativeWindows()
{
    // Timers stop and owned forms give up their windows before this form's own window is hidden
    // and unrealized.
    stopTimers();
    releaseOwnedNativeWindows();
    hide();
    GdkDisplay* display = gtk_widget_get_display(window_);
    gdk_x11_display_error_trap_push(display);
    gtk_widget_unrealize(window_);
    gdk_x11_display_error_trap_pop_ignored(display);
}

// With south-east gravity the window manager puts the frame's lower right
// corner where the client's would be without a frame.
void Form::moveLowerRightTo(int right, int bottom)
{
    int width = 0;
    int height = 0;
    gtk_window_get_size(GTK_WINDOW(window_), &width, &height);
    gtk_window_set_gravity(GTK_WINDOW(window_), GDK_GRAVITY_SOUTH_EAST);
    // Example: right 1920, bottom 1080 and a 300 x 200 client give a move to 1620, 880, where the
    // client's lower right would sit at 1920, 1080; the gravity puts the frame's corner there
    // instead.
    gtk_window_move(GTK_WINDOW(window_), right - width, bottom - height);
}

gboolean Form::configured(GtkWidget*, GdkEventConfigure* event, gpointer self)
{
    auto* form = static_cast<Form*>(self);
    guarded("form resize", [&] {
        // The client panel follows the window's size on every configure event; FALSE lets GTK
        // handle the event as well.
        form->client_->setBounds({0, 0, static_cast<double>(event->width), static_cast<double>(event->height)});
    });
    return FALSE;
}

gboolean Form::deleteRequested(GtkWidget*, GdkEvent*, gpointer self)
{
    guarded("form close", [self] { static_cast<Form*>(self)->close(); });
    // TRUE keeps GTK from destroying the window; close() only hides it, so the form can be shown
    // again.
    return TRUE;
}

// Escape closes a tool window, wherever its focus is.
gboolean Form::keyPressed(GtkWidget*, GdkEventKey* event, gpointer self)
{
    auto* form = static_cast<Form*>(self);
    if (event->keyval == GDK_KEY_Escape && form->style_ == Style::ToolWindow) {
        guarded("form close", [form] { form->close(); });
        return TRUE;
    }
    if (event->keyval != GDK_KEY_Tab && event->keyval != GDK_KEY_ISO_Left_Tab && event->keyval != GDK_KEY_KP_Tab)
        return FALSE;
    // ISO_Left_Tab, or any Tab with Shift held, counts as backward.
    const bool backward = event->keyval == GDK_KEY_ISO_Left_Tab || (event->state & GDK_SHIFT_MASK);
    bool moved = false;
    guarded("form tab", [&] { moved = form->moveFocus(!backward); });
    // The key is consumed only when the focus moved; otherwise GTK handles it as usual.
    return moved;
}

bool Form::moveFocus(bool forward)
{
    const int count = static_cast<int>(tabOrder_.size());
    if (count == 0)
        return false;
    GtkWidget* focused = gtk_window_get_focus(GTK_WINDOW(window_));
    int current = -1;
    // The current control is the last tab-order entry that is or contains the focused widget, -1
    // when none does.
    for (int i = 0; i < count; ++i) {
        if (focused && (focused == tabOrder_[i]->widget() || gtk_widget_is_ancestor(focused, tabOrder_[i]->widget())))
            current = i;
    }
    for (int step = 1; step <= count; ++step) {
        const int start = current < 0 ? (forward ? -1 : count) : current;
        // The double modulo wraps both ways: with 3 controls and none focused, forward starts at
        // -1 and gives 0, backward starts at 3 and gives 2; from 0 backward, (0 - 1) % 3 is -1,
        // and (-1 + 3) % 3 is 2. At most count candidates are tried, skipping disabled or
        // unfocusable ones.
        const int next = ((start + (forward ? step : -step)) % count + count) % count;
        GtkWidget* candidate = tabOrder_[next]->widget();
        if (gtk_widget_is_sensitive(candidate) && gtk_widget_get_can_focus(candidate)) {
            gtk_widget_grab_focus(candidate);
            return true;
        }
    }
    return false;
}

}  // namespace nodalis
