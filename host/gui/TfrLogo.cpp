/*
 * Builds a 120-pixel-wide column of three images: the lettering at the top and the maker's logo at
 * the bottom keep their sizes, and the body picture fills the height between them. The surfaces
 * are shared from one set.
 */
#include "TfrLogo.h"

#include "LogoPictures.h"

namespace {

struct LogoSet {
    Cairo::RefPtr<Cairo::ImageSurface> caption = DrawProductLettering();
    Cairo::RefPtr<Cairo::ImageSurface> body = DrawBodyPicture();
    Cairo::RefPtr<Cairo::ImageSurface> footer = DrawMakerLogo();
};

// Both panels show the same pictures: drawn once.
const LogoSet& Pictures()
{
    static const LogoSet pictures;
    return pictures;
}

}  // namespace

TfrLogo::TfrLogo() : column_(Gtk::ORIENTATION_VERTICAL)
{
    get_style_context()->add_class("logo");
    set_size_request(120, -1);
    imCaption_.set(Pictures().caption);
    imCaption_.set_size_request(120, 103);
    imBody_.set(Pictures().body);
    imFooter_.set(Pictures().footer);
    imFooter_.set_size_request(120, 84);
    column_.pack_start(imCaption_, Gtk::PACK_SHRINK);
    // PACK_SHRINK keeps the caption and footer at their size requests, and the expanding body
    // takes any extra height.
    column_.pack_start(imBody_, Gtk::PACK_EXPAND_WIDGET);
    column_.pack_end(imFooter_, Gtk::PACK_SHRINK);
    add(column_);
    show_all_children();
}
