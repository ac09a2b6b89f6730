#pragma once
// A modal dialog that asks for the name of a file to write. The filter is
// given as "Name|pattern[;pattern...]|Name|pattern..."; a name typed without
// an extension gets the default extension. Any other extension is allowed,
// and an existing file is not asked about.

#include "Component.h"

#include <string>

#include <gtk/gtk.h>

namespace nodalis {

class Form;

class SaveDialog : public Component {
public:
    SaveDialog(std::string title, std::string filter, std::string defaultExtension);

    const std::string& filter() const { return filter_; }
    void setFilter(std::string filter) { filter_ = std::move(filter); }
    const std::string& fileName() const { return fileName_; }

    // Nests the main loop until the user confirms (true) or cancels; the
    // dialog is the owner's (see DialogParent).
    bool execute(const Form& owner);

private:
    void addFilters(GtkFileChooser* chooser) const;

    std::string title_;
    std::string filter_;
    std::string defaultExtension_;
    std::string fileName_;
    std::string folder_;
};

}  // namespace nodalis
