#pragma once
// Modal message boxes.

#include <string>

namespace nodalis {

class MessageBox {
public:
    // A warning with an OK button; returns when the user closes it.
    static void warning(const std::string& text);
};

}  // namespace nodalis
