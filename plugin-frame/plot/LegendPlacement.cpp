#include "LegendPlacement.h"

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace {

// Segments looked at per graph and corner: enough for a curve, a bound on
// the time a replot of a long record spends here.
constexpr int sampledSegments = 2000;

bool segmentMeetsArea(const QPointF& a, const QPointF& b, const QRectF& area)
{
    const QRectF bounds = QRectF(a, b).normalized().adjusted(-1, -1, 1, 1);
    return bounds.intersects(area);
}

// The line segments of the graph that meet the area, in widget pixels.
int segmentsIn(const QCPGraph& graph, const QRectF& area)
{
    const QCPAxis* keyAxis = graph.keyAxis();
    const QCPAxis* valueAxis = graph.valueAxis();
    if (!graph.visible() || graph.lineStyle() == QCPGraph::lsNone || !keyAxis || !valueAxis)
        return 0;
    const double first = keyAxis->pixelToCoord(area.left());
    const double last = keyAxis->pixelToCoord(area.right());
    const auto data = graph.data();
    const auto begin = data->findBegin(std::min(first, last));
    const auto end = data->findEnd(std::max(first, last));
    if (end - begin < 2)
        return 0;
    const auto pixel = [&](int i) {
        return QPointF(keyAxis->coordToPixel((begin + i)->key), valueAxis->coordToPixel((begin + i)->value));
    };
    const int points = int(end - begin);
    const int stride = std::max(1, points / sampledSegments);
    int count = 0;
    QPointF previous = pixel(0);
    for (int i = stride;; i += stride) {
        i = std::min(i, points - 1);
        const QPointF point = pixel(i);
        if (std::isfinite(point.y()) && std::isfinite(previous.y()) && segmentMeetsArea(previous, point, area))
            ++count;
        previous = point;
        if (i == points - 1)
            break;
    }
    return count;
}

int segmentsIn(const QCustomPlot& plot, const QRectF& area)
{
    int count = 0;
    for (int i = 0; i < plot.graphCount(); ++i)
        count += segmentsIn(*plot.graph(i), area);
    return count;
}

QRectF cornerArea(const QRect& axisArea, const QSize& size, Qt::Alignment corner)
{
    const double left = (corner & Qt::AlignLeft) ? axisArea.left() : axisArea.right() + 1 - size.width();
    const double top = (corner & Qt::AlignTop) ? axisArea.top() : axisArea.bottom() + 1 - size.height();
    return QRectF(left, top, size.width(), size.height());
}

// The legend's inset in the axis rect, or -1 where it is not a corner inset.
int legendInset(QCustomPlot& plot)
{
    QCPLegend* legend = plot.legend;
    QCPAxisRect* axisRect = plot.axisRect();
    if (!legend || !axisRect)
        return -1;
    QCPLayoutInset* insets = axisRect->insetLayout();
    for (int i = 0; i < insets->elementCount(); ++i) {
        if (insets->elementAt(i) == legend)
            return insets->insetPlacement(i) == QCPLayoutInset::ipBorderAligned ? i : -1;
    }
    return -1;
}

// The corner with the fewest segments, the plot's own corner first among
// equals: the place depends on the curves shown only, never on the way there.
void placeLegend(QCustomPlot& plot, Qt::Alignment home)
{
    const int index = legendInset(plot);
    if (index < 0 || !plot.legend->visible())
        return;
    QCPLayoutInset* insets = plot.axisRect()->insetLayout();
    const QSize size = plot.legend->minimumOuterSizeHint();
    const QRect axisArea = insets->rect();
    int fewest = segmentsIn(plot, cornerArea(axisArea, size, home));
    Qt::Alignment best = home;
    for (Qt::Alignment corner : {Qt::AlignTop | Qt::AlignRight, Qt::AlignTop | Qt::AlignLeft,
                                 Qt::AlignBottom | Qt::AlignRight, Qt::AlignBottom | Qt::AlignLeft}) {
        if (fewest == 0)
            break;
        if (corner == home)
            continue;
        const int count = segmentsIn(plot, cornerArea(axisArea, size, corner));
        if (count < fewest) {
            fewest = count;
            best = corner;
        }
    }
    insets->setInsetAlignment(index, best);
}

}  // namespace

void keepLegendClearOfCurves(QCustomPlot& plot)
{
    // Small and see-through: where no corner is free, the curves under it
    // still show.
    QCPLegend* legend = plot.legend;
    legend->setBrush(QColor(255, 255, 255, 90));
    legend->setBorderPen(QPen(QColor(0, 0, 0, 90)));
    QFont font = plot.font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    legend->setFont(font);
    legend->setIconSize(18, 8);
    legend->setIconTextPadding(4);
    legend->setRowSpacing(0);
    legend->setMargins(QMargins(4, 2, 4, 2));
    const int index = legendInset(plot);
    const Qt::Alignment home =
        index < 0 ? Qt::AlignTop | Qt::AlignRight : plot.axisRect()->insetLayout()->insetAlignment(index);
    QObject::connect(&plot, &QCustomPlot::beforeReplot, &plot, [&plot, home] { placeLegend(plot, home); });
}
