/*
 * Builds the double-slit window on top of SlitWindow. It makes the slit check boxes, the spacing
 * slider and its scale box, hands them with the rainbow model to the shared layout, and connects
 * each control to the model. updateControls turns the spacing slider and the scale into
 * slitSpacing and relabels it. It also pulls the width slider back when the spacing limits the
 * width.
 */
#include "window.h"

#include "ControlBuilders.h"
#include "DoubleSlit.h"
#include "SlitLabels.h"
#include "rainbow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

namespace {

QString periodLabelText(double spacing)
{
    // Example: a spacing of 120000.0 gives "120000.00".
    return QStringLiteral("Расст. между центрами щелей D = ") + QString::asprintf("%3.2f", spacing) +
           QStringLiteral(" мкм : ");
}

}  // namespace

window::window() : SlitWindow(QStringLiteral("Квантикон - Схема Юнга"), 40000)
{
    leftHoleBox = namedCheckBox("leftHoleBox", QStringLiteral("Левая щель"));
    rightHoleBox = namedCheckBox("rightHoleBox", QStringLiteral("Правая щель"));
    scaleBox = namedCombo(
        "scaleBox", {QStringLiteral("1x"), QStringLiteral("10x"), QStringLiteral("100x"), QStringLiteral("1000x")});
    periodLabel = namedLabel("periodLabel");
    periodSlider = namedSlider("periodSlider", 1000, 120000, 80000);
    model = std::make_unique<rainbow>(slitSpacing);

    layOut(*model, {leftHoleBox, rightHoleBox},
           controlRow(periodLabel, periodLabelText(120000.0), {scaleBox, periodSlider}));
    rainbow* slits = model.get();
    // Each control's setter is connected before buildPlot. Qt calls the slots of one signal in
    // connection order, so the plot is rebuilt from the value just set.
    connect(leftHoleBox, &QCheckBox::toggled, slits, &rainbow::setLeftHoleEnable);
    connect(leftHoleBox, &QCheckBox::toggled, slits, &rainbow::buildPlot);
    connect(rightHoleBox, &QCheckBox::toggled, slits, &rainbow::setRightHoleEnable);
    connect(rightHoleBox, &QCheckBox::toggled, slits, &rainbow::buildPlot);
    connect(widthSlider, &QSlider::valueChanged, slits, &rainbow::setHoleWidth);
    connect(widthSlider, &QSlider::valueChanged, slits, &rainbow::buildPlot);
    connect(periodSlider, &QSlider::valueChanged, slits, &rainbow::buildPlot);
    connect(scaleBox, QOverload<int>::of(&QComboBox::currentIndexChanged), slits, &rainbow::buildPlot);

    // The width is passed once here, because the connection only reacts to later changes.
    model->setHoleWidth(widthSlider->value());
    start(*model);
}

// The model deletes its plot, which leaves the layout then.
window::~window() = default;

void window::updateControls()
{
    const int scaleIndex = scaleBox->currentIndex();
    slitSpacing = TwinslitSliders::spacing(periodSlider->value(), scaleIndex);
    periodLabel->setText(periodLabelText(slitSpacing));

    const int limited = TwinslitSliders::limitedWidth(widthSlider->value(), periodSlider->value(), scaleIndex);
    // setValue emits valueChanged, which sets the model's width and rebuilds the plot through the
    // connections made in the constructor.
    if (limited != widthSlider->value())
        widthSlider->setValue(limited);
    widthLabel->setText(holeWidthLabel(TwinslitSliders::holeWidth(widthSlider->value())));
    updateLightLabels();
}
