#pragma once

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class QVBoxLayout;
class rainbow;
class toolDialog;

// The model window: sliders for the coil's radius, length, winding density
// and current and for the two cut lines, the cut view, the field read-out of
// the pressed point, and buttons that open the plots dialog and copy the
// table of the field profiles. The 25 ms timer builds the profiles and
// repaints.
class window : public QWidget {
    Q_OBJECT

public:
    explicit window(QWidget* parent = nullptr);
    ~window() override;

public slots:
    void updateControls();
    void updatePlots();
    void setInfoLabel(QString str);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setupControls();
    void showPlots();

    QVBoxLayout* mainLayout = nullptr;
    QSlider* radiusSlider = nullptr;
    QLabel* radiusLabel = nullptr;
    QSlider* lengthSlider = nullptr;
    QLabel* lengthLabel = nullptr;
    QSlider* densitySlider = nullptr;
    QLabel* densityLabel = nullptr;
    QSlider* currentSlider = nullptr;
    QLabel* currentLabel = nullptr;
    QLabel* infoLabel = nullptr;
    rainbow* view = nullptr;
    QTimer* timer = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* showPlotsButton = nullptr;
    QSlider* zPlotSlider = nullptr;
    QSlider* rPlotSlider = nullptr;
    // A window of its own: as a child it would be embedded with this window.
    std::unique_ptr<toolDialog> dialog;
};
