#pragma once
// Catches the X errors of the requests made while it lives (GDK's trap).

#include <string>

typedef struct _GdkDisplay GdkDisplay;

namespace platform {

class XErrorTrap {
public:
    explicit XErrorTrap(GdkDisplay* display);
    // Pops the trap when Finish was not called.
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Waits for the server's answers; returns the X error code (0 = none).
    int Finish();
    // The server's text for an error code.
    std::string ErrorText(int code) const;

private:
    GdkDisplay* display_;
    bool open_ = true;
};

}  // namespace platform
