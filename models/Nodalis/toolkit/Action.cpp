/*
 * Keeps an action's enabled and checked flags and runs its handler; each setter skips calls that
 * change nothing, so listeners hear only real changes.
 */
#include "Action.h"

namespace nodalis {

Action::Action(Definition definition) : definition_(std::move(definition)) {}

void Action::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    changed();
}

void Action::setChecked(bool checked)
{
    if (checked_ == checked)
        return;
    checked_ = checked;
    changed();
}

void Action::execute()
{
    if (!enabled_)
        return;
    // The checked flag flips, and listeners hear of it, before the handler runs, so the handler
    // reads the new state.
    if (definition_.autoCheck)
        setChecked(!checked_);
    if (onExecute_)
        onExecute_();
}

void Action::addChangeListener(std::function<void()> listener)
{
    listeners_.push_back(std::move(listener));
}

void Action::changed()
{
    for (auto& listener : listeners_)
        listener();
}

}  // namespace nodalis
