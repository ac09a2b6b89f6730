#pragma once

#include "ScreenScan.h"
#include "ZoomRange.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class plotWidget;

// What the models of the slit plug-ins share: the parameters of the light
// and the plot, the debounced recalculation of the screen into the plot's
// curve and band, and the wheel zoom. Never shown: it computes the pattern
// and owns the plot, which the window lays out. A subclass gives the
// intensity plotted at each screen position.
class SlitModel : public QWidget {
    Q_OBJECT

public:
    // How long a request waits for the next before the screen is recalculated.
    static constexpr int debounceMilliseconds = 200;

    SlitModel();
    ~SlitModel() override;

    plotWidget* plot() const { return plot_.get(); }
    double halfWidth() const { return zoom.halfWidth(); }

public slots:
    void setColor(int value);
    void setPrecision(int value);
    void handleZoom(int delta);
    void buildPlot();
    void timer();

protected:
    // The intensity plotted at each position of the scan, for the current parameters.
    virtual ScreenScan::Intensity screenIntensity() const = 0;

    double wavelength = 500.0;
    double holeWidth = 20.0;
    int points = 500;

private:
    ZoomRange zoom;
    ScreenScan::Band band;
    ScreenScan scan;
    std::unique_ptr<plotWidget> plot_;
    QTimer recalcTimer{this};
};
