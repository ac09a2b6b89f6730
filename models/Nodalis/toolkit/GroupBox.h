#pragma once
// A framed, captioned panel; its controls are placed relative to its top
// left corner and are disabled with it.

#include "Panel.h"

#include <string>

namespace nodalis {

class GroupBox : public Panel {
public:
    GroupBox(Panel* parent, const std::string& caption);
};

}  // namespace nodalis
