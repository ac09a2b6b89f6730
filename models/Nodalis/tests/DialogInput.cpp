#include "DialogInput.h"

#include "MainLoop.h"

#include <gtk/gtk.h>

namespace nodalis::test {
namespace {

gboolean cancelDialogs(gpointer) {
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item; item = item->next)
        if (GTK_IS_DIALOG(item->data)) gtk_dialog_response(GTK_DIALOG(item->data), GTK_RESPONSE_CANCEL);
    g_list_free(toplevels);
    return G_SOURCE_CONTINUE;
}

}  // namespace

void answerDialogs(const std::vector<DialogAnswer>& answers) {
    std::string script;
    for (const DialogAnswer& answer : answers) {
        script += "until xdotool search --onlyvisible --name '^" + answer.title +
                  "$' windowfocus --sync; do sleep 0.1; done; sleep 0.3;";
        if (!answer.text.empty()) script += " xdotool type --delay 15 '" + answer.text + "';";
        script += " sleep 0.2; xdotool key " + answer.keys + "; sleep 0.5;";
    }
    startInBackground({"sh", "-c", script});
}

DialogWatchdog::DialogWatchdog(unsigned seconds) : source_(g_timeout_add_seconds(seconds, &cancelDialogs, nullptr)) {}

DialogWatchdog::~DialogWatchdog() { g_source_remove(source_); }

}  // namespace nodalis::test
