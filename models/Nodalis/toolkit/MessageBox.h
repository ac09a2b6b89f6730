#pragma once
// Modal message boxes.

#include <string>

namespace nodalis {

class Form;

class MessageBox {
public:
    // A warning with an OK button, the owner's (see DialogParent); returns
    // when the user closes it.
    static void warning(const Form& owner, const std::string& text);
};

}  // namespace nodalis
