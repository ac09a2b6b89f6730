#pragma once
// Input for modal dialogs and boxes, which nest the main loop: a script
// started beside the test answers them, and a watchdog cancels what is left
// open so that lost input fails a test instead of hanging it.

#include <string>
#include <vector>

#include <glib.h>
#include <gtk/gtk.h>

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

// Every dialog or box mapped while the main loop runs, nested loops too:
// its title, the X window it is transient for, and whether a tooltip was on
// the screen beside it.
class DialogsSeen {
public:
    struct Sighting {
        std::string title;
        unsigned long transientFor = 0;
        bool tooltipShown = false;
    };

    DialogsSeen();
    ~DialogsSeen();
    DialogsSeen(const DialogsSeen&) = delete;
    DialogsSeen& operator=(const DialogsSeen&) = delete;

    // One sighting each time a dialog window is mapped.
    const std::vector<Sighting>& sightings() const { return sightings_; }
    // Whether a dialog is mapped now.
    static bool anyShown();
    // Whether a tooltip window is mapped now.
    static bool tooltipShown();

private:
    static gboolean look(gpointer self);

    std::vector<Sighting> sightings_;
    std::vector<GtkWidget*> mapped_;  // the dialogs mapped at the last look
    guint source_;
};

}  // namespace nodalis::test
