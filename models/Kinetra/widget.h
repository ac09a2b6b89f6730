#pragma once

#include "DynamicsModel.h"

#include <QWidget>

class ClipboardTable;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class plotWidget;
class rainbow;

// The model window: the system choice, four parameter sliders, run, copy and
// reset, the time window of the plot, the plot of the run with its read-out
// and the drawing of the system. The 16 ms timer ticks all the time; while
// the run is on, each tick advances the system by 16.667 ms of model time.
class widget : public QWidget {
    Q_OBJECT

public:
    explicit widget(QWidget* parent = nullptr);

public slots:
    void setPlotScale(int ind);
    void massChanged();
    void initSliders(int ind);
    void reset();
    void replot();
    void SetNewTimeResolution(int ind);
    void getSliders();
    void startStopTimer();
    void setNewCircuit(int ind, bool second = true, bool reset = false);
    void copyToClipboard();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setupPlots();
    void setupControls();
    void setupLayout();
    void resetModel();
    void placeWeights();
    void addToPlotAndTable(const DynamicsModel::Record& record, int system);
    void stopWhenTableFull();

    plotWidget* plot = nullptr;
    QLabel* infoLabel = nullptr;
    rainbow* scene = nullptr;
    ClipboardTable* table = nullptr;
    QTimer* timer = nullptr;
    QLabel* timeCaption = nullptr;
    QPushButton* runButton = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* resetButton = nullptr;
    QLabel* paramLabel1 = nullptr;
    QLabel* paramLabel2 = nullptr;
    QLabel* paramLabel3 = nullptr;
    QLabel* paramLabel4 = nullptr;
    QSlider* paramSlider1 = nullptr;
    QSlider* paramSlider2 = nullptr;
    QSlider* paramSlider3 = nullptr;
    QSlider* paramSlider4 = nullptr;
    QLabel* systemCaption = nullptr;
    QComboBox* systemBox = nullptr;
    QComboBox* timeWindowBox = nullptr;

    bool running = false;
    DynamicsModel model;
    DynamicsModel::Record record;
};
