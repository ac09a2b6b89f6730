#pragma once

#include "SlitWindow.h"

#include <memory>

class QCheckBox;
class QComboBox;
class rainbow;

// The double-slit window: the two slits' check boxes, the slit width, the
// spacing of their centres with its scale, the wavelength and the point
// count above the model's plot. The refresh also keeps the width within the
// spacing.
class window : public SlitWindow {
    Q_OBJECT

public:
    window();
    ~window() override;

public slots:
    void updateControls() override;

private:
    double slitSpacing = 1.0;
    QCheckBox* leftHoleBox = nullptr;
    QCheckBox* rightHoleBox = nullptr;
    QComboBox* scaleBox = nullptr;
    QLabel* periodLabel = nullptr;
    QSlider* periodSlider = nullptr;
    // Without parent, so that it is never shown over the controls.
    std::unique_ptr<rainbow> model;
};
