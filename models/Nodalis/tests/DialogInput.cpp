#include "DialogInput.h"

#include "MainLoop.h"

#include <X11/Xutil.h>
#include <gdk/gdkx.h>
#include <algorithm>

namespace nodalis::test {
namespace {

gboolean cancelDialogs(gpointer)
{
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item; item = item->next)
        if (GTK_IS_DIALOG(item->data))
            gtk_dialog_response(GTK_DIALOG(item->data), GTK_RESPONSE_CANCEL);
    g_list_free(toplevels);
    return G_SOURCE_CONTINUE;
}

template <typename Visit>
void forEachMapped(Visit visit)
{
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item; item = item->next)
        if (gtk_widget_get_mapped(GTK_WIDGET(item->data)))
            visit(GTK_WIDGET(item->data));
    g_list_free(toplevels);
}

bool isTooltip(GtkWidget* window)
{
    return g_strcmp0(G_OBJECT_TYPE_NAME(window), "GtkTooltipWindow") == 0;
}

unsigned long transientFor(GtkWidget* window)
{
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    Window parent = 0;
    if (!XGetTransientForHint(display, gdk_x11_window_get_xid(gtk_widget_get_window(window)), &parent))
        return 0;
    return parent;
}

}  // namespace

DialogAnswers::DialogAnswers(std::vector<DialogAnswer> answers)
    : answers_(std::move(answers)), source_(g_timeout_add(20, &DialogAnswers::look, this))
{
}

DialogAnswers::~DialogAnswers()
{
    g_source_remove(source_);
    forget();
}

gboolean DialogAnswers::look(gpointer self)
{
    static_cast<DialogAnswers*>(self)->step();
    return G_SOURCE_CONTINUE;
}

bool DialogAnswers::done() const
{
    return next_ == answers_.size() || (next_ + 1 == answers_.size() && keysSent_ && windowGone());
}

bool DialogAnswers::windowGone() const
{
    return !window_ || !gtk_widget_get_mapped(window_);
}

void DialogAnswers::forget()
{
    if (window_)
        g_object_remove_weak_pointer(G_OBJECT(window_), reinterpret_cast<gpointer*>(&window_));
    window_ = nullptr;
}

void DialogAnswers::step()
{
    if (next_ == answers_.size())
        return;
    if (*busy_) {
        typedAt_ = g_get_monotonic_time();  // a wait for the field counts from xdotool's end
        return;
    }
    if (keysSent_ && windowGone()) {
        forget();
        keysSent_ = false;
        ++next_;
        return;
    }
    if (window_ && windowGone())
        forget();  // closed before its keys: waited for again
    const DialogAnswer& answer = answers_[next_];
    if (!window_) {
        forEachMapped([&](GtkWidget* window) {
            const char* title = gtk_window_get_title(GTK_WINDOW(window));
            if (!window_ && !isTooltip(window) && answer.title == (title ? title : "")) {
                window_ = window;
                g_object_add_weak_pointer(G_OBJECT(window_), reinterpret_cast<gpointer*>(&window_));
            }
        });
        if (!window_)
            return;
        focusAskedAt_ = 0;
        typedAt_ = 0;
        readyAt_ = 0;
    }
    if (keysSent_)
        return;
    GtkWindow* window = GTK_WINDOW(window_);
    const gint64 now = g_get_monotonic_time();
    if (!gtk_window_has_toplevel_focus(window)) {
        // Without a window manager nobody else gives it the focus; asked
        // again now and then in case the request came too early.
        if (now - focusAskedAt_ > G_USEC_PER_SEC / 2) {
            // Refused while the server has not made the window viewable yet.
            GdkDisplay* display = gdk_display_get_default();
            gdk_x11_display_error_trap_push(display);
            XSetInputFocus(GDK_DISPLAY_XDISPLAY(display), gdk_x11_window_get_xid(gtk_widget_get_window(window_)),
                           RevertToParent, CurrentTime);
            gdk_x11_display_error_trap_pop_ignored(display);
            focusAskedAt_ = now;
        }
        return;
    }
    if (!answer.text.empty()) {
        GtkWidget* focus = gtk_window_get_focus(window);
        if (!focus || !GTK_IS_ENTRY(focus))
            return;
        const std::string shown = gtk_entry_get_text(GTK_ENTRY(focus));
        if (shown != answer.text) {
            // Typed over a selection of everything; typed afresh when the
            // last typing left something else and the field has been still
            // for a while since.
            if (typedAt_ == 0 || (shown == lastShown_ && now - typedAt_ > 2 * G_USEC_PER_SEC)) {
                gtk_editable_select_region(GTK_EDITABLE(focus), 0, -1);
                runXdotool({"type", "--delay", "15", answer.text});
                typedAt_ = now;
            } else if (shown != lastShown_) {
                typedAt_ = now;
            }
            lastShown_ = shown;
            readyAt_ = 0;
            return;
        }
    }
    // The file chooser drops a Return that follows the last typed key at
    // once (its completion runs on a main-loop timeout then): the keys wait
    // until the answer has stood for half a second of this loop, which runs
    // those timeouts first, however slow the machine.
    if (readyAt_ == 0)
        readyAt_ = now;
    if (now - readyAt_ < G_USEC_PER_SEC / 2)
        return;
    runXdotool({"key", answer.keys});
    keysSent_ = true;
}

void DialogAnswers::runXdotool(const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    *busy_ = true;
    // The flag outlives the answerer should xdotool end after it.
    startInBackground(argv, [busy = busy_] { *busy = false; });
}

DialogWatchdog::DialogWatchdog(unsigned seconds) : source_(g_timeout_add_seconds(seconds, &cancelDialogs, nullptr)) {}

DialogWatchdog::~DialogWatchdog()
{
    g_source_remove(source_);
}

DialogsSeen::DialogsSeen() : source_(g_timeout_add(20, &DialogsSeen::look, this)) {}

DialogsSeen::~DialogsSeen()
{
    g_source_remove(source_);
}

bool DialogsSeen::anyShown()
{
    bool shown = false;
    forEachMapped([&](GtkWidget* window) { shown = shown || GTK_IS_DIALOG(window); });
    return shown;
}

bool DialogsSeen::tooltipShown()
{
    bool shown = false;
    forEachMapped([&](GtkWidget* window) { shown = shown || isTooltip(window); });
    return shown;
}

gboolean DialogsSeen::look(gpointer self)
{
    auto* seen = static_cast<DialogsSeen*>(self);
    std::vector<GtkWidget*> mapped;
    forEachMapped([&](GtkWidget* window) {
        if (!GTK_IS_DIALOG(window))
            return;
        mapped.push_back(window);
        if (std::find(seen->mapped_.begin(), seen->mapped_.end(), window) != seen->mapped_.end())
            return;
        const char* title = gtk_window_get_title(GTK_WINDOW(window));
        gchar* text = nullptr;
        if (GTK_IS_MESSAGE_DIALOG(window))
            g_object_get(window, "text", &text, nullptr);
        seen->sightings_.push_back({title ? title : "", transientFor(window), text ? text : ""});
        g_free(text);
    });
    if (!mapped.empty() && tooltipShown())
        seen->tooltipBesideADialog_ = true;
    seen->mapped_ = std::move(mapped);
    return G_SOURCE_CONTINUE;
}

}  // namespace nodalis::test
