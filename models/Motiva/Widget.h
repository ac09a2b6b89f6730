#pragma once

#include "MotionModel.h"

#include <QWidget>

class ClipboardTable;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class plotWidget;
class rainbow;

// The model window: system choice, five parameter sliders whose meaning
// follows the system, friction, run control, the time plot, the scene and
// the clipboard table. The 16 ms timer advances a running system and
// repaints.
class Widget : public QWidget {
    Q_OBJECT

public:
    explicit Widget(QWidget* parent = nullptr);

public slots:
    void drop();
    void replot();
    void getSliders();
    void startStopTimer();
    void setNewCircuit(int ind);
    void copyToClipboard();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int sliderCount = 5;

    void setupPlots();
    void setupControls();
    void setupLayout();
    void resetModel();
    void advance(int system);
    void stopRun();
    void showCursor(int system);

    QLabel* forceLabel = nullptr;
    QCheckBox* frictionBox = nullptr;
    QLabel* timeCaption = nullptr;
    QPushButton* runButton = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* copyButton = nullptr;
    QLabel* paramLabel[sliderCount] = {};
    QSlider* paramSlider[sliderCount] = {};
    QLabel* systemCaption = nullptr;
    QComboBox* systemBox = nullptr;
    QLabel* infoLabel = nullptr;
    plotWidget* plot = nullptr;
    rainbow* scene = nullptr;
    ClipboardTable* table = nullptr;
    QTimer* timer = nullptr;

    MotionModel::Parameters param{};
    bool running = false;
    MotionModel model;
};
