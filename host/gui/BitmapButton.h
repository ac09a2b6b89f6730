#pragma once
// A push button with a caption (its mnemonic after '&') and a glyph picture
// that holds four states side by side: up, disabled, pressed, hot.

#include <cairomm/surface.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>

class TBitmapButton : public Gtk::Button {
public:
    TBitmapButton(const std::string& caption, Cairo::RefPtr<Cairo::ImageSurface> glyphStates);

private:
    void ShowGlyphState();

    Cairo::RefPtr<Cairo::ImageSurface> glyphStates_;
    Gtk::Box content_;
    Gtk::Image glyph_;
    Gtk::Label caption_;
    int shownState_ = -1;
};
