#pragma once
// A visual control placed in a panel at the bounds it is given.

#include "Component.h"
#include "Geometry.h"

#include <functional>

#include <gtk/gtk.h>

namespace nodalis {

class Panel;

class Control : public Component {
public:
    ~Control() override;

    GtkWidget* widget() const { return widget_; }
    Panel* parent() const { return parent_; }

    const Rect& bounds() const { return bounds_; }
    double x() const { return bounds_.x; }
    double y() const { return bounds_.y; }
    double width() const { return bounds_.width; }
    double height() const { return bounds_.height; }
    void setBounds(const Rect& bounds);
    void setPosition(double x, double y);
    void setWidth(double width);
    void setHeight(double height);

    Align align() const { return align_; }
    void setAlign(Align align);

    bool visible() const { return gtk_widget_get_visible(widget_); }
    void setVisible(bool visible) { gtk_widget_set_visible(widget_, visible); }
    bool enabled() const;
    void setEnabled(bool enabled);

    // Runs after every change of the control's size.
    void setOnResize(std::function<void()> handler) { onResize_ = std::move(handler); }

    // The control's top left corner on the screen, when it has a window.
    bool screenOrigin(int& x, int& y) const;

protected:
    // Puts the widget into the parent panel; the root panel of a form has
    // no parent and is sized by its window.
    Control(Panel* parent, GtkWidget* widget);
    virtual void resized() {}

private:
    GtkWidget* widget_;
    Panel* parent_;
    Rect bounds_;
    Align align_ = Align::None;
    std::function<void()> onResize_;
};

}  // namespace nodalis
