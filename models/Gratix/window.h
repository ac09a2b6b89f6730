#pragma once

#include "SlitWindow.h"

#include <memory>

class rainbow;

// The single-slit window: the slit width, the wavelength and the point count
// above the model's plot. The width label shows the model's width.
class window : public SlitWindow {
    Q_OBJECT

public:
    window();
    ~window() override;

public slots:
    void updateControls() override;

private:
    // Without parent, so that it is never shown over the controls.
    std::unique_ptr<rainbow> model;
};
