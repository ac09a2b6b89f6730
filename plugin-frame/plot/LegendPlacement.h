#pragma once

class QCustomPlot;

// Keeps the plot's legend off its curves: before every replot the legend
// stays in its corner of the axis rect while no graph line passes under it,
// and otherwise moves to the corner that the fewest line segments cross
// (top right, top left, bottom right, bottom left, in this order of
// preference). It is drawn small, and its background lets what still lies
// under it show through.
void keepLegendClearOfCurves(QCustomPlot &plot);
