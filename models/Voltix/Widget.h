/*
 * Declares the transient-process window. Its slots are driven by its controls and its timer, and
 * its private helpers build, lay out and reset it. The flags supplyOn and running and the member
 * circuit are shared by those slots, and model and table are what each timer tick updates.
 */
#pragma once

#include "CircuitModel.h"

#include <QWidget>

class ClipboardTable;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class plotWidget;

// The model window: circuit choice, supply key, run control, time scale and
// vertical ranges, element sliders, the circuit picture and the time plot.
// The 20 ms timer advances a running circuit and replots.
class Widget : public QWidget {
    Q_OBJECT

public:
    explicit Widget(QWidget* parent = nullptr);

public slots:
    void replot();
    void getSliders();
    void setTurnOnOff(bool force = false);
    void startStopTimer();
    void setNewCircuit(int ind);
    void copyToClipboard();
    void setXBox(int index);
    void setYBox(int index);
    void setY2Box(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setupPlots();
    void setupControls();
    void setupLayout();
    void resetModel();
    void applyVerticalRanges();
    void showPicture(bool supplyOnPicture);
    void clearRecord();

    plotWidget* plot = nullptr;
    QLabel* pictureLabel = nullptr;
    QLabel* infoLabel = nullptr;
    QLabel* supplyCaption = nullptr;
    QPushButton* supplyButton = nullptr;
    QLabel* timeCaption = nullptr;
    QPushButton* runButton = nullptr;
    QPushButton* copyButton = nullptr;
    QLabel* circuitCaption = nullptr;
    QComboBox* circuitBox = nullptr;
    QComboBox* timeScaleBox = nullptr;
    QComboBox* voltageRangeBox = nullptr;
    QComboBox* currentRangeBox = nullptr;
    QLabel* voltageLabel = nullptr;
    QSlider* voltageSlider = nullptr;
    QLabel* capacitanceLabel = nullptr;
    QSlider* capacitanceSlider = nullptr;
    QLabel* inductanceLabel = nullptr;
    QSlider* inductanceSlider = nullptr;
    QLabel* resistanceLabel = nullptr;
    QSlider* resistanceSlider = nullptr;
    QTimer* timer = nullptr;

    // Flipped by setTurnOnOff; the button text, the model's supply factor and the key picture
    // follow it.
    bool supplyOn = false;
    // The combo index of the chosen circuit, set by setNewCircuit and read by getSliders and
    // showPicture.
    int circuit = CircuitModel::NoCircuit;
    // True during a run; replot advances the model only then.
    bool running = false;
    ClipboardTable* table;
    CircuitModel model;
};
