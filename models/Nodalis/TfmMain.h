/*
 * Declares a form that the toolkit drives through its public handlers: action executes, timer
 * ticks, probe-handle drags and chart clicks and paints. Its child widgets are held as pointers
 * that start null. The three probes are kept as parallel member sets with suffixes 0, 1 and 2: a
 * selection point, a line, a text, an oscillogram panel, a chart and a series. probeChain gathers
 * one handle's set and reports false if a link is absent. The model lives in stringWave;
 * readParameters builds its parameters, and samples_ is scratch storage reused within a tick.
 */
#pragma once
// The main form of the standing waves model: the tool bar with its actions,
// the wave chart, the probe strip and the three oscillograms.

#include "model/StringWave.h"
#include "toolkit/Action.h"
#include "toolkit/FastLineSeries.h"
#include "toolkit/Form.h"
#include "toolkit/ImageList.h"
#include "toolkit/Label.h"
#include "toolkit/Line.h"
#include "toolkit/LineChart.h"
#include "toolkit/SaveDialog.h"
#include "toolkit/SelectionPoint.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/Text.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nodalis {

class TfmMain : public Form {
public:
    TfmMain();
    ~TfmMain() override;

    virtual void FreeHistory();
    void UpdateActions();
    void ResetModel();
    void PlaceProbe(SelectionPoint* handle);
    // x and y are passed by reference, so the handler can move or clamp the point a handle is
    // dragged to before it is applied.
    void SelectionPointTrack(SelectionPoint& sender, double& x, double& y);
    void RefreshProbe(SelectionPoint* handle);
    void OnOscZoom(LineChart* sender);
    void SetMarkerOnClick(LineChart* sender);
    void OnPaintDrawMarker(LineChart* sender, cairo_t* canvas);
    void tmModelingTimer();
    void tmUpdateTimer();

    void acModelingStartExecute();
    void acModelingStopExecute();
    void acModelingPauseExecute();
    void acModelingStepForwardExecute();
    void acModelingStepBackExecute();
    void acModelPropertiesExecute();
    void acExportPictureExecute();
    void acExportTextExecute();
    void FormClose();
    void Panel1Resize();
    void XYChartResize();
    void tmResizeTimer();
    void pnOscResize();

    ImageList ilMain;
    Action acModelingStart;
    Action acModelingStop;
    Action acModelingPause;
    Action acModelingStepForward;
    Action acModelingStepBack;
    Action acExportPicture;
    Action acExportText;
    Action acModelProperties;

    // These stay null until the build steps create the widgets, so no handler may run before
    // construction has finished.
    Panel* tlbMain = nullptr;
    SpeedButton* sbModelingStart = nullptr;
    SpeedButton* sbModelingPause = nullptr;
    SpeedButton* sbModelingStop = nullptr;
    SpeedButton* sbModelingStepBack = nullptr;
    SpeedButton* sbModelingStepForward = nullptr;
    SpeedButton* sbExportPicture = nullptr;
    SpeedButton* sbExportText = nullptr;
    SpeedButton* sbModelProperties = nullptr;
    Label* lbPos = nullptr;

    Panel* Panel1 = nullptr;
    LineChart* XYChart = nullptr;
    FastLineSeries* WaveSeries = nullptr;
    FastLineSeries* AddSeries = nullptr;
    FastLineSeries* ResultSeries = nullptr;
    Panel* pnConnection = nullptr;
    SelectionPoint* selpnt0 = nullptr;
    SelectionPoint* selpnt1 = nullptr;
    SelectionPoint* selpnt2 = nullptr;
    Line* ln0 = nullptr;
    Line* ln1 = nullptr;
    Line* ln2 = nullptr;
    Text* txt0 = nullptr;
    Text* txt1 = nullptr;
    Text* txt2 = nullptr;
    Panel* pnOsc = nullptr;
    Panel* pnOsc0 = nullptr;
    Panel* pnOsc1 = nullptr;
    Panel* pnOsc2 = nullptr;
    LineChart* chPos0 = nullptr;
    LineChart* chPos1 = nullptr;
    LineChart* chPos2 = nullptr;
    FastLineSeries* lnPos0 = nullptr;
    FastLineSeries* lnPos1 = nullptr;
    FastLineSeries* lnPos2 = nullptr;

    SaveDialog sdPics;
    SaveDialog sdText;

    // Three separate timers keep modeling steps, display refreshes and resize handling on
    // independent schedules.
    Timer* tmResize = nullptr;
    Timer* tmModeling = nullptr;
    Timer* tmUpdate = nullptr;

    double frontDistance = 0;
    // 64 bits: a run of days at the fastest settings stays far from overflow.
    std::int64_t cellsAdvanced = 0;
    double markerTime = -1;
    // The form owns each history series through the inner unique_ptrs, and the outer pointer may
    // be null when no history exists.
    std::unique_ptr<std::vector<std::unique_ptr<FastLineSeries>>> pointHistory;

private:
    WaveParameters readParameters() const;
    // False, after a warning, when the speed is not positive.
    bool speedAllowsModeling() const;
    // The probe chain of a handle, or false when a link is missing.
    bool probeChain(SelectionPoint* handle, Line*& line, Panel*& panel, Text*& text, FastLineSeries*& series) const;
    void buildToolBar();
    void buildWaveChart();
    void buildProbeStrip();
    void buildOscillograms();
    // Returns the chart it creates in panel and hands back that chart's series through the
    // reference argument.
    LineChart& oscillogram(Panel& panel, FastLineSeries*& series);

    StringWave stringWave;
    std::vector<double> samples_;  // one point's samples of a tick
};

}  // namespace nodalis
