#pragma once

#include <qcustomplot.h>

// The library's ticks, labelled in fixed notation with one number of
// decimals for the whole axis: the fewest that show the tick step (0.5 and
// 2.5 take one, 0.25 two, 2000 none), so that neighbouring labels never
// differ in length by dropped trailing zeros. A tick that is zero up to
// rounding reads 0, never -0. Ticks finer than a millionth or beyond ten
// million keep the axis's own number format, as a row of zeros would not
// be read.
class FittedTicker : public QCPAxisTicker {
public:
    static constexpr int mostFixedDecimals = 6;

    // The number of decimals that shows the step.
    static int decimalsFor(double step);

protected:
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override;
    QVector<QString> createLabelVector(const QVector<double>& ticks, const QLocale& locale, QChar formatChar,
                                       int precision) override;

private:
    double step_ = 1.0;
};

// Gives every axis of the plot its own fitted ticker.
void useFittedTickers(QCustomPlot& plot);
