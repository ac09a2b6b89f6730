/*
 * Keeps the CLIPBOARD selection alive after a model window goes away. When a window of the model's
 * X client owns the selection, its targets are read and offered again from this process. Fetch
 * copies text once as UTF-8 and every other non-protocol target as raw bytes. Own registers Answer
 * and Forget as GTK callbacks with this keeper as their data; those callbacks share content_ and
 * owning_, and Forget empties both when another owner takes over. On exit, HandToManager passes
 * what is still held to a clipboard manager, but only while owning_ holds.
 */
#include "ClipboardKeeper.h"

#include <gdk/gdkx.h>
#include <xcb/xcb.h>

#include <utility>

namespace {

// Info number that marks every text target. Other targets get their index in Content::others plus
// one, so 0 never clashes with them.
constexpr guint kTextInfo = 0;

// The bits of an X resource id that a client chooses; the others name the
// client. The server gives every client the same mask.
unsigned long ClientResourceMask()
{
    // Asked once, through a separate short-lived XCB connection to the same display. A failed
    // connection yields 0, which OwnedByClientOf treats as never owned.
    static const unsigned long mask = [] {
        xcb_connection_t* connection = xcb_connect(gdk_display_get_name(gdk_display_get_default()), nullptr);
        const unsigned long found =
            xcb_connection_has_error(connection) ? 0 : xcb_get_setup(connection)->resource_id_mask;
        xcb_disconnect(connection);
        return found;
    }();
    return mask;
}

// Targets that belong to the selection protocol, never to the content.
bool IsProtocolTarget(GdkAtom target)
{
    static const GdkAtom protocol[] = {
        gdk_atom_intern_static_string("TARGETS"),         gdk_atom_intern_static_string("MULTIPLE"),
        gdk_atom_intern_static_string("TIMESTAMP"),       gdk_atom_intern_static_string("SAVE_TARGETS"),
        gdk_atom_intern_static_string("DELETE"),          gdk_atom_intern_static_string("INSERT_SELECTION"),
        gdk_atom_intern_static_string("INSERT_PROPERTY"),
    };
    for (const GdkAtom atom : protocol) {
        if (atom == target)
            return true;
    }
    return false;
}

bool IsTextTarget(GdkAtom target)
{
    // A fresh list of every text target GTK knows is built for each call and released before
    // returning.
    GtkTargetList* texts = gtk_target_list_new(nullptr, 0);
    gtk_target_list_add_text_targets(texts, kTextInfo);
    guint info = 0;
    const bool found = gtk_target_list_find(texts, target, &info);
    gtk_target_list_unref(texts);
    return found;
}

// State of the nested loop in HandToManager: the loop to quit, the selection whose notify counts,
// and whether that notify came before the timeout.
struct ManagerWait {
    GMainLoop* loop;
    GdkAtom selection;
    bool answered = false;
};

gboolean ManagerAnswered(GtkWidget*, GdkEventSelection* event, gpointer data)
{
    auto* wait = static_cast<ManagerWait*>(data);
    // Notifies for other selections are passed on to other handlers.
    if (event->selection != wait->selection)
        return FALSE;
    wait->answered = true;
    g_main_loop_quit(wait->loop);
    return TRUE;
}

gboolean ManagerSilent(gpointer data)
{
    g_main_loop_quit(static_cast<ManagerWait*>(data)->loop);
    return G_SOURCE_REMOVE;
}

}  // namespace

ClipboardKeeper::~ClipboardKeeper()
{
    if (owning_)
        gtk_clipboard_clear(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
}

void ClipboardKeeper::TakeOverFrom(std::intptr_t modelWindow)
{
    // -1 stands for a model without a window.
    if (modelWindow == -1)
        return;
    GdkDisplay* display = gdk_display_get_default();
    const Window owner =
        XGetSelectionOwner(GDK_DISPLAY_XDISPLAY(display), gdk_x11_get_xatom_by_name_for_display(display, "CLIPBOARD"));
    if (!OwnedByClientOf(owner, static_cast<unsigned long>(modelWindow)))
        return;
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    Content content = Fetch(clipboard);
    // Nothing readable means nothing to keep, and the model's ownership is left alone.
    if (!content.hasText && content.others.empty())
        return;
    Own(clipboard, std::move(content));
    // The model learns of its loss from the next events it reads.
    gdk_display_sync(display);
}

bool ClipboardKeeper::OwnedByClientOf(unsigned long owner, unsigned long modelWindow)
{
    const unsigned long mask = ClientResourceMask();
    // The bits outside the mask name the client. With mask 0x1FFFFF, owner 0x3400012 and model
    // window 0x3400007 both leave 0x3400000, so the same client owns the clipboard, even through
    // another of its windows.
    return owner != None && mask != 0 && (owner & ~mask) == (modelWindow & ~mask);
}

ClipboardKeeper::Content ClipboardKeeper::Fetch(GtkClipboard* clipboard)
{
    Content content;
    GdkAtom* targets = nullptr;
    gint count = 0;
    // Waits in a nested main loop; a failed request returns the content empty.
    if (!gtk_clipboard_wait_for_targets(clipboard, &targets, &count))
        return content;
    bool text = false;
    for (gint i = 0; i < count; ++i) {
        if (IsProtocolTarget(targets[i]))
            continue;
        // Text targets are only flagged here and fetched once below as UTF-8, so they are offered
        // again through GTK's whole set of text targets.
        if (IsTextTarget(targets[i])) {
            text = true;
            continue;
        }
        GtkSelectionData* selection = gtk_clipboard_wait_for_contents(clipboard, targets[i]);
        if (!selection)
            continue;
        gint length = 0;
        const guchar* data = gtk_selection_data_get_data_with_length(selection, &length);
        // A negative length means the fetch failed; an empty but valid target is still kept.
        if (length >= 0) {
            content.others.push_back({targets[i], gtk_selection_data_get_data_type(selection),
                                      gtk_selection_data_get_format(selection),
                                      std::string(reinterpret_cast<const char*>(data), std::size_t(length))});
        }
        gtk_selection_data_free(selection);
    }
    g_free(targets);
    if (text) {
        if (gchar* utf8 = gtk_clipboard_wait_for_text(clipboard)) {
            content.text = utf8;
            content.hasText = true;
            g_free(utf8);
        }
    }
    return content;
}

GtkTargetList* ClipboardKeeper::OfferedTargets(const Content& content)
{
    GtkTargetList* offered = gtk_target_list_new(nullptr, 0);
    if (content.hasText)
        gtk_target_list_add_text_targets(offered, kTextInfo);
    for (std::size_t i = 0; i < content.others.size(); ++i)
        gtk_target_list_add(offered, content.others[i].name, 0, guint(i + 1));
    return offered;
}

void ClipboardKeeper::Own(GtkClipboard* clipboard, Content content)
{
    GtkTargetList* offered = OfferedTargets(content);
    gint count = 0;
    GtkTargetEntry* table = gtk_target_table_new_from_list(offered, &count);
    // Setting the data forgets what this keeper owned before.
    if (gtk_clipboard_set_with_data(clipboard, table, guint(count), &ClipboardKeeper::Answer, &ClipboardKeeper::Forget,
                                    this)) {
        // Assigned only after the call, because Forget for the previous ownership can run inside
        // it and would wipe content already stored.
        content_ = std::move(content);
        owning_ = true;
    }
    gtk_target_table_free(table, count);
    gtk_target_list_unref(offered);
}

void ClipboardKeeper::Answer(GtkClipboard*, GtkSelectionData* selection, guint info, gpointer keeper)
{
    const Content& content = static_cast<ClipboardKeeper*>(keeper)->content_;
    if (info == kTextInfo) {
        gtk_selection_data_set_text(selection, content.text.data(), gint(content.text.size()));
        return;
    }
    // Infos past the end leave the selection data unset.
    if (info > content.others.size())
        return;
    const Target& target = content.others[info - 1];
    gtk_selection_data_set(selection, target.type, target.format, reinterpret_cast<const guchar*>(target.data.data()),
                           gint(target.data.size()));
}

void ClipboardKeeper::Forget(GtkClipboard*, gpointer data)
{
    auto* keeper = static_cast<ClipboardKeeper*>(data);
    // Runs when another client takes the clipboard or it is cleared, so the destructor then has
    // nothing to clear.
    keeper->content_ = Content();
    keeper->owning_ = false;
}

void ClipboardKeeper::HandToManager()
{
    GdkDisplay* display = gdk_display_get_default();
    if (!owning_ || !gdk_display_supports_clipboard_persistence(display))
        return;
    // The store request takes atoms, so the offered list, with its text targets expanded, is
    // turned into target names.
    GtkTargetList* offered = OfferedTargets(content_);
    gint count = 0;
    GtkTargetEntry* table = gtk_target_table_new_from_list(offered, &count);
    std::vector<GdkAtom> targets;
    for (gint i = 0; i < count; ++i)
        targets.push_back(gdk_atom_intern(table[i].target, FALSE));
    gtk_target_table_free(table, count);
    gtk_target_list_unref(offered);

    // The manager fetches the targets meanwhile, and notifies the window
    // that asked when it has them.
    GtkWidget* requestor = gtk_invisible_new();
    gtk_widget_realize(requestor);
    ManagerWait wait{g_main_loop_new(nullptr, FALSE), gdk_atom_intern_static_string("CLIPBOARD_MANAGER")};
    g_signal_connect(requestor, "selection-notify-event", G_CALLBACK(&ManagerAnswered), &wait);
    // kManagerWait bounds the wait in case no manager answers.
    const guint timeout = g_timeout_add(kManagerWait, &ManagerSilent, &wait);
    gdk_display_store_clipboard(display, gtk_widget_get_window(requestor), GDK_CURRENT_TIME, targets.data(),
                                gint(targets.size()));
    // While this nested loop runs, other events are still served, including the manager's
    // requests, which Answer handles.
    g_main_loop_run(wait.loop);
    // A timeout that fired has already removed its own source, so the source is removed here only
    // when the wait was answered.
    if (wait.answered)
        g_source_remove(timeout);
    gtk_widget_destroy(requestor);
    g_main_loop_unref(wait.loop);
}
