/*
 * Builds the model window: four coil sliders with their labels, the rainbow cut view between the
 * two cut-line sliders, and a row holding the plots button, the read-out label and the copy
 * button. Each slider feeds a rainbow setter and also marks the view not actual; the dialog's axis
 * signals and the copy button go to the view, and the view's newInfoString fills the read-out. A
 * 25 ms timer drives the work: each tick the view builds its plot, the slider labels are rewritten
 * and the window repaints.
 */
#include "window.h"

#include "ControlBuilders.h"
#include "ModelWindowEvents.h"
#include "ReadoutLabel.h"
#include "rainbow.h"
#include "toolDialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int timerInterval = 25;
constexpr int controlWidth = 200;

}  // namespace

window::window(QWidget* parent) : QWidget(parent)
{
    showPlotsButton = namedButton("showPlotsButton", QStringLiteral("Показать графики"));
    copyButton = namedButton("copyButton", QStringLiteral("Копировать таблицу"));
    // Created without a parent, so the dialog is a top-level window of its own, owned here through
    // the unique_ptr.
    dialog = std::make_unique<toolDialog>();
    setWindowTitle(QStringLiteral("Квантикон - Электромагнетизм"));

    setupControls();

    auto* column = new QVBoxLayout;
    for (QWidget* control : {static_cast<QWidget*>(radiusLabel), static_cast<QWidget*>(radiusSlider),
                             static_cast<QWidget*>(lengthLabel), static_cast<QWidget*>(lengthSlider),
                             static_cast<QWidget*>(densityLabel), static_cast<QWidget*>(densitySlider),
                             static_cast<QWidget*>(currentLabel), static_cast<QWidget*>(currentSlider)})
        column->addWidget(control);
    auto* viewRow = new QHBoxLayout;
    viewRow->addWidget(rPlotSlider);
    viewRow->addWidget(view);
    column->addLayout(viewRow);
    column->addWidget(zPlotSlider);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(showPlotsButton);
    buttonRow->addWidget(infoLabel);
    buttonRow->addWidget(copyButton);
    showPlotsButton->setMaximumWidth(controlWidth);
    copyButton->setMaximumWidth(controlWidth);
    // The 200 px cap keeps the read-out's changing length from widening the button row.
    infoLabel->setMaximumWidth(controlWidth);
    mainLayout = new QVBoxLayout;
    mainLayout->addLayout(column);
    mainLayout->addLayout(buttonRow);

    view->setDialog(dialog.get());

    connect(showPlotsButton, &QPushButton::clicked, this, &window::showPlots);
    // Showing the plots also marks the view not actual, which restarts the profiles.
    connect(showPlotsButton, &QPushButton::clicked, view, &rainbow::setNotActual);
    const struct {
        QSlider* slider;
        void (rainbow::*slot)(int);
    } sliderSlots[] = {{radiusSlider, &rainbow::setR},    {lengthSlider, &rainbow::setL},
                       {densitySlider, &rainbow::setRho}, {currentSlider, &rainbow::setScale},
                       {rPlotSlider, &rainbow::setRPlot}, {zPlotSlider, &rainbow::setZPlot}};
    for (const auto& entry : sliderSlots) {
        connect(entry.slider, &QSlider::valueChanged, view, entry.slot);
        connect(entry.slider, &QSlider::valueChanged, view, &rainbow::setNotActual);
    }
    // Connecting delivers no current values, so each setter is called once by hand with its
    // slider's start position.
    for (const auto& entry : sliderSlots)
        (view->*entry.slot)(entry.slider->value());

    connect(dialog.get(), &toolDialog::setHorizontal, view, &rainbow::setHorizontalAxis);
    connect(dialog.get(), &toolDialog::setVertical, view, &rainbow::setVerticalAxis);
    connect(copyButton, &QPushButton::clicked, view, &rainbow::setTableToClipboard);
    connect(view, &rainbow::newInfoString, this, &window::setInfoLabel);

    // Replaces the bare label texts from setupControls with ones carrying the values.
    updateControls();
    setLayout(mainLayout);

    timer = new QTimer(this);
    timer->setInterval(timerInterval);
    connect(timer, &QTimer::timeout, this, &window::updatePlots);
    timer->start();

    resize(800, 600);
}

window::~window()
{
    // Stops ticks first; the view drops the dialog before it is destroyed here, since the view, a
    // child widget, is deleted only later by the QWidget base destructor.
    timer->stop();
    view->setDialog(nullptr);
    dialog.reset();
}

void window::setupControls()
{
    radiusLabel = namedLabel("radiusLabel", QStringLiteral("Радиус соленоида"));
    radiusSlider = namedSlider("radiusSlider", 100, 1500, 500);
    lengthLabel = namedLabel("lengthLabel", QStringLiteral("Длина соленоида"));
    lengthSlider = namedSlider("lengthSlider", 100, 4000, 500);
    densityLabel = namedLabel("densityLabel", QStringLiteral("Плотность обмотки"));
    densitySlider = namedSlider("densitySlider", 100, 20000, 5000);
    currentLabel = namedLabel("currentLabel", QStringLiteral("Величина тока"));
    currentSlider = namedSlider("currentSlider", 50, 5000, 200);
    rPlotSlider = namedSlider("rPlotSlider", -1000, 1000, 0, Qt::Vertical);
    zPlotSlider = namedSlider("zPlotSlider", -1000, 1000, 0);
    view = new rainbow;
    // MinimumExpanding lets the view take the space gained when the window grows.
    view->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    infoLabel = named(new ReadoutLabel, "infoLabel");
}

void window::updateControls()
{
    // Radius and length are in tenths of a millimetre, 500 → "50.0"; density in thousandths of a
    // turn per mm, 5000 → "5.00".
    radiusLabel->setText(QStringLiteral("Радиус соленоида (") +
                         QString::asprintf("%4.1f", double(radiusSlider->value() / 10.0f)) + QStringLiteral(" мм) : "));
    lengthLabel->setText(QStringLiteral("Длина соленоида (") +
                         QString::asprintf("%4.1f", double(lengthSlider->value() / 10.0f)) + QStringLiteral(" мм) : "));
    densityLabel->setText(QStringLiteral("Плотность обмотки (") +
                          QString::asprintf("%3.2f", double(densitySlider->value() / 1000.0f)) +
                          QStringLiteral(" витков/мм) : "));
    // Twice the slider position in milliamperes, the model's I being the
    // position / 1000: the field read-outs correspond to this label.
    currentLabel->setText(QStringLiteral("Сила тока (") + QString::asprintf("%d", currentSlider->value() * 10 / 5) +
                          QStringLiteral(" мА) : "));
}

void window::updatePlots()
{
    // The slider labels follow the sliders only here, once per tick.
    view->buildPlot();
    updateControls();
    update();
}

void window::setInfoLabel(QString str)
{
    infoLabel->setText(str);
}

void window::showPlots()
{
    dialog->show();
}

void window::keyPressEvent(QKeyEvent* event)
{
    // Escape first hides the plots dialog, then closeOnEscape handles the event for the window
    // itself.
    if (event->key() == Qt::Key_Escape)
        dialog->hide();
    closeOnEscape(*this, *event);
}

void window::closeEvent(QCloseEvent* event)
{
    refuseClose(*event);
}
