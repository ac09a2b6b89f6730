#pragma once
// An action that buttons are bound to: text, hint, image, the enabled and
// checked states, and what it does when executed.

#include "Component.h"

#include <functional>
#include <string>
#include <vector>

namespace nodalis {

class Action : public Component {
public:
    struct Definition {
        std::string text;
        std::string hint;
        std::string category;
        int imageIndex = -1;
        bool autoCheck = false;
    };

    explicit Action(Definition definition);

    const std::string& text() const { return definition_.text; }
    const std::string& hint() const { return definition_.hint; }
    int imageIndex() const { return definition_.imageIndex; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool checked() const { return checked_; }
    void setChecked(bool checked);

    void setOnExecute(std::function<void()> handler) { onExecute_ = std::move(handler); }
    // Does nothing while disabled; an auto-checking action toggles its
    // checked state before its handler runs.
    void execute();

    // Called after every change of the enabled or checked state.
    void addChangeListener(std::function<void()> listener);

private:
    void changed();

    Definition definition_;
    bool enabled_ = true;
    bool checked_ = false;
    std::function<void()> onExecute_;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace nodalis
