#pragma once

#include "SlitModel.h"

// The double-slit model: two slits of width d whose centres lie D apart, each
// open or closed, at 0.8 m from the screen. The window supplies D.
class rainbow : public SlitModel {
    Q_OBJECT

public:
    // The spacing D (µm) is read from the window at every recalculation.
    explicit rainbow(const double& spacingSource);

public slots:
    void setHoleWidth(int value);
    void setLeftHoleEnable(bool state);
    void setRightHoleEnable(bool state);

protected:
    ScreenScan::Intensity screenIntensity() const override;

private:
    double screenDistance = 800000.0;
    const double& spacingSource;
    bool leftHoleEnabled = false;
    bool rightHoleEnabled = false;
};
