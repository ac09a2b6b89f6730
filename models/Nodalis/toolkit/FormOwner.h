#pragma once
// Owns forms: the application object and forms that own further forms.

#include <memory>
#include <utility>
#include <vector>

namespace nodalis {

class Form;

class FormOwner {
public:
    FormOwner();
    FormOwner(const FormOwner&) = delete;
    FormOwner& operator=(const FormOwner&) = delete;
    virtual ~FormOwner();

    template <typename T, typename... Args>
    T& createForm(Args&&... args)
    {
        auto form = std::make_unique<T>(std::forward<Args>(args)...);
        T& created = *form;
        ownedForms_.push_back(std::move(form));
        return created;
    }

protected:
    // Stops the timers of every owned form and destroys their native windows.
    void releaseOwnedNativeWindows();
    // Destroys every owned form.
    void destroyOwnedForms();

private:
    std::vector<std::unique_ptr<Form>> ownedForms_;
};

}  // namespace nodalis
