/*
 * Draws a line chart on a GTK drawing area. Each draw first computes the plot rectangle from the
 * margins and the measured label sizes, then fills it, paints the gridlines, ticks and labels of
 * both axes, and strokes each active series clipped to the plot. It then draws the zoom rubber
 * band and calls the onPaint hook. Press, motion and release of the primary button track a drag.
 * On release, finishDrag treats a tiny drag as a click, a drag right and down as a zoom, and any
 * other drag as undoing the zoom. Label texts and sizes are cached in mutable fields, so const
 * layout and paint calls can fill them.
 */
#include "LineChart.h"

#include "Color.h"
#include "FailureReport.h"
#include "NumberFormat.h"
#include "TextResources.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

namespace nodalis {

namespace {

constexpr double kLabelPoints = 8;
constexpr double kTickLength = 4;
// A release within 3 pixels of the press on both axes counts as a click rather than a zoom.
constexpr double kClickSlop = 3;
// The least number of pixels kept free between neighbouring shown labels.
constexpr double kLabelGap = 6;
constexpr unsigned kZoomPen = 0xC0C0C0;

// The caller must unref the returned layout. Measuring and drawing both use it, so measured sizes
// match drawn text.
PangoLayout* labelLayout(GtkWidget* widget, const std::string& text)
{
    PangoLayout* layout = gtk_widget_create_pango_layout(widget, text.c_str());
    pango_layout_set_font_description(layout, TextResources::sansSerif(kLabelPoints));
    return layout;
}

}  // namespace

LineChart::LineChart(Panel* parent)
    : Control(parent, gtk_drawing_area_new()),
      leftAxis_(ChartAxis::Orientation::Vertical),
      bottomAxis_(ChartAxis::Orientation::Horizontal)
{
    // Any change to either axis queues a repaint.
    leftAxis_.setOnChange([this] { invalidate(); });
    bottomAxis_.setOnChange([this] { invalidate(); });
    // These event masks let the drawing area receive the press, motion and release events that
    // drive the zoom drag.
    gtk_widget_add_events(widget(), GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK);
    g_signal_connect(widget(), "draw", G_CALLBACK(&LineChart::drawn), this);
    g_signal_connect(widget(), "button-press-event", G_CALLBACK(&LineChart::pressed), this);
    g_signal_connect(widget(), "motion-notify-event", G_CALLBACK(&LineChart::moved), this);
    g_signal_connect(widget(), "button-release-event", G_CALLBACK(&LineChart::released), this);
}

LineChart::~LineChart()
{
    // Disconnects every handler bound to this chart, so a later signal on the widget cannot call
    // into a destroyed chart.
    g_signal_handlers_disconnect_by_data(widget(), this);
}

void LineChart::setMargins(const Padding& margins)
{
    margins_ = margins;
    invalidate();
}

FastLineSeries& LineChart::addSeries()
{
    series_.push_back(std::make_unique<FastLineSeries>());
    // Series are owned through unique_ptr, so the returned reference stays valid when series_
    // grows.
    series_.back()->attachTo(this);
    invalidate();
    return *series_.back();
}

// Measured again only when the axis's labels change: every paint and every
// pixel conversion asks for the sizes.
const std::vector<LineChart::AxisLabel>& LineChart::allLabels(const ChartAxis& axis) const
{
    // The cache is picked by identity: any axis other than bottomAxis_ uses the left cache.
    MeasuredLabels& measured = &axis == &bottomAxis_ ? measuredBottom_ : measuredLeft_;
    std::string pattern = axis.labelPattern();
    // The cache is reused while minimum, maximum, increment and pattern are all unchanged. A
    // change in any of them measures every label again.
    if (measured.valid && measured.minimum == axis.minimum() && measured.maximum == axis.maximum() &&
        measured.increment == axis.increment() && measured.pattern == pattern)
        return measured.labels;
    std::vector<AxisLabel> labels;
    for (double value : axis.labelValues()) {
        // The size is measured below. The bounds stay empty until paintAxes places the label.
        AxisLabel label{value, NumberFormat::user().format(value, pattern), 0, 0, {}};
        PangoLayout* layout = labelLayout(widget(), label.text);
        pango_layout_get_pixel_size(layout, &label.width, &label.height);
        g_object_unref(layout);
        labels.push_back(std::move(label));
    }
    measured = {axis.minimum(), axis.maximum(), axis.increment(), std::move(pattern), true, std::move(labels)};
    return measured.labels;
}

std::vector<LineChart::AxisLabel> LineChart::shownLabels(const ChartAxis& axis, double length) const
{
    // Copies the cached labels, so the caller gets its own vector to thin out and to stamp bounds
    // on.
    std::vector<AxisLabel> labels = allLabels(axis);
    const double span = axis.maximum() - axis.minimum();
    // Nothing is thinned with fewer than two labels, an empty or inverted range, or no length.
    // Writing !(x > 0) also catches NaN.
    if (labels.size() < 2 || !(span > 0) || !(length > 0))
        return labels;
    // Bottom labels sit side by side, so their widths matter; left labels stack, so their heights
    // do.
    const bool across = &axis == &bottomAxis_;
    int largest = 0;
    for (const AxisLabel& label : labels)
        largest = std::max(largest, across ? label.width : label.height);
    const double stepPixels = axis.increment() / span * length;
    // every is the smallest n for which n steps cover the largest label plus the gap. For example,
    // with labels 40 px wide, a gap of 6 and a step of 20 px, 46/20 = 2.3, so every third label
    // shows. The 1e-9 keeps an exact fit such as 46/23 = 2 from rounding up to 3.
    const long every = std::max(1L, static_cast<long>(std::ceil((largest + kLabelGap) / stepPixels - 1e-9)));
    if (every == 1)
        return labels;
    std::vector<AxisLabel> shown;
    // Keeps the labels whose value is a multiple of every increments counted from zero, so the
    // choice depends on values rather than positions in the list. llround absorbs floating error
    // in value/increment.
    for (AxisLabel& label : labels)
        if (std::llround(label.value / axis.increment()) % every == 0)
            shown.push_back(std::move(label));
    return shown;
}

double LineChart::labelWidth(const ChartAxis& axis) const
{
    // Uses the widest of all labels, not just the shown ones, so plotRect does not depend on which
    // labels thinning keeps.
    int widest = 0;
    for (const AxisLabel& label : allLabels(axis))
        widest = std::max(widest, label.width);
    return widest;
}

double LineChart::labelHeight() const
{
    // -1 marks the height as not yet measured. It is measured once, from the text "0", and then
    // kept.
    if (labelHeight_ < 0) {
        PangoLayout* layout = labelLayout(widget(), "0");
        pango_layout_get_pixel_size(layout, nullptr, &labelHeight_);
        g_object_unref(layout);
    }
    return labelHeight_;
}

Rect LineChart::plotRect() const
{
    // The left edge leaves room for the widest left label, a tick and a 2 px gap, just as
    // paintAxes places them.
    const double left = margins_.left + labelWidth(leftAxis_) + kTickLength + 2;
    const double top = margins_.top;
    const double bottom = height() - margins_.bottom - labelHeight() - kTickLength;
    // The right edge keeps at least half the widest bottom label, so a label centred on the last
    // gridline still fits.
    const double right = width() - std::max(margins_.right, labelWidth(bottomAxis_) / 2);
    // Width and height are clamped at zero when the control is smaller than its margins and
    // labels.
    return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

bool LineChart::pointerPosition(double& x, double& y) const
{
    // An unrealised widget has no window, so no position can be given and the method returns
    // false.
    GdkWindow* window = gtk_widget_get_window(widget());
    if (!window)
        return false;
    GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(widget()));
    int px = 0;
    int py = 0;
    // Asks GDK where the default seat's pointer is relative to the widget's window, so this also
    // works outside event handlers.
    gdk_window_get_device_position(window, gdk_seat_get_pointer(seat), &px, &py, nullptr);
    x = px;
    y = py;
    return true;
}

gboolean LineChart::drawn(GtkWidget*, cairo_t* cr, gpointer self)
{
    // Returning TRUE stops any further draw handlers from running.
    guarded("chart paint", [&] { static_cast<LineChart*>(self)->paint(cr); });
    return TRUE;
}

void LineChart::paint(cairo_t* cr) const
{
    const Rect plot = plotRect();
    // The save and restore pair keeps the colour and line settings used here from reaching the
    // onPaint hook.
    cairo_save(cr);
    cairo_rectangle(cr, plot.x, plot.y, plot.width, plot.height);
    setSourceColor(cr, 0xFFFFFF);
    cairo_fill(cr);
    paintAxes(cr, plot);
    paintSeries(cr, plot);
    if (dragging_) {
        // The rubber band is built from min and fabs, so a drag in any direction draws it. The
        // +0.5 puts the 1 px line on pixel centres.
        cairo_rectangle(cr, std::min(dragStartX_, dragX_) + 0.5, std::min(dragStartY_, dragY_) + 0.5,
                        std::fabs(dragX_ - dragStartX_), std::fabs(dragY_ - dragStartY_));
        setSourceColor(cr, kZoomPen);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    if (onPaint_)
        onPaint_(cr);
}

void LineChart::paintAxes(cairo_t* cr, const Rect& plot) const
{
    cairo_set_line_width(cr, 1);
    // The horizontal axis line sits positionPercent of the way up from the plot's bottom: 0 is the
    // bottom edge, 50 is mid-height and 100 is the top.
    const double axisY = plot.bottom() - plot.height * bottomAxis_.positionPercent() / 100;
    // Kept in a mutable member with the bounds filled in, so paintedLabels can report what this
    // paint drew.
    paintedLeft_ = shownLabels(leftAxis_, plot.height);
    for (AxisLabel& label : paintedLeft_) {
        // Rounding and then adding 0.5 centres the 1 px gridline on a pixel row.
        const double y = std::round(leftAxis_.pixelOf(label.value, plot)) + 0.5;
        setSourceColor(cr, 0xDCDCDC);
        cairo_move_to(cr, plot.x, y);
        cairo_line_to(cr, plot.right(), y);
        cairo_stroke(cr);
        setSourceColor(cr, 0x000000);
        cairo_move_to(cr, plot.x - kTickLength, y);
        cairo_line_to(cr, plot.x, y);
        cairo_stroke(cr);
        PangoLayout* layout = labelLayout(widget(), label.text);
        // The label is right-aligned against its tick with a 2 px gap and centred on the gridline.
        // Its top is clamped so the label stays inside the control.
        label.bounds = {plot.x - kTickLength - 2 - label.width,
                        std::clamp(y - label.height / 2.0, 0.0, height() - label.height),
                        static_cast<double>(label.width), static_cast<double>(label.height)};
        cairo_move_to(cr, label.bounds.x, label.bounds.y);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
    }
    paintedBottom_ = shownLabels(bottomAxis_, plot.width);
    for (AxisLabel& label : paintedBottom_) {
        const double x = std::round(bottomAxis_.pixelOf(label.value, plot)) + 0.5;
        setSourceColor(cr, 0xDCDCDC);
        cairo_move_to(cr, x, plot.y);
        cairo_line_to(cr, x, plot.bottom());
        cairo_stroke(cr);
        setSourceColor(cr, 0x000000);
        cairo_move_to(cr, x, plot.bottom());
        cairo_line_to(cr, x, plot.bottom() + kTickLength);
        cairo_stroke(cr);
        PangoLayout* layout = labelLayout(widget(), label.text);
        // The label is centred under its tick, and clamped to the control's width so the first and
        // last labels are not cut off.
        label.bounds = {std::clamp(x - label.width / 2.0, 0.0, width() - label.width), plot.bottom() + kTickLength,
                        static_cast<double>(label.width), static_cast<double>(label.height)};
        cairo_move_to(cr, label.bounds.x, label.bounds.y);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
    }
    setSourceColor(cr, 0x000000);
    cairo_move_to(cr, plot.x + 0.5, plot.y);
    cairo_line_to(cr, plot.x + 0.5, plot.bottom());
    cairo_move_to(cr, plot.x, std::round(axisY) - 0.5);
    cairo_line_to(cr, plot.right(), std::round(axisY) - 0.5);
    cairo_stroke(cr);
    setSourceColor(cr, 0x808080);
    cairo_rectangle(cr, plot.x + 0.5, plot.y + 0.5, plot.width - 1, plot.height - 1);
    cairo_stroke(cr);
}

void LineChart::paintSeries(cairo_t* cr, const Rect& plot) const
{
    // The clip keeps points outside the current range from drawing past the axes. restore removes
    // the clip again.
    cairo_save(cr);
    cairo_rectangle(cr, plot.x, plot.y, plot.width, plot.height);
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const auto& series : series_) {
        if (!series->active() || series->count() == 0)
            continue;
        // Each series becomes one path that joins its points in index order, stroked once with the
        // series' colour and pen width.
        for (std::size_t i = 0; i < series->count(); ++i) {
            const double x = bottomAxis_.pixelOf(series->x(i), plot);
            const double y = leftAxis_.pixelOf(series->y(i), plot);
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        setSourceColor(cr, series->color());
        cairo_set_line_width(cr, series->penWidth());
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

gboolean LineChart::pressed(GtkWidget*, GdkEventButton* event, gpointer self)
{
    auto* chart = static_cast<LineChart*>(self);
    // Only a single primary press starts a drag. Double-click press events and other buttons pass
    // on unhandled.
    if (event->button != GDK_BUTTON_PRIMARY || event->type != GDK_BUTTON_PRESS)
        return FALSE;
    chart->dragging_ = true;
    chart->dragStartX_ = chart->dragX_ = event->x;
    chart->dragStartY_ = chart->dragY_ = event->y;
    return TRUE;
}

gboolean LineChart::moved(GtkWidget*, GdkEventMotion* event, gpointer self)
{
    auto* chart = static_cast<LineChart*>(self);
    // Motion without a drag is left unhandled, so other handlers still see it.
    if (!chart->dragging_)
        return FALSE;
    chart->dragX_ = event->x;
    chart->dragY_ = event->y;
    chart->invalidate();
    return TRUE;
}

gboolean LineChart::released(GtkWidget*, GdkEventButton* event, gpointer self)
{
    auto* chart = static_cast<LineChart*>(self);
    if (!chart->dragging_ || event->button != GDK_BUTTON_PRIMARY)
        return FALSE;
    // The drag ends and a repaint is queued, removing the rubber band, before finishDrag runs
    // handlers that may change the axes.
    chart->dragging_ = false;
    chart->invalidate();
    guarded("chart click", [&] { chart->finishDrag(event->x, event->y); });
    return TRUE;
}

void LineChart::finishDrag(double x, double y)
{
    const double dx = x - dragStartX_;
    const double dy = y - dragStartY_;
    // For example, a press at (100,100) released at (102,99) moves less than 3 pixels both ways,
    // so it fires onClick.
    if (std::fabs(dx) < kClickSlop && std::fabs(dy) < kClickSlop) {
        if (onClick_)
            onClick_();
        return;
    }
    // Any leftward or upward component undoes the zoom. When no zoom is in place, it does nothing.
    if (dx < 0 || dy < 0) {
        if (!zoomed_)
            return;
        zoomed_ = false;
        // Restores the ranges saved at the first zoom, however many zooms followed it.
        bottomAxis_.setMinMax(unzoomed_.bottomMin, unzoomed_.bottomMax);
        leftAxis_.setMinMax(unzoomed_.leftMin, unzoomed_.leftMax);
        if (onUndoZoom_)
            onUndoZoom_();
        return;
    }
    // Only the first zoom saves the ranges, so undoing returns to the view that existed before any
    // zooming.
    if (!zoomed_) {
        unzoomed_ = {bottomAxis_.minimum(), bottomAxis_.maximum(), leftAxis_.minimum(), leftAxis_.maximum()};
        zoomed_ = true;
    }
    // dx and dy are not negative here, so the start point is the top left of the rectangle and the
    // release point its bottom right. Pixels map to values through the current plot.
    const Rect plot = plotRect();
    const double left = bottomAxis_.valueAt(dragStartX_, plot);
    const double right = bottomAxis_.valueAt(x, plot);
    const double top = leftAxis_.valueAt(dragStartY_, plot);
    const double bottom = leftAxis_.valueAt(y, plot);
    bottomAxis_.setMinMax(left, right);
    // The release row, lower on the screen, gives the new minimum, and the start row gives the
    // maximum.
    leftAxis_.setMinMax(bottom, top);
    if (onZoom_)
        onZoom_();
}

}  // namespace nodalis
