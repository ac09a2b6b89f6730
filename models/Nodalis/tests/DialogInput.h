#pragma once
// Input for modal dialogs and boxes, which nest the main loop: a script
// started beside the test answers them, and a watchdog cancels what is left
// open so that lost input fails a test instead of hanging it.

#include <string>
#include <vector>

#include <glib.h>

namespace nodalis::test {

struct DialogAnswer {
    std::string title;  // the window waited for
    std::string text;   // typed, when not empty
    std::string keys;   // pressed after the text
};

// Starts one script that answers the windows in turn and returns at once.
void answerDialogs(const std::vector<DialogAnswer>& answers);

class DialogWatchdog {
public:
    explicit DialogWatchdog(unsigned seconds);
    ~DialogWatchdog();
    DialogWatchdog(const DialogWatchdog&) = delete;
    DialogWatchdog& operator=(const DialogWatchdog&) = delete;

private:
    guint source_;
};

}  // namespace nodalis::test
