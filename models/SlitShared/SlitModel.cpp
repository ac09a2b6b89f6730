/*
 * Keeps the light's parameters, owns the plot and recalculates the curve from them. Every request
 * (a slider change through buildPlot or a wheel zoom) only restarts recalcTimer, so bursts of
 * requests collapse into one timer() call, 200 ms after the last. timer() runs the scan over the
 * zoomed half-width with the subclass's intensity, puts the curve into the plot's first graph and
 * fits both axes. The plot reads the band, the point count and the wavelength through pointers to
 * these members.
 */
#include "SlitModel.h"

#include "DenseCurveGraph.h"
#include "SliderScales.h"
#include "plotWidget.h"

SlitModel::SlitModel()
{
    recalcTimer.setObjectName(QStringLiteral("recalcTimer"));
    recalcTimer.setTimerType(Qt::PreciseTimer);  // never before its 200 ms
    connect(&recalcTimer, &QTimer::timeout, this, &SlitModel::timer);
    // Until the first scan writes it, the plot reads a band of ones.
    band.fill(1.0);

    plot_ = std::make_unique<plotWidget>();
    plot_->setObjectName(QStringLiteral("plot"));
    plot_->xAxis->setLabel(QStringLiteral("Координата, мм"));
    plot_->yAxis->setLabel(QStringLiteral("Интенсивность света, ед."));
    // The graph registers itself with the plot of its axes and is its only graph, which is why
    // timer() can fetch it as graph(0).
    QCPGraph* graph = new DenseCurveGraph(plot_->xAxis, plot_->yAxis);
    plot_->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    graph->setPen(QPen(QColor(0, 110, 40), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    graph->setName(QStringLiteral("Интенсивность"));
    // Raw pointers into this model: the plot must not outlive band, points or wavelength, which is
    // why plot_ is declared after band and destroyed before it.
    plot_->setSources(band.data(), &points, &wavelength);
    connect(plot_.get(), &plotWidget::wheelRotated, this, &SlitModel::handleZoom);
}

// The plot goes first: it may have been adopted by the window, which then
// forgets it, and it reads the band while it lives.
SlitModel::~SlitModel() = default;

void SlitModel::setColor(int value)
{
    wavelength = wavelengthFromSlider(value);
}

void SlitModel::setPrecision(int value)
{
    points = value;
}

void SlitModel::handleZoom(int delta)
{
    zoom.step(delta);
    // start() on a running timer restarts its 200 ms, so a fast wheel spin causes a single
    // recalculation.
    recalcTimer.start(debounceMilliseconds);
}

void SlitModel::buildPlot()
{
    recalcTimer.start(debounceMilliseconds);
}

void SlitModel::timer()
{
    const double halfWidth = zoom.halfWidth();
    scan.run(halfWidth, points, screenIntensity(), band);

    QCPGraph* graph = plot_->graph(0);
    // The last argument tells the graph that the keys are already sorted; the scan produces them
    // in ascending order.
    graph->setData(QVector<double>(scan.keys().begin(), scan.keys().end()),
                   QVector<double>(scan.values().begin(), scan.values().end()), true);
    // The scan's keys are in mm and halfWidth is in µm: a half-width of 5000 µm gives an axis from
    // -5 to 5 mm.
    plot_->xAxis->setRange(-halfWidth * 0.001, halfWidth * 0.001);
    const double largest = scan.largestIntensity();
    plot_->yAxis->setRange(-0.01 * largest, 1.2 * largest);
    plot_->replot(QCustomPlot::rpRefreshHint);
    // The timer is not single-shot; without this stop it would recalculate every 200 ms.
    recalcTimer.stop();
}
