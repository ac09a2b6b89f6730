#pragma once

#include "SlitModel.h"

// The single-slit model: one slit of width d centred on the axis, 0.8 m
// from the screen.
class rainbow : public SlitModel {
    Q_OBJECT

public:
    // The slit's width in µm.
    double slitWidth() const { return holeWidth; }

public slots:
    void setHoleWidth(int value);

protected:
    ScreenScan::Intensity screenIntensity() const override;
};
