/*
 * Runs the host's modal message boxes on a GTK message dialog with an icon drawn in code.
 * ShowErrorBox and AskYesNo both go through RunBox, which converts the text's line breaks, places
 * the box over a visible parent or centres it, and returns the response that run gives when the
 * box closes.
 */
#include "MessageBox.h"

#include <cairomm/context.h>
#include <gtkmm/image.h>
#include <gtkmm/messagedialog.h>

#include <cmath>

namespace platform {
namespace {

// The message texts break their lines with CR LF; GTK breaks at LF alone.
Glib::ustring DisplayText(const std::string& text)
{
    std::string shown;
    // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR stays.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            shown += text[i];
    return Glib::ustring(shown);
}

// The box's icon: a red disc with a cross, or a blue disc with a question mark.
Cairo::RefPtr<Cairo::ImageSurface> DrawIcon(Gtk::MessageType type)
{
    constexpr int size = 48;
    auto icon = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, size, size);
    auto cr = Cairo::Context::create(icon);
    const bool error = type == Gtk::MESSAGE_ERROR;
    // Lighter towards the upper left, where the inner circle sits at 18, 16, and darker at the
    // rim, on a 48-pixel square.
    auto disc = Cairo::RadialGradient::create(18, 16, 2, 24, 24, 23);
    disc->add_color_stop_rgb(0, error ? 0.98 : 0.45, error ? 0.45 : 0.68, error ? 0.40 : 0.98);
    disc->add_color_stop_rgb(1, error ? 0.72 : 0.10, error ? 0.10 : 0.34, error ? 0.08 : 0.74);
    cr->arc(24, 24, 22, 0, 2 * M_PI);
    cr->set_source(disc);
    // fill_preserve keeps the circle's path, so the same outline is then stroked in translucent
    // black.
    cr->fill_preserve();
    cr->set_line_width(1.2);
    cr->set_source_rgba(0, 0, 0, 0.35);
    cr->stroke();
    cr->set_source_rgb(1, 1, 1);
    cr->set_line_cap(Cairo::LINE_CAP_ROUND);
    if (error) {
        cr->set_line_width(5);
        cr->move_to(16, 16);
        cr->line_to(32, 32);
        cr->move_to(32, 16);
        cr->line_to(16, 32);
        cr->stroke();
    } else {
        cr->set_line_width(4.5);
        // The question mark's hook: an arc from the left round over the top, then a stroke down to
        // 29, with a filled dot below at 36.
        cr->arc(24, 19, 7, M_PI, 2.25 * M_PI);
        cr->line_to(24, 29);
        cr->stroke();
        cr->arc(24, 36, 3, 0, 2 * M_PI);
        cr->fill();
    }
    return icon;
}

int RunBox(Gtk::Window* parent, const std::string& title, const std::string& text, Gtk::MessageType type,
           Gtk::ButtonsType buttons, int defaultResponse)
{
    Gtk::MessageDialog box(DisplayText(text), false, type, buttons, true);
    // A hidden parent would show nothing beneath the box, so the box is centred instead of set
    // over it.
    if (parent && parent->get_visible())
        box.set_transient_for(*parent);
    else
        box.set_position(Gtk::WIN_POS_CENTER);
    box.set_title(title);
    Gtk::Image icon(DrawIcon(type));
    box.set_image(icon);
    icon.show();
    box.set_default_response(defaultResponse);
    // Focus goes to the default button, so Enter picks it: OK for an error, No for a question.
    if (auto* focus = box.get_widget_for_response(defaultResponse))
        focus->grab_focus();
    return box.run();
}

}  // namespace

void ShowErrorBox(Gtk::Window* parent, const std::string& title, const std::string& text)
{
    RunBox(parent, title, text, Gtk::MESSAGE_ERROR, Gtk::BUTTONS_OK, Gtk::RESPONSE_OK);
}

bool AskYesNo(Gtk::Window* parent, const std::string& title, const std::string& text)
{
    // Any response other than Yes, closing the box included, counts as No.
    return RunBox(parent, title, text, Gtk::MESSAGE_QUESTION, Gtk::BUTTONS_YES_NO, Gtk::RESPONSE_NO) ==
           Gtk::RESPONSE_YES;
}

}  // namespace platform
