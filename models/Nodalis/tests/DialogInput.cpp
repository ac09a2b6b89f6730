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

void answerDialogs(const std::vector<DialogAnswer>& answers)
{
    std::string script;
    for (const DialogAnswer& answer : answers) {
        script += "until xdotool search --onlyvisible --name '^" + answer.title +
                  "$' windowfocus --sync; do sleep 0.1; done; sleep 0.3;";
        if (!answer.text.empty())
            script += " xdotool type --delay 15 '" + answer.text + "';";
        script += " sleep 0.2; xdotool key " + answer.keys + "; sleep 0.5;";
    }
    startInBackground({"sh", "-c", script});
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
        seen->sightings_.push_back({title ? title : "", transientFor(window)});
    });
    if (!mapped.empty() && tooltipShown())
        seen->tooltipBesideADialog_ = true;
    seen->mapped_ = std::move(mapped);
    return G_SOURCE_CONTINUE;
}

}  // namespace nodalis::test
