/*
 * Builds the plots dialog: a plot of four field-profile graphs, an OK button that closes it and an
 * axis button that switches which pair of graphs is shown. The axis button's text is the only
 * record of the current cut line: AxisHandle reads it, flips it, swaps the graphs' visibility and
 * emits setVertical or setHorizontal for the view.
 */
#include "toolDialog.h"

#include "ControlBuilders.h"
#include "LegendPlacement.h"
#include "plotWidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString horizontalAxisText = QStringLiteral("Горизонтальная ось");
const QString verticalAxisText = QStringLiteral("Вертикальная ось");

struct GraphStyle {
    const char* name;
    QColor colour;
};

// Graphs 0 and 1 along the vertical cut line, 2 and 3 along the horizontal one.
const GraphStyle graphStyles[] = {
    {"Br вертикальная ось", QColor(255, 110, 40)},
    {"Bz вертикальная ось", QColor(210, 40, 40)},
    {"Br горизонтальная ось", QColor(110, 40, 255)},
    {"Bz горизонтальная ось", QColor(155, 140, 155)},
};

}  // namespace

toolDialog::toolDialog()
{
    // The window's tests find the dialog among the top-level widgets by this name.
    setObjectName(QStringLiteral("dialog"));
    resize(600, 600);
    setSizeGripEnabled(false);
    setWindowTitle(QStringLiteral("Графики"));

    plot = new plotWidget;
    plot->xAxis->setLabel(QStringLiteral("Координата, мм"));
    plot->xAxis->setRange(-235, 235);
    plot->yAxis->setLabel(QStringLiteral("Величина поля, мТл"));
    plot->yAxis->setRange(-0.75, 0.75);
    // The order of graphStyles fixes the graph indices AxisHandle toggles.
    for (const GraphStyle& style : graphStyles) {
        QCPGraph* graph = plot->addGraph();
        graph->setName(QString::fromUtf8(style.name));
        graph->setPen(QPen(style.colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    }
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    // The wheel zooms only the field axis; dragging still moves both.
    plot->axisRect()->setRangeZoom(Qt::Vertical);
    plot->legend->setVisible(true);
    keepLegendClearOfCurves(*plot);

    okButton = namedButton("okButton", QStringLiteral("OK"));
    axisButton = namedButton("axisButton", QStringLiteral("Ось"));
    buttonRow = new QHBoxLayout;
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(axisButton);
    dialogLayout = new QVBoxLayout;
    dialogLayout->addWidget(plot);
    dialogLayout->addLayout(buttonRow);
    setLayout(dialogLayout);

    connect(okButton, &QPushButton::clicked, this, &QDialog::close);
    connect(axisButton, &QPushButton::clicked, this, &toolDialog::AxisHandle);
    // Run once so the initial text "Ось", not being horizontalAxisText, leads to the horizontal
    // state: graphs 2 and 3 shown and setHorizontal emitted.
    AxisHandle();
}

void toolDialog::AxisHandle()
{
    // Text reading horizontal means the horizontal pair is shown now, so this click switches to
    // vertical.
    const bool toVertical = axisButton->text() == horizontalAxisText;
    axisButton->setText(toVertical ? verticalAxisText : horizontalAxisText);
    plot->graph(0)->setVisible(toVertical);
    plot->graph(1)->setVisible(toVertical);
    plot->graph(2)->setVisible(!toVertical);
    plot->graph(3)->setVisible(!toVertical);
    if (toVertical)
        emit setVertical();
    else
        emit setHorizontal();
}
