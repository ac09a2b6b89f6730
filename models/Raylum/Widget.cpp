/*
 * Builds the lens model's window and drives its run. The surface boxes and four sliders write the
 * surface types into bench and the numbers into lens, and every change rebuilds the beam through
 * reset. A 16 ms timer calls replot, which advances the beam one tick only while running is set
 * and always repaints the scene. startStopTimer only flips that flag and the button text, so the
 * timer itself never stops. Labels show bench lengths doubled as centimetres, the same scale the
 * scene's cursor read-out uses.
 */
#include "Widget.h"

#include "ControlBuilders.h"
#include "ModelWindowEvents.h"
#include "rainbow.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int timerInterval = 16;
// The run ends once the first ray is this far from the lens plane.
constexpr float stopDistance = 32.0f;

// A box's index plus one is its SurfaceType, so this order must match Convex, Concave, Flat.
const QStringList surfaceItems{QStringLiteral("Выпуклая"), QStringLiteral("Вогнутая"), QStringLiteral("Плоская")};

QString number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

}  // namespace

Widget::Widget(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Квантикон - Геометрическая Оптика"));
    setMinimumSize(600, 400);
    resize(800, 600);

    scene = named(new rainbow(bench), "scene");
    setupControls();
    resetModel();

    // clicked passes the new checked state; the scene only stores it, and the next timer repaint
    // shows it even with no run going.
    connect(normalsBox, &QCheckBox::clicked, scene, &rainbow::toogleShowNormals);
    connect(reverseRaysBox, &QCheckBox::clicked, scene, &rainbow::toogleShowReverseRays);
    connect(runButton, &QPushButton::clicked, this, &Widget::startStopTimer);
    connect(copyButton, &QPushButton::clicked, this, &Widget::copyToClipboard);
    connect(resetButton, &QPushButton::clicked, this, &Widget::reset);

    setupLayout();

    timer = named(new QTimer(this), "timer");
    timer->setInterval(timerInterval);
    connect(timer, &QTimer::timeout, this, &Widget::replot);
    // The timer fires for the window's whole life; running, not the timer, decides whether a tick
    // traces.
    timer->start();
    resize(800, 600);
}

void Widget::setupControls()
{
    resetButton = namedButton("resetButton", QStringLiteral("Сброс"));
    timeCaption = namedLabel("timeCaption", QStringLiteral("Ход времени:"));
    runButton = namedButton("runButton", QStringLiteral("Запустить"));
    copyButton = namedButton("copyButton", QStringLiteral("Скопировать изображение"));
    normalsBox = namedCheckBox("normalsBox", QStringLiteral("Показывать нормали"));
    reverseRaysBox = namedCheckBox("reverseRaysBox", QStringLiteral("Показывать обратные лучи"));
    leftRadiusLabel = namedLabel("leftRadiusLabel");
    // Slider values are thousandths: 5..500 gives curvature 0.005..0.5, 5..800 gives half width
    // 0.005..0.8 and 1000..2000 gives index 1.0..2.0, the defaults matching LensParameters.
    leftCurvatureSlider = namedSlider("leftCurvatureSlider", 5, 500, 180);
    rightRadiusLabel = namedLabel("rightRadiusLabel");
    rightCurvatureSlider = namedSlider("rightCurvatureSlider", 5, 500, 180);
    thicknessLabel = namedLabel("thicknessLabel");
    beamLabel = namedLabel("beamLabel");
    beamSlider = namedSlider("beamSlider", 5, 800, 500);
    indexLabel = namedLabel("indexLabel");
    indexSlider = namedSlider("indexSlider", 1000, 2000, 1521);
    leftSurfaceBox = namedCombo("leftSurfaceBox", surfaceItems);
    rightSurfaceBox = namedCombo("rightSurfaceBox", surfaceItems);
    leftCaption = namedLabel("leftCaption", QStringLiteral("ЛЕВАЯ\t"));
    rightCaption = namedLabel("rightCaption", QStringLiteral("ПРАВАЯ\t"));

    for (QComboBox* box : {leftSurfaceBox, rightSurfaceBox}) {
        // Slots on one signal run in connection order, so the bench's surface types are set before
        // reset rebuilds the beam.
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Widget::setLense);
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Widget::reset);
    }
    const QSlider* sliders[] = {leftCurvatureSlider, rightCurvatureSlider, beamSlider, indexSlider};
    // Connected before reset, so the beam is rebuilt from the new slider values.
    for (const QSlider* slider : sliders)
        connect(slider, &QSlider::valueChanged, this, &Widget::getSliders);
    for (const QSlider* slider : sliders)
        connect(slider, &QSlider::valueChanged, this, &Widget::reset);
    // The argument is ignored; the call stops any run, enables the sliders and run button and
    // builds the first beam.
    setNewCircuit(1);
}

void Widget::setupLayout()
{
    auto* leftRow = new QHBoxLayout;
    leftRow->addWidget(leftCaption);
    leftRow->addWidget(leftSurfaceBox);
    leftRow->addWidget(leftRadiusLabel);
    leftRow->addWidget(leftCurvatureSlider);

    auto* rightRow = new QHBoxLayout;
    rightRow->addWidget(rightCaption);
    rightRow->addWidget(rightSurfaceBox);
    rightRow->addWidget(rightRadiusLabel);
    rightRow->addWidget(rightCurvatureSlider);

    auto* beamRow = new QHBoxLayout;
    beamRow->addWidget(thicknessLabel);
    beamRow->addWidget(beamLabel);
    beamRow->addWidget(beamSlider);

    auto* indexRow = new QHBoxLayout;
    indexRow->addWidget(indexLabel);
    indexRow->addWidget(indexSlider);

    auto* runRow = new QHBoxLayout;
    runRow->addWidget(timeCaption);
    runRow->addWidget(runButton);
    runRow->addWidget(copyButton);
    runRow->addWidget(resetButton);
    auto* layersRow = new QHBoxLayout;
    layersRow->addWidget(normalsBox);
    layersRow->addWidget(reverseRaysBox);
    auto* buttons = new QVBoxLayout;
    buttons->addLayout(runRow);
    buttons->addLayout(layersRow);

    auto* layout = new QVBoxLayout;
    layout->addLayout(leftRow);
    layout->addLayout(rightRow);
    layout->addLayout(beamRow);
    layout->addLayout(indexRow);
    layout->addWidget(scene);
    layout->addLayout(buttons);
    setLayout(layout);
}

void Widget::resetModel()
{
    // The button text is left alone here, which is why reset calls startStopTimer first.
    running = false;
    getSliders();
    // D = 0.5 gives int(6 * 0.5) = 3 steps, odd, so 3 pairs and 6 rays; D = 0.8 gives 4 steps,
    // even, so 4 pairs.
    bench.setUpBeam(lens.beamHalfWidth);
    timeStep = 5e-7;
}

void Widget::setLense()
{
    bench.leftSurface = leftSurfaceBox->currentIndex() + 1;
    bench.rightSurface = rightSurfaceBox->currentIndex() + 1;
}

void Widget::reset()
{
    bench.clear();
    // Stopping before resetModel clears the flag keeps the button text in step; in the other order
    // the button would keep its stop text.
    if (running)
        startStopTimer();
    resetModel();
}

void Widget::replot()
{
    // The front ray is the upper ray of the innermost pair. Its position is tested before this
    // tick, so the stopping tick still traces once more. A tick is 50000 x 5e-7 = 0.025 s, moving
    // an air ray at 0.5 by 0.0125, so reaching 32 from -0.9 takes about 2600 ticks.
    if (running && !bench.rays().empty()) {
        const Ray& first = bench.rays().front();
        if (std::fabs(static_cast<float>(first.position.x)) > stopDistance)
            startStopTimer();
        bench.traceRays(timeStep);
    }
    scene->repaint();
}

QString Widget::radiusText(int surfaceIndex, float curvature) const
{
    const QString text = QStringLiteral(" сторона линзы с радиусом кривизны R = ");
    // A surface x = k y^2 has radius 1/(2k) bench units, and a bench unit reads as 2 cm, so the
    // label shows 1/k: k = 0.18 gives 5.556, or -5.556 when concave.
    switch (surfaceIndex + 1) {
        case Concave:
            return text + number(-1 / curvature, 3) + QStringLiteral(" см ");
        case Flat:
            return text + QStringLiteral("inf.");
        default:
            return text + number(1 / curvature, 3) + QStringLiteral(" см ");
    }
}

void Widget::getSliders()
{
    lens.leftCurvature = LensParameters::fromSlider(leftCurvatureSlider->value());
    lens.rightCurvature = LensParameters::fromSlider(rightCurvatureSlider->value());
    lens.beamHalfWidth = LensParameters::fromSlider(beamSlider->value());
    lens.refractiveIndex = LensParameters::fromSlider(indexSlider->value());

    // Summed axial depths of both sides in bench units, doubled into cm: two convex sides at k =
    // 0.18 give 0.36, shown as 0.720; a concave side adds 0.04.
    const float thickness = halfThickness(leftSurfaceBox->currentIndex() + 1, lens.leftCurvature) +
                            halfThickness(rightSurfaceBox->currentIndex() + 1, lens.rightCurvature);
    leftRadiusLabel->setText(radiusText(leftSurfaceBox->currentIndex(), lens.leftCurvature));
    rightRadiusLabel->setText(radiusText(rightSurfaceBox->currentIndex(), lens.rightCurvature));
    // The diameter 2D in bench units is 4D in cm, so D = 0.5 shows 2.000.
    beamLabel->setText(QStringLiteral("\tДиаметр падающего пучка = ") + number(4.0 * lens.beamHalfWidth, 3) +
                       QStringLiteral(" см"));
    indexLabel->setText(QStringLiteral("Показатель преломления материала линзы n = ") +
                        number(lens.refractiveIndex, 2) + QStringLiteral(" ед."));
    thicknessLabel->setText(QStringLiteral("Толщина линзы d = ") + number(2.0 * thickness, 3) + QStringLiteral(" см"));
}

void Widget::startStopTimer()
{
    running = !running;
    runButton->setText(running ? QStringLiteral("Остановить") : QStringLiteral("Запустить"));
}

void Widget::setNewCircuit(int)
{
    if (running)
        startStopTimer();
    for (QWidget* control :
         std::initializer_list<QWidget*>{leftCurvatureSlider, rightCurvatureSlider, beamSlider, indexSlider, runButton})
        control->setEnabled(true);
    resetModel();
    getSliders();
}

// The scene painted straight into RGB32 and offered as PNG alone, which Qt
// writes without converting it: Debian's Qt 5.15 converts an image over 64 KB
// in strips on its thread pool, where a strip's late QSemaphore::release() can
// clear a bit on the waiting thread's stack, and QClipboard::setImage offers
// formats (BMP, PGM, ICO...) that it converts for.
void Widget::copyToClipboard()
{
    const qreal ratio = scene->devicePixelRatioF();
    // Sized in device pixels to keep the screen's resolution; with the ratio set, render still
    // draws in the widget's logical coordinates.
    QImage picture(scene->size() * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    scene->render(&picture);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), png);
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void Widget::keyPressEvent(QKeyEvent* event)
{
    closeOnEscape(*this, *event);
}

void Widget::closeEvent(QCloseEvent* event)
{
    refuseClose(*event);
}
