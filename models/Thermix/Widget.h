#pragma once

#include "GasModel.h"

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

// The model window: the time plot of temperature and pressure, the
// pressure-volume plot with its isotherms, the cursors' read-out, the drive,
// run, copy and reset buttons, the parameter sliders, the gas kind and the
// cylinder scene. The 50 ms timer advances a running gas and replots.
class Widget : public QWidget {
    Q_OBJECT

public:
    explicit Widget(QWidget* parent = nullptr);

public slots:
    void initPhysics();
    void replot();
    void getSliders();
    void setTurnOnOff(bool forceOff = false);
    void startStopTimer();
    void setNewCircuit(int ind);
    void copyToClipboard();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setupPlots();
    void setupControls();
    void setupLayout();
    void refreshReadout();
    void recordTick(const GasModel::Sample& sample);

    QLabel* driveCaption = nullptr;
    QPushButton* driveButton = nullptr;
    QCheckBox* compressionOnlyBox = nullptr;
    QLabel* timeCaption = nullptr;
    QPushButton* runButton = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* resetButton = nullptr;
    QLabel* conductivityLabel = nullptr;
    QSlider* conductivitySlider = nullptr;
    QLabel* speedLabel = nullptr;
    QSlider* speedSlider = nullptr;
    QLabel* amountLabel = nullptr;
    QSlider* amountSlider = nullptr;
    QLabel* ratioLabel = nullptr;
    QSlider* ratioSlider = nullptr;
    QComboBox* gasBox = nullptr;
    QLabel* infoLabel = nullptr;
    plotWidget* timePlot = nullptr;
    plotWidget* pvPlot = nullptr;
    rainbow* scene = nullptr;
    QTimer* timer = nullptr;
    ClipboardTable* table = nullptr;

    bool running = false;
    GasModel model;
};
