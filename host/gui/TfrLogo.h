#pragma once
// The logo frame at the right of both panels: the product's lettering at
// the top, the body picture centred in the rest, the maker's logo at the
// bottom, on white.

#include <gtkmm/box.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/image.h>

class TfrLogo : public Gtk::EventBox {
public:
    TfrLogo();

private:
    Gtk::Box column_;
    Gtk::Image imCaption_;
    Gtk::Image imBody_;
    Gtk::Image imFooter_;
};
