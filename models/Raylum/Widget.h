#pragma once

#include "LensBench.h"
#include "LensParameters.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class rainbow;

// The model window: the two surface boxes, the curvature, beam and index
// sliders with their texts, run, reset and picture copy, the two layer
// check boxes and the bench. The 16 ms timer traces a running beam and
// repaints the bench.
class Widget : public QWidget {
    Q_OBJECT

public:
    explicit Widget(QWidget* parent = nullptr);

public slots:
    void setLense();
    void reset();
    void replot();
    void getSliders();
    void startStopTimer();
    void setNewCircuit(int ind);
    void copyToClipboard();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setupControls();
    void setupLayout();
    void resetModel();
    QString radiusText(int surfaceIndex, float curvature) const;

    QPushButton* copyButton = nullptr;
    QLabel* timeCaption = nullptr;
    QPushButton* runButton = nullptr;
    QPushButton* resetButton = nullptr;
    QCheckBox* normalsBox = nullptr;
    QCheckBox* reverseRaysBox = nullptr;
    QComboBox* leftSurfaceBox = nullptr;
    QComboBox* rightSurfaceBox = nullptr;
    QLabel* leftCaption = nullptr;
    QLabel* rightCaption = nullptr;
    QLabel* thicknessLabel = nullptr;
    QLabel* leftRadiusLabel = nullptr;
    QSlider* leftCurvatureSlider = nullptr;
    QLabel* rightRadiusLabel = nullptr;
    QSlider* rightCurvatureSlider = nullptr;
    QLabel* beamLabel = nullptr;
    QSlider* beamSlider = nullptr;
    QLabel* indexLabel = nullptr;
    QSlider* indexSlider = nullptr;

    LensParameters lens;
    LensBench bench{lens};
    rainbow* scene = nullptr;
    QTimer* timer = nullptr;
    bool running = false;
    double timeStep = 5e-7;
};
