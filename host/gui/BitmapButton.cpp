/*
 * Builds a GTK button from a glyph and a mnemonic label, and redraws the glyph when the widget's
 * state flags change. ShowGlyphState picks one of kStates square pictures from the strip,
 * insensitive before active before prelight, and copies it into a new surface.
 */
#include "BitmapButton.h"

#include <cairomm/context.h>

namespace {

constexpr int kStates = 4;

// "&Запуск" -> "_Запуск"; "&&" stands for an ampersand.
Glib::ustring MnemonicCaption(const std::string& caption)
{
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') {
            text += '&';
            ++i;
        } else if (caption[i] == '&') {
            text += '_';
        } else if (caption[i] == '_') {
            // A literal underscore is doubled so GTK shows it instead of taking it as a mnemonic:
            // "&Run_x" becomes "_Run__x".
            text += "__";
        } else {
            text += caption[i];
        }
    }
    return text;
}

}  // namespace

TBitmapButton::TBitmapButton(const std::string& caption, Cairo::RefPtr<Cairo::ImageSurface> glyphStates)
    : glyphStates_(std::move(glyphStates)),
      content_(Gtk::ORIENTATION_HORIZONTAL, 6),
      caption_(MnemonicCaption(caption), true)
{
    caption_.set_mnemonic_widget(*this);
    content_.set_halign(Gtk::ALIGN_CENTER);
    content_.pack_start(glyph_, Gtk::PACK_SHRINK);
    content_.pack_start(caption_, Gtk::PACK_SHRINK);
    add(content_);
    show_all_children();
    signal_state_flags_changed().connect([this](Gtk::StateFlags) { ShowGlyphState(); });
    ShowGlyphState();
}

void TBitmapButton::ShowGlyphState()
{
    const Gtk::StateFlags flags = get_state_flags();
    int state = 0;
    if ((flags & Gtk::STATE_FLAG_INSENSITIVE) == Gtk::STATE_FLAG_INSENSITIVE)
        state = 1;
    else if ((flags & Gtk::STATE_FLAG_ACTIVE) == Gtk::STATE_FLAG_ACTIVE)
        state = 2;
    else if ((flags & Gtk::STATE_FLAG_PRELIGHT) == Gtk::STATE_FLAG_PRELIGHT)
        state = 3;
    // shownState_ starts at -1, so the first call always draws.
    if (state == shownState_)
        return;
    shownState_ = state;
    const int size = glyphStates_->get_height();
    auto picture = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, size, size);
    auto cr = Cairo::Context::create(picture);
    // The strip is moved left by whole pictures: with a width of 96, state 2 moves it by 48, so
    // the third picture lands on the square, whose side is the strip's height.
    cr->set_source(glyphStates_, -double(state * glyphStates_->get_width() / kStates), 0);
    cr->paint();
    glyph_.set(picture);
}
