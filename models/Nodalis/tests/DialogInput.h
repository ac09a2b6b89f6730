#pragma once
// Input for modal dialogs and boxes, which nest the main loop: an answerer
// on the main loop gives each window in turn real keys, and a watchdog
// cancels what is left open so that lost input fails a test instead of
// hanging it.

#include <memory>
#include <string>
#include <vector>

#include <glib.h>
#include <gtk/gtk.h>

namespace nodalis::test {

struct DialogAnswer {
    std::string title;  // the window waited for
    std::string text;   // typed into its focused entry, when not empty
    std::string keys;   // pressed after the text
};

// Answers the windows in turn while it lives, in the dialogs' nested loops
// too: waits until the window of the next title is mapped, gives it the
// input focus, types the text (xdotool) until its focused entry holds it,
// presses the keys and waits until the window is gone. Each step waits for
// the state it needs, however slow the machine.
class DialogAnswers {
public:
    explicit DialogAnswers(std::vector<DialogAnswer> answers);
    ~DialogAnswers();
    DialogAnswers(const DialogAnswers&) = delete;
    DialogAnswers& operator=(const DialogAnswers&) = delete;

    // Whether every window was answered and is gone.
    bool done() const;

private:
    static gboolean look(gpointer self);
    void step();
    bool windowGone() const;
    void forget();
    // Runs xdotool with the arguments; busy_ is true until it ends.
    void runXdotool(const std::vector<std::string>& arguments);

    std::vector<DialogAnswer> answers_;
    std::size_t next_ = 0;
    GtkWidget* window_ = nullptr;  // the window of the next answer, once mapped
    bool keysSent_ = false;
    gint64 focusAskedAt_ = 0;
    std::string lastShown_;  // the focused entry's text at the last look
    gint64 typedAt_ = 0;     // when it was last typed into or last changed
    gint64 readyAt_ = 0;     // since when the answer has stood ready for its keys
    std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
    guint source_;
};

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
// its title, the X window it is transient for and a box's text; and whether
// a tooltip was ever on the screen beside one.
class DialogsSeen {
public:
    struct Sighting {
        std::string title;
        unsigned long transientFor = 0;
        std::string text;  // a message box's, empty for other dialogs
    };

    DialogsSeen();
    ~DialogsSeen();
    DialogsSeen(const DialogsSeen&) = delete;
    DialogsSeen& operator=(const DialogsSeen&) = delete;

    // One sighting each time a dialog window is mapped.
    const std::vector<Sighting>& sightings() const { return sightings_; }
    bool tooltipBesideADialog() const { return tooltipBesideADialog_; }
    // Whether a dialog is mapped now.
    static bool anyShown();
    // Whether a tooltip window is mapped now.
    static bool tooltipShown();

private:
    static gboolean look(gpointer self);

    std::vector<Sighting> sightings_;
    bool tooltipBesideADialog_ = false;
    std::vector<GtkWidget*> mapped_;  // the dialogs mapped at the last look
    guint source_;
};

}  // namespace nodalis::test
