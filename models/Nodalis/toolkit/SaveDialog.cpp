/*
 * Shows a GTK save chooser that is modal and kept above its owner, takes its filters from the
 * pipe-separated filter string, and starts in the folder of the previous confirmed choice. After
 * the dialog closes, execute turns the chosen path into fileName_, adding the default extension
 * when none was typed. It reports success only for a confirmed, non-empty name.
 */
#include "SaveDialog.h"

#include "DialogParent.h"
#include "NestedLoop.h"

#include <sstream>
#include <vector>

namespace nodalis {

namespace {

// Consecutive separators give an empty part, but a trailing one adds none: "a||b" gives three
// parts and "a;" gives one.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    return parts;
}

bool hasExtension(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    // A dot right after the slash starts a hidden name, not an extension: with default "png",
    // "/tmp/.cfg" becomes "/tmp/.cfg.png".
    return dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
}

}  // namespace

SaveDialog::SaveDialog(std::string title, std::string filter, std::string defaultExtension)
    : title_(std::move(title)), filter_(std::move(filter)), defaultExtension_(std::move(defaultExtension))
{
}

void SaveDialog::addFilters(GtkFileChooser* chooser) const
{
    const std::vector<std::string> parts = split(filter_, '|');
    // Parts are taken as name/pattern pairs, and a lone last name is skipped:
    // "Pictures|*.png;*.bmp" gives one filter with two patterns.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        GtkFileFilter* filter = gtk_file_filter_new();
        gtk_file_filter_set_name(filter, parts[i].c_str());
        for (const std::string& pattern : split(parts[i + 1], ';'))
            if (!pattern.empty())
                gtk_file_filter_add_pattern(filter, pattern.c_str());
        gtk_file_chooser_add_filter(chooser, filter);
    }
}

bool SaveDialog::execute(const Form& owner)
{
    GtkWidget* dialog = gtk_file_chooser_dialog_new(title_.c_str(), nullptr, GTK_FILE_CHOOSER_ACTION_SAVE, "_Отмена",
                                                    GTK_RESPONSE_CANCEL, "_Сохранить", GTK_RESPONSE_ACCEPT, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtk_window_set_resizable(GTK_WINDOW(dialog), TRUE);
    // Above windows that stay on top, such as a parameter window.
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    DialogParent::apply(owner, GTK_WINDOW(dialog));
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, FALSE);
    gtk_file_chooser_set_local_only(chooser, TRUE);
    addFilters(chooser);
    if (!folder_.empty())
        gtk_file_chooser_set_current_folder(chooser, folder_.c_str());
    bool confirmed = false;
    {
        // The NestedLoop lives only while gtk_dialog_run spins the dialog's loop.
        NestedLoop loop;
        confirmed = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT;
    }
    if (confirmed) {
        gchar* chosen = gtk_file_chooser_get_filename(chooser);
        fileName_ = chosen ? chosen : "";
        g_free(chosen);
        if (!fileName_.empty() && !hasExtension(fileName_) && !defaultExtension_.empty())
            fileName_ += "." + defaultExtension_;
        // Kept so that the next execute opens in the same folder.
        gchar* folder = g_path_get_dirname(fileName_.c_str());
        folder_ = folder;
        g_free(folder);
    }
    gtk_widget_destroy(dialog);
    return confirmed && !fileName_.empty();
}

}  // namespace nodalis
