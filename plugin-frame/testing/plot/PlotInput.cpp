/*
 * Builds mouse and wheel events at a widget pixel and hands them straight to the plot with
 * sendEvent, without going through the window system. The pixels come from plotPixel, which rounds
 * the axes' conversion of plot coordinates.
 */
#include "PlotInput.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <qcustomplot.h>

QPoint plotPixel(const QCustomPlot& plot, double key, double value)
{
    return {qRound(plot.xAxis->coordToPixel(key)), qRound(plot.yAxis->coordToPixel(value))};
}

void pressOnPlot(QCustomPlot& plot, QPoint pixel, Qt::MouseButton button, Qt::MouseButtons held)
{
    const QPoint global = plot.mapToGlobal(pixel);
    QMouseEvent press(QEvent::MouseButtonPress, pixel, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(&plot, &press);
    // The release reports the buttons still held, without the released one: pressing Right while
    // Left is held gives a release with Left alone.
    QMouseEvent release(QEvent::MouseButtonRelease, pixel, global, button, held & ~button, Qt::NoModifier);
    QApplication::sendEvent(&plot, &release);
}

void pressOnPlot(QCustomPlot& plot, QPoint pixel, Qt::MouseButton button)
{
    pressOnPlot(plot, pixel, button, button);
}

void moveOnPlot(QCustomPlot& plot, QPoint pixel, Qt::MouseButtons held)
{
    QMouseEvent move(QEvent::MouseMove, pixel, plot.mapToGlobal(pixel), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(&plot, &move);
}

void wheelOnPlot(QCustomPlot& plot, QPoint pixel, int angleDelta)
{
    // The pixel delta is empty and the angle delta vertical, so only angleDelta moves the plot.
    QWheelEvent wheel(pixel, plot.mapToGlobal(pixel), QPoint(), QPoint(0, angleDelta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&plot, &wheel);
}

std::vector<QCPGraphData> graphPoints(const QCPGraph& graph)
{
    const auto data = graph.data();
    return {data->constBegin(), data->constEnd()};
}
