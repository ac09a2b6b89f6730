#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QSlider;
class QTimer;
class plotWidget;

// The model window: the output characteristic with its marker and read-out,
// the collector voltage and base current sliders, and the schematic whose
// lamp glows with the operating point's current. The 20 ms timer replots.
class Widget : public QWidget {
    Q_OBJECT

public:
    explicit Widget(QWidget* parent = nullptr);

public slots:
    void replot();
    void getSliders();
    void setText1(QString str);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setupPlots();
    void setupControls();
    void computeCharacteristics();
    void showLamp();

    plotWidget* plot = nullptr;
    QLabel* infoLabel = nullptr;
    QString markerText;
    QLabel* collectorVoltageLabel = nullptr;
    QSlider* collectorVoltageSlider = nullptr;
    QLabel* baseCurrentLabel = nullptr;
    QSlider* baseCurrentSlider = nullptr;
    QLabel* pictureLabel = nullptr;
    double collectorVoltage = 0;
    double baseVoltage = 0;
    int lampAlpha = 0;
    QTimer* timer = nullptr;
};
