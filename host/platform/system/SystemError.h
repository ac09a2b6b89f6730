#pragma once

#include <string>

namespace platform {

// The system's own description of an errno value.
std::string SystemErrorText(int error);

}  // namespace platform
