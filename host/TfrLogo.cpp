/*
 * Builds a logo column 120 pixels wide. The caption picture at the top and the maker logo at the
 * bottom have fixed heights, and the body picture fills the height between them.
 */
#include "TfrLogo.h"

#include "LogoPictures.h"

TfrLogo::TfrLogo() : column_(Gtk::ORIENTATION_VERTICAL)
{
    get_style_context()->add_class("logo");
    set_size_request(120, -1);
    imCaption_.set(DrawProductLettering());
    imCaption_.set_size_request(120, 103);
    imBody_.set(DrawBodyPicture());
    imFooter_.set(DrawMakerLogo());
    imFooter_.set_size_request(120, 84);
    column_.pack_start(imCaption_, Gtk::PACK_SHRINK);
    column_.pack_start(imBody_, Gtk::PACK_EXPAND_WIDGET);
    column_.pack_end(imFooter_, Gtk::PACK_SHRINK);
    add(column_);
    show_all_children();
}
