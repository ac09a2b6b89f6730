/*
 * Lays out the single-slit window around a rainbow model and ties the width slider to it.
 */
#include "window.h"

#include "SlitLabels.h"
#include "rainbow.h"

#include <QLabel>
#include <QSlider>

window::window() : SlitWindow(QStringLiteral("Квантикон - Дифракционная решетка"), 50000)
{
    model = std::make_unique<rainbow>();
    layOut(*model, {}, nullptr);
    rainbow* slit = model.get();
    // Qt calls these slots in connection order, so the width is set before the plot is rebuilt.
    connect(widthSlider, &QSlider::valueChanged, slit, &rainbow::setHoleWidth);
    connect(widthSlider, &QSlider::valueChanged, slit, &rainbow::buildPlot);

    // valueChanged never fires for the starting value, so the width is set by hand before start.
    model->setHoleWidth(widthSlider->value());
    start(*model);
}

// The model deletes its plot, which leaves the layout then.
window::~window() = default;

void window::updateControls()
{
    widthLabel->setText(holeWidthLabel(model->slitWidth()));
    updateLightLabels();
}
