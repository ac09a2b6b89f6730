/*
 * createTickVector records the step that the library lays ticks at. createLabelVector then uses
 * that step to pick one count of decimals for every label, so it relies on createTickVector having
 * run first for the same ticks.
 */
#include "FittedTicker.h"

#include <algorithm>
#include <cmath>

int FittedTicker::decimalsFor(double step)
{
    constexpr int mostDecimals = 12;
    step = std::fabs(step);
    if (!(step > 0.0) || !std::isfinite(step))
        return 0;
    for (int decimals = 0; decimals < mostDecimals; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        // For 0.25: 0.25 is off by 0.25, 2.5 by 0.5, and 25 is exact, so the result is two
        // decimals. The tolerance is relative, so binary rounding in steps such as 0.1 adds no
        // decimal.
        if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * scaled)
            return decimals;
    }
    return mostDecimals;
}

QVector<double> FittedTicker::createTickVector(double tickStep, const QCPRange& range)
{
    step_ = tickStep;
    return QCPAxisTicker::createTickVector(tickStep, range);
}

QVector<QString> FittedTicker::createLabelVector(const QVector<double>& ticks, const QLocale& locale, QChar formatChar,
                                                 int precision)
{
    const int decimals = decimalsFor(step_);
    double largest = 0.0;
    for (double tick : ticks)
        largest = std::max(largest, std::fabs(tick));
    if (decimals > mostFixedDecimals || largest >= 1e7)
        return QCPAxisTicker::createLabelVector(ticks, locale, formatChar, precision);
    QVector<QString> labels;
    labels.reserve(ticks.size());
    for (double tick : ticks) {
        // Values within a billionth of a step of zero print as 0, which keeps the fixed format
        // from showing -0.
        if (std::fabs(tick) < 1e-9 * std::fabs(step_))
            tick = 0.0;
        labels.append(locale.toString(tick, 'f', decimals));
    }
    return labels;
}

void useFittedTickers(QCustomPlot& plot)
{
    for (QCPAxis* axis : {plot.xAxis, plot.yAxis, plot.xAxis2, plot.yAxis2})
        axis->setTicker(QSharedPointer<FittedTicker>::create());
}
