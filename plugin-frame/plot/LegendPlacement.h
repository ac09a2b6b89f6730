#pragma once

class QCustomPlot;

// Keeps the plot's legend off its curves: before every replot the legend
// goes to its own corner of the axis rect (the one set when this is called)
// while no graph line passes under it, and otherwise to the corner that the
// fewest line segments cross (its own, then top right, top left, bottom
// right, bottom left among equals), so that the same curves always give the
// same place. It is drawn small, and its background lets what still lies
// under it show through.
void keepLegendClearOfCurves(QCustomPlot& plot);
