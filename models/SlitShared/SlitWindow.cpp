/*
 * Builds the shared rows of a slit window and wires them to a SlitModel. The constructor only
 * creates the labels and sliders, layOut() arranges them around the model's plot and connects the
 * wavelength and point-count sliders, and start() then pushes the sliders' first values into the
 * model and begins the 16 ms refresh. A subclass calls them in that order and supplies
 * updateControls(), which the refresh calls before every repaint. Each controlRow() call widens
 * every parameter label seen so far to the widest text given yet.
 */
#include "SlitWindow.h"

#include "ControlBuilders.h"
#include "ModelWindowEvents.h"
#include "SlitLabels.h"
#include "SlitModel.h"
#include "plotWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int spacerWidth = 70;

}  // namespace

SlitWindow::SlitWindow(const QString& title, int widthMaximum)
{
    setWindowTitle(title);
    distanceLabel = namedLabel("distanceLabel", QStringLiteral("Расстояние до экрана L = 800 мм"));
    widthLabel = namedLabel("widthLabel");
    // The width slider starts at 20000, which needs widthMaximum of at least that.
    widthSlider = namedSlider("widthSlider", 200, widthMaximum, 20000);
    colorLabel = namedLabel("colorLabel");
    // 1 to 1000 on the wavelength scale, starting at 500.
    colorSlider = namedSlider("colorSlider", 1, 1000, 500);
    precisionLabel = namedLabel("precisionLabel");
    // Point counts from 50 to 2000, starting at 500.
    precisionSlider = namedSlider("precisionSlider", 50, 2000, 500);
    spacerLabel = namedLabel("spacerLabel", QStringLiteral(" "));
    spacerLabel->setFixedWidth(spacerWidth);
}

QBoxLayout* SlitWindow::controlRow(QLabel* label, const QString& widestText, std::initializer_list<QWidget*> controls)
{
    // labelWidth only grows, from 290, with 4 pixels of margin. Every label already added is set
    // again, so a label added earlier also widens when a later row needs more room.
    labelWidth = std::max(labelWidth, label->fontMetrics().horizontalAdvance(widestText) + 4);
    parameterLabels.append(label);
    for (QLabel* parameterLabel : parameterLabels)
        parameterLabel->setFixedWidth(labelWidth);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    for (QWidget* control : controls)
        row->addWidget(control);
    return row;
}

void SlitWindow::layOut(SlitModel& model, std::initializer_list<QWidget*> above, QBoxLayout* extraRow)
{
    auto* controlColumn = new QVBoxLayout;
    for (QWidget* control : above)
        controlColumn->addWidget(control);
    controlColumn->addWidget(distanceLabel);
    // The widest texts of each row: four digits before the point for the width, slider value 1 for
    // the wavelength and the 2000-point maximum for the count.
    controlColumn->addLayout(controlRow(widthLabel, holeWidthLabel(1000.0), {widthSlider}));
    if (extraRow)
        controlColumn->addLayout(extraRow);
    controlColumn->addLayout(controlRow(colorLabel, wavelengthLabel(1), {colorSlider}));
    controlColumn->addLayout(controlRow(precisionLabel, pointCountLabel(2000), {precisionSlider}));
    controlColumn->addWidget(spacerLabel);

    auto* controls = new QHBoxLayout;
    controls->addLayout(controlColumn);
    auto* column = new QVBoxLayout;
    column->addLayout(controls);
    // Adding the plot to a layout reparents it to this window, and from then on the window's
    // widget tree holds it as well as the model.
    column->addWidget(model.plot());
    column->addLayout(new QHBoxLayout);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(column);

    connect(colorSlider, &QSlider::valueChanged, &model, &SlitModel::setColor);
    // Qt calls slots in the order they were connected, so setColor stores the wavelength before
    // buildPlot asks for the recalculation; the same holds for the precision pair below.
    connect(colorSlider, &QSlider::valueChanged, &model, &SlitModel::buildPlot);
    connect(precisionSlider, &QSlider::valueChanged, &model, &SlitModel::setPrecision);
    connect(precisionSlider, &QSlider::valueChanged, &model, &SlitModel::buildPlot);
}

void SlitWindow::start(SlitModel& model)
{
    // The sliders emit valueChanged only on a change, so their first values are handed to the
    // model here directly.
    model.setColor(colorSlider->value());
    model.setPrecision(precisionSlider->value());
    updateControls();
    model.buildPlot();

    refreshTimer = named(new QTimer(this), "refreshTimer");
    refreshTimer->setInterval(refreshInterval);
    connect(refreshTimer, &QTimer::timeout, this, &SlitWindow::updatePlots);
    refreshTimer->start();
    resize(800, 600);
}

void SlitWindow::updateLightLabels()
{
    colorLabel->setText(wavelengthLabel(colorSlider->value()));
    precisionLabel->setText(pointCountLabel(precisionSlider->value()));
}

void SlitWindow::updatePlots()
{
    updateControls();
    // repaint() paints at once rather than queuing the paint as update() would.
    repaint();
}

void SlitWindow::keyPressEvent(QKeyEvent* event)
{
    closeOnEscape(*this, *event);
}

void SlitWindow::closeEvent(QCloseEvent* event)
{
    refuseClose(*event);
}
