#include "SystemError.h"

#include <cstring>

namespace platform {

std::string SystemErrorText(int error)
{
    char buffer[256];
    // GNU strerror_r returns the text, which need not be in the buffer.
    return strerror_r(error, buffer, sizeof buffer);
}

}  // namespace platform
