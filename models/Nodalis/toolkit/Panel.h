#pragma once
// A container that lays out its controls by their alignments inside its
// padding, and draws its figures above them.

#include "Control.h"
#include "Shape.h"

#include <memory>
#include <utility>
#include <vector>

namespace nodalis {

class Panel : public Control {
public:
    explicit Panel(Panel* parent);
    ~Panel() override;

    template <typename T, typename... Args>
    T& add(Args&&... args)
    {
        auto control = std::make_unique<T>(this, std::forward<Args>(args)...);
        T& added = *control;
        children_.push_back(std::move(control));
        return added;
    }
    template <typename T, typename... Args>
    T& addShape(Args&&... args)
    {
        auto shape = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *shape;
        shapes_.push_back(std::move(shape));
        invalidate();
        return added;
    }

    // The layout that holds the child widgets.
    GtkWidget* container() const { return container_; }
    void setPadding(const Padding& padding);
    // A plain fill under the controls (none by default).
    void setBackground(unsigned rgb);
    void realign();
    void invalidate() const;

protected:
    // For panels whose widget wraps the layout (group boxes).
    struct Widgets {
        GtkWidget* outer;
        GtkWidget* layout;
    };
    Panel(Panel* parent, Widgets widgets);
    void resized() override { realign(); }

private:
    static gboolean drawBackground(GtkWidget* widget, cairo_t* cr, gpointer self);
    static gboolean drawShapes(GtkWidget* widget, cairo_t* cr, gpointer self);
    static gboolean pointerPressed(GtkWidget* widget, GdkEventButton* event, gpointer self);
    static gboolean pointerMoved(GtkWidget* widget, GdkEventMotion* event, gpointer self);
    static gboolean pointerReleased(GtkWidget* widget, GdkEventButton* event, gpointer self);

    GtkWidget* container_;
    Padding padding_;
    bool filled_ = false;
    unsigned background_ = 0;
    bool realigning_ = false;
    std::vector<std::unique_ptr<Control>> children_;
    std::vector<std::unique_ptr<Shape>> shapes_;
    Shape* pressedShape_ = nullptr;
};

}  // namespace nodalis
