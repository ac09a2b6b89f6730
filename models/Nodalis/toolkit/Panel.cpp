/*
 * A container control, backed by a GtkLayout, that places its child controls by their Align value
 * and holds drawable shapes. Drawing fills an optional background before the layout's own drawing,
 * then paints the shapes after it, in list order. A primary-button press hit-tests the shapes from
 * last to first. The shape that accepts the press receives the following motion and the release.
 */
#include "Panel.h"

#include "Color.h"
#include "FailureReport.h"

namespace nodalis {

Panel::Panel(Panel* parent)
    : Panel(parent, [] {
          GtkWidget* layout = gtk_layout_new(nullptr, nullptr);
          return Widgets{layout, layout};
      }())
{
}

Panel::Panel(Panel* parent, Widgets widgets) : Control(parent, widgets.outer), container_(widgets.layout)
{
    // These event masks let the shape press, drag and release handlers receive pointer events on
    // the container.
    gtk_widget_add_events(container_, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK);
    g_signal_connect(container_, "draw", G_CALLBACK(&Panel::drawBackground), this);
    // The background handler runs before the container's default draw handler. This one, connected
    // after, runs once the default drawing is done, so shapes are painted over it.
    g_signal_connect_after(container_, "draw", G_CALLBACK(&Panel::drawShapes), this);
    g_signal_connect(container_, "button-press-event", G_CALLBACK(&Panel::pointerPressed), this);
    g_signal_connect(container_, "motion-notify-event", G_CALLBACK(&Panel::pointerMoved), this);
    g_signal_connect(container_, "button-release-event", G_CALLBACK(&Panel::pointerReleased), this);
    gtk_widget_show(container_);
}

Panel::~Panel()
{
    // Handlers are disconnected first, so no draw or pointer event reaches a panel whose shapes
    // and children are being destroyed. Shapes are cleared before children.
    g_signal_handlers_disconnect_by_data(container_, this);
    shapes_.clear();
    children_.clear();
}

void Panel::setPadding(const Padding& padding)
{
    padding_ = padding;
    realign();
}

void Panel::setBackground(unsigned rgb)
{
    filled_ = true;
    background_ = rgb;
    invalidate();
}

void Panel::realign()
{
    // The flag makes any call made during a pass, for example through a child's setBounds, return
    // at once.
    if (realigning_)
        return;
    realigning_ = true;
    // The free rectangle starts as the panel minus its padding and shrinks as each docked child
    // takes an edge.
    Rect free{padding_.left, padding_.top, width() - padding_.left - padding_.right,
              height() - padding_.top - padding_.bottom};
    // Passes run in this order whatever the order of the children: MostTop and MostBottom take
    // full-width strips first, then Top and Bottom, then Left and Right take the remaining height,
    // and Client fills what is left. Within a pass, children go in list order.
    const Align order[] = {Align::MostTop, Align::MostBottom, Align::Top,   Align::Bottom,
                           Align::Left,    Align::Right,      Align::Client};
    for (Align pass : order) {
        for (auto& child : children_) {
            if (child->align() != pass)
                continue;
            const double w = child->width();
            const double h = child->height();
            switch (pass) {
                case Align::MostTop:
                case Align::Top:
                    // A Top child keeps its own height and stretches to the free width. For
                    // example, a 30 px high child in a free 200x100 area at (0,0) gets
                    // (0,0,200,30) and leaves (0,30,200,70).
                    child->setBounds({free.x, free.y, free.width, h});
                    free.y += h;
                    free.height -= h;
                    break;
                case Align::MostBottom:
                case Align::Bottom:
                    // Bottom children stack upward from the free bottom edge, so only the free
                    // height shrinks.
                    child->setBounds({free.x, free.bottom() - h, free.width, h});
                    free.height -= h;
                    break;
                case Align::Left:
                    child->setBounds({free.x, free.y, w, free.height});
                    free.x += w;
                    free.width -= w;
                    break;
                case Align::Right:
                    child->setBounds({free.right() - w, free.y, w, free.height});
                    free.width -= w;
                    break;
                case Align::Client:
                    // Every Client child gets the same remaining rectangle, and the free area is
                    // not reduced.
                    child->setBounds(free);
                    break;
                case Align::None:
                    break;
            }
        }
    }
    realigning_ = false;
}

void Panel::invalidate() const
{
    gtk_widget_queue_draw(container_);
}

gboolean Panel::drawBackground(GtkWidget*, cairo_t* cr, gpointer self)
{
    const auto* panel = static_cast<Panel*>(self);
    if (panel->filled_) {
        setSourceColor(cr, panel->background_);
        cairo_paint(cr);
    }
    // Returning FALSE lets the container's own drawing and the shapes handler still run.
    return FALSE;
}

gboolean Panel::drawShapes(GtkWidget*, cairo_t* cr, gpointer self)
{
    guarded("panel paint", [&] {
        for (const auto& shape : static_cast<Panel*>(self)->shapes_) {
            // Each shape draws with its own saved state and an empty path, so its transforms and
            // colours do not reach the next shape.
            cairo_save(cr);
            cairo_new_path(cr);
            shape->draw(cr);
            cairo_restore(cr);
        }
    });
    return FALSE;
}

gboolean Panel::pointerPressed(GtkWidget*, GdkEventButton* event, gpointer self)
{
    auto* panel = static_cast<Panel*>(self);
    if (event->button != GDK_BUTTON_PRIMARY || event->type != GDK_BUTTON_PRESS)
        return FALSE;
    guarded("panel press", [&] {
        // Hit-tests from the last shape, the one drawn on top, back to the first. The first shape
        // that accepts the press becomes the pressed shape.
        for (auto shape = panel->shapes_.rbegin(); shape != panel->shapes_.rend(); ++shape) {
            if ((*shape)->press(event->x, event->y)) {
                panel->pressedShape_ = shape->get();
                break;
            }
        }
    });
    // Returns TRUE only when a shape has taken the press, so unclaimed presses propagate.
    return panel->pressedShape_ != nullptr;
}

gboolean Panel::pointerMoved(GtkWidget*, GdkEventMotion* event, gpointer self)
{
    auto* panel = static_cast<Panel*>(self);
    // Motion is claimed only while a shape is being dragged.
    if (!panel->pressedShape_)
        return FALSE;
    guarded("panel drag", [&] { panel->pressedShape_->move(event->x, event->y); });
    return TRUE;
}

gboolean Panel::pointerReleased(GtkWidget*, GdkEventButton* event, gpointer self)
{
    auto* panel = static_cast<Panel*>(self);
    if (!panel->pressedShape_ || event->button != GDK_BUTTON_PRIMARY)
        return FALSE;
    Shape* shape = panel->pressedShape_;
    // The pressed shape is cleared before release runs, so the panel stops tracking it whatever
    // release does.
    panel->pressedShape_ = nullptr;
    guarded("panel release", [&] { shape->release(); });
    return TRUE;
}

}  // namespace nodalis
