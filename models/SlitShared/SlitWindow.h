#pragma once

#include <QList>
#include <QWidget>

#include <initializer_list>

class QBoxLayout;
class QLabel;
class QSlider;
class QTimer;
class SlitModel;

// What the windows of the slit plug-ins share: the distance label, the slit
// width, wavelength and point-count rows above the model's plot, and the
// 16 ms refresh that rewrites the labels and repaints. Escape asks the window
// to close, and every close is refused.
class SlitWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int refreshInterval = 16;

public slots:
    // Rewrites the parameter labels.
    virtual void updateControls() = 0;
    void updatePlots();

protected:
    // The rows' controls; the width slider's range is 200 to widthMaximum.
    SlitWindow(const QString& title, int widthMaximum);

    // Lays out, top to bottom: the controls given, the distance label, the
    // width row, the extra row (if any), the wavelength and point-count rows,
    // the spacer and the model's plot; connects the wavelength and point-count
    // sliders to the model.
    void layOut(SlitModel& model, std::initializer_list<QWidget*> above, QBoxLayout* extraRow);
    // Hands the sliders' values to the model, rewrites the labels, asks for
    // the first curve and starts the refresh.
    void start(SlitModel& model);
    // Rewrites the wavelength and point-count labels.
    void updateLightLabels();
    // A row of the control column: the parameter label and what follows it.
    // All parameter labels get one fixed width: 290 pixels, or what the
    // widest text given for any of them needs in the font in use.
    QBoxLayout* controlRow(QLabel* label, const QString& widestText, std::initializer_list<QWidget*> controls);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    QLabel* widthLabel = nullptr;
    QSlider* widthSlider = nullptr;

private:
    QLabel* distanceLabel = nullptr;
    QLabel* colorLabel = nullptr;
    QSlider* colorSlider = nullptr;
    QLabel* precisionLabel = nullptr;
    QSlider* precisionSlider = nullptr;
    QLabel* spacerLabel = nullptr;
    QTimer* refreshTimer = nullptr;
    QList<QLabel*> parameterLabels;
    int labelWidth = 290;
};
