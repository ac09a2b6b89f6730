#pragma once
// Keeps what a model copied pasteable after the model is closed. A model's
// clipboard content lives in its own toolkit's objects, which go when the
// model is done; before that the host fetches every target the model offers
// and owns the clipboard with them from then on. At the end of the program
// the kept content is handed to a running clipboard manager, which is given
// a bounded time to take it.

#include <gtk/gtk.h>

#include <cstdint>
#include <string>
#include <vector>

class ClipboardKeeper {
public:
    ClipboardKeeper() = default;
    ~ClipboardKeeper();
    ClipboardKeeper(const ClipboardKeeper&) = delete;
    ClipboardKeeper& operator=(const ClipboardKeeper&) = delete;

    // When the clipboard's owner is a window of the same X client as the
    // model window (the model's toolkit in this process), fetches its
    // content and takes the clipboard over with it. The host's main loop
    // runs meanwhile, so the model answers.
    void TakeOverFrom(std::intptr_t modelWindow);
    // Asks a running clipboard manager to save the kept content and waits
    // for its answer at most kManagerWait milliseconds.
    void HandToManager();

private:
    struct Target {
        GdkAtom name;
        GdkAtom type;
        int format;
        std::string data;
    };
    struct Content {
        // One text serves every text target; empty without text.
        std::string text;
        bool hasText = false;
        std::vector<Target> others;
    };

    static constexpr unsigned kManagerWait = 1000;

    static bool OwnedByClientOf(unsigned long owner, unsigned long modelWindow);
    static Content Fetch(GtkClipboard* clipboard);
    // The targets offered for the content: the text targets, then the others,
    // each with its index + 1 as its info.
    static GtkTargetList* OfferedTargets(const Content& content);
    void Own(GtkClipboard* clipboard, Content content);
    static void Answer(GtkClipboard* clipboard, GtkSelectionData* selection, guint info, gpointer keeper);
    static void Forget(GtkClipboard* clipboard, gpointer keeper);

    Content content_;
    bool owning_ = false;
};
