#pragma once
// A line chart: fixed left and bottom axes, fast line series, rectangle zoom
// (drag right and down to zoom, drag left or up to undo), and hooks for
// clicks and for painting over the finished chart.

#include "ChartAxis.h"
#include "Control.h"
#include "FastLineSeries.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nodalis {

class LineChart : public Control {
public:
    struct AxisLabel {
        double value;
        std::string text;
        int width, height;
        Rect bounds;  // where it was drawn, in the chart's coordinates
    };

    explicit LineChart(Panel* parent);
    ~LineChart() override;

    ChartAxis& leftAxis() { return leftAxis_; }
    ChartAxis& bottomAxis() { return bottomAxis_; }
    const ChartAxis& bottomAxis() const { return bottomAxis_; }
    // Space around the plot and its axis labels, in pixels.
    void setMargins(const Padding& margins);

    FastLineSeries& addSeries();
    FastLineSeries& series(std::size_t index) const { return *series_[index]; }

    // The rectangle inside the axes, in the chart's coordinates.
    Rect plotRect() const;
    // The pointer position in the chart's coordinates.
    bool pointerPosition(double& x, double& y) const;

    void setOnZoom(std::function<void()> handler) { onZoom_ = std::move(handler); }
    void setOnUndoZoom(std::function<void()> handler) { onUndoZoom_ = std::move(handler); }
    void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    // Runs after each paint, with the chart's coordinates.
    void setOnPaint(std::function<void(cairo_t*)> handler) { onPaint_ = std::move(handler); }

    void invalidate() const { gtk_widget_queue_draw(widget()); }
    // The labels of an axis as the last paint drew them.
    const std::vector<AxisLabel>& paintedLabels(const ChartAxis& axis) const
    {
        return &axis == &bottomAxis_ ? paintedBottom_ : paintedLeft_;
    }

private:
    struct Ranges {
        double bottomMin, bottomMax, leftMin, leftMax;
    };

    static gboolean drawn(GtkWidget* widget, cairo_t* cr, gpointer self);
    static gboolean pressed(GtkWidget* widget, GdkEventButton* event, gpointer self);
    static gboolean moved(GtkWidget* widget, GdkEventMotion* event, gpointer self);
    static gboolean released(GtkWidget* widget, GdkEventButton* event, gpointer self);

    void paint(cairo_t* cr) const;
    void paintAxes(cairo_t* cr, const Rect& plot) const;
    void paintSeries(cairo_t* cr, const Rect& plot) const;
    // The labels of every multiple of the increment, with their sizes.
    const std::vector<AxisLabel>& allLabels(const ChartAxis& axis) const;
    // The labels that fit side by side along `length` pixels: every n-th
    // multiple of the increment, n as small as keeps a gap between them.
    std::vector<AxisLabel> shownLabels(const ChartAxis& axis, double length) const;
    double labelWidth(const ChartAxis& axis) const;
    double labelHeight() const;
    void finishDrag(double x, double y);

    ChartAxis leftAxis_;
    ChartAxis bottomAxis_;
    Padding margins_;
    std::vector<std::unique_ptr<FastLineSeries>> series_;
    std::function<void()> onZoom_;
    std::function<void()> onUndoZoom_;
    std::function<void()> onClick_;
    std::function<void(cairo_t*)> onPaint_;

    bool dragging_ = false;
    double dragStartX_ = 0;
    double dragStartY_ = 0;
    double dragX_ = 0;
    double dragY_ = 0;
    bool zoomed_ = false;
    Ranges unzoomed_{};
    struct MeasuredLabels {
        double minimum, maximum, increment;
        std::string pattern;
        bool valid;
        std::vector<AxisLabel> labels;
    };
    mutable MeasuredLabels measuredLeft_{0, 0, 0, {}, false, {}};
    mutable MeasuredLabels measuredBottom_{0, 0, 0, {}, false, {}};
    mutable int labelHeight_ = -1;
    mutable std::vector<AxisLabel> paintedLeft_;
    mutable std::vector<AxisLabel> paintedBottom_;
};

}  // namespace nodalis
