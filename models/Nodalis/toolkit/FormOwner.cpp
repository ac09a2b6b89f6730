/*
 * Destroys owned forms newest first, one at a time; releasing native windows walks them oldest
 * first.
 */
#include "FormOwner.h"

#include "Form.h"

namespace nodalis {

FormOwner::FormOwner() = default;

FormOwner::~FormOwner()
{
    destroyOwnedForms();
}

void FormOwner::destroyOwnedForms()
{
    while (!ownedForms_.empty())
        ownedForms_.pop_back();
}

void FormOwner::releaseOwnedNativeWindows()
{
    for (auto& form : ownedForms_)
        form->releaseNativeWindows();
}

}  // namespace nodalis
