/*
 * Runs the standing-wave model in the embedded main form. The constructor builds a toolbar, a
 * vertical wave chart, a strip of three probe handles and three oscillograms, then allocates one
 * sample history per grid point. Each modeling tick reads the parameter window and advances the
 * string by the whole cells the wave front has crossed. It then appends every point's new samples
 * to that point's history and moves the upward, downward and summed curves. Each probe handle
 * reaches its line, panel, text and oscillogram series through tagObject links, and its tag picks
 * the history copied into that series. Start resets axes, curves and histories before enabling the
 * timer; once FreeHistory has run, ticks and probe refreshes return at once.
 */
#include "TfmMain.h"

#include "FormReferences.h"
#include "OscillogramTable.h"
#include "TfmSettings.h"
#include "ToolBarImages.h"
#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"
#include "toolkit/FileReplacement.h"
#include "toolkit/MessageBox.h"
#include "toolkit/PictureCodecs.h"
#include "toolkit/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nodalis {

namespace {

// One point per grid step from 0 to the string's length: 1001 points make 1000 intervals, and the
// constructor allocates as many histories.
constexpr int kGridPoints = 1001;
// Sample capacity passed to each point history and to stringWave.
constexpr std::size_t kHistorySamples = 2000;
// All three timers tick every 50 ms; readParameters also turns this interval into model time.
constexpr unsigned kTimerInterval = 50;
constexpr unsigned kProbeLineColor = 0x1E90FF;
constexpr unsigned kCurveColor = 0x4466A3;
constexpr unsigned kMarkerColor = 0x808000;
constexpr double kMarkerThickness = 4;
constexpr double kTwoPi = 6.283185307179586;
constexpr Padding kChartMargins{0, 15, 1, 0};

// Builds an action of the Modeling category from the given caption, hint, toolbar image index and
// autoCheck flag.
Action::Definition modeling(const char* text, const char* hint, int image, bool autoCheck)
{
    return {text, hint, "Modeling", image, autoCheck};
}

}  // namespace

// Order matters here: the toolbar, charts and probe strip must exist before the tag links, the
// series flags and ResetModel use them, and the settings form must exist before ResetModel reads
// its values.
TfmMain::TfmMain()
    : Form(Style::Embedded, 1072, 600),
      acModelingStart(modeling("&Запуск", "Запустить процесс моделирования", 0, true)),
      acModelingStop(modeling("&Стоп", "Остановить процесс моделирования", 1, false)),
      acModelingPause(modeling("&Пауза", "Приостановить/возобновить процесс моделирования", 2, true)),
      acModelingStepForward(modeling("Шаг &вперед", "Переместиться на шаг вперед", 3, false)),
      acModelingStepBack(modeling("Шаг &назад", "Переместиться на шаг назад", 4, false)),
      acExportPicture({"&Изображение", "Сохранить данные в виде графического файла", "Export", 5, false}),
      acExportText({"&Текст", "Сохранить данные в виде текстового файла", "Export", 6, false}),
      acModelProperties({"Свойства", "Изменить параметры модели", "Model", 7, false}),
      sdPics("Экспорт", "BMP-файлы (*.bmp)|*.bmp|Все файлы (*.*)|*.*", "png"),
      sdText("Экспорт", "CSV-файлы (*.csv)|*.csv|Все файлы (*.*)|*.*", "csv"),
      stringWave(kHistorySamples)
{
    // The image list is filled before buildToolBar hands it to every button.
    ToolBarImages::fill(ilMain);
    client().setPadding({0, 0, 1, 1});
    setOnClose([this] { FormClose(); });
    // Three 50 ms timers: a deferred relayout, the modeling tick and a deferred marker read-out;
    // each is switched on and off through its stored pointer.
    tmResize = &addTimer([this] { tmResizeTimer(); }, kTimerInterval);
    tmModeling = &addTimer([this] { tmModelingTimer(); }, kTimerInterval);
    tmUpdate = &addTimer([this] { tmUpdateTimer(); }, kTimerInterval);

    buildToolBar();
    Panel1 = &client().add<Panel>();
    Panel1->setPadding({1, 1, 1, 1});
    buildWaveChart();
    buildProbeStrip();
    buildOscillograms();
    Panel1->setOnResize([this] { Panel1Resize(); });
    Panel1->setAlign(Align::Client);

    acModelingStart.setOnExecute([this] { acModelingStartExecute(); });
    acModelingStop.setOnExecute([this] { acModelingStopExecute(); });
    acModelingPause.setOnExecute([this] { acModelingPauseExecute(); });
    acModelingStepForward.setOnExecute([this] { acModelingStepForwardExecute(); });
    acModelingStepBack.setOnExecute([this] { acModelingStepBackExecute(); });
    acModelProperties.setOnExecute([this] { acModelPropertiesExecute(); });
    acExportPicture.setOnExecute([this] { acExportPictureExecute(); });
    acExportText.setOnExecute([this] { acExportTextExecute(); });

    // Probe chains: handle -> line -> oscillogram panel -> text -> series.
    SelectionPoint* handles[] = {selpnt0, selpnt1, selpnt2};
    Line* lines[] = {ln0, ln1, ln2};
    Panel* panels[] = {pnOsc0, pnOsc1, pnOsc2};
    Text* texts[] = {txt0, txt1, txt2};
    FastLineSeries* curves[] = {lnPos0, lnPos1, lnPos2};
    // Starting heights as fractions of the strip measured from the bottom: probe 0 near the top,
    // probes 1 and 2 near the bottom.
    const float heights[] = {0.85f, 0.25f, 0.15f};
    for (int n = 0; n < 3; ++n) {
        handles[n]->tagObject = lines[n];
        lines[n]->tagObject = panels[n];
        panels[n]->tagObject = texts[n];
        texts[n]->tagObject = curves[n];
        // tagFloat holds the handle's height; PlaceProbe turns it back into a position after each
        // reset or resize.
        handles[n]->tagFloat = heights[n];
        handles[n]->setOnTrack(
            [this](SelectionPoint& sender, double& x, double& y) { SelectionPointTrack(sender, x, y); });
    }
    // Every oscillogram recomputes its time grid on zoom and undo, takes marker clicks and paints
    // the marker.
    for (LineChart* chart : {chPos0, chPos1, chPos2}) {
        chart->setOnZoom([this, chart] { OnOscZoom(chart); });
        chart->setOnUndoZoom([this, chart] { OnOscZoom(chart); });
        chart->setOnClick([this, chart] { SetMarkerOnClick(chart); });
        chart->setOnPaint([this, chart](cairo_t* canvas) { OnPaintDrawMarker(chart, canvas); });
    }

    if (!fmSettings)
        fmSettings = &createForm<TfmSettings>();
    // The upward and downward series are made inactive; they are still filled on every tick.
    WaveSeries->setActive(false);
    AddSeries->setActive(false);

    // 1001 histories of 2000 samples each; if any allocation throws, the ones made so far are
    // released before the exception leaves the constructor.
    try {
        pointHistory = std::make_unique<std::vector<std::unique_ptr<FastLineSeries>>>();
        pointHistory->reserve(kGridPoints);
        for (int i = 0; i < kGridPoints; ++i)
            pointHistory->push_back(std::make_unique<FastLineSeries>(kHistorySamples));
    } catch (...) {
        FreeHistory();
        throw;
    }
    createNativeWindow();
    // ResetModel needs the settings form and the histories made above; UpdateActions needs the
    // pause button from buildToolBar.
    ResetModel();
    UpdateActions();
}

TfmMain::~TfmMain()
{
    FreeHistory();
}

void TfmMain::buildToolBar()
{
    tlbMain = &client().add<Panel>();
    tlbMain->setBackground(0xE8E8E8);
    tlbMain->setHeight(52);
    tlbMain->setAlign(Align::Top);
    // Each button is 38 wide at y 8; the x offsets leave wider gaps between the run, step, export
    // and properties groups.
    auto button = [this](Action& action, double x) {
        SpeedButton& created = tlbMain->add<SpeedButton>(action, ilMain);
        created.setBounds({x, 8, 38, 36});
        return &created;
    };
    sbModelingStart = button(acModelingStart, 8);
    sbModelingPause = button(acModelingPause, 46);
    sbModelingStop = button(acModelingStop, 84);
    sbModelingStepBack = button(acModelingStepBack, 130);
    sbModelingStepForward = button(acModelingStepForward, 168);
    sbExportPicture = button(acExportPicture, 216);
    sbExportText = button(acExportText, 254);
    sbModelProperties = button(acModelProperties, 302);
    setTabOrder({sbModelingStart, sbModelingPause, sbModelingStop, sbModelingStepBack, sbModelingStepForward,
                 sbExportPicture, sbExportText, sbModelProperties});
    // The marker read-out, hidden until a marker is placed.
    lbPos = &tlbMain->add<Label>("Положение :");
    lbPos->setBounds({344, 16, 489, 16});
    lbPos->setAutoSize(true);
}

void TfmMain::buildWaveChart()
{
    XYChart = &Panel1->add<LineChart>();
    XYChart->setMargins(kChartMargins);
    XYChart->leftAxis().setLabelPattern("#,##0.####");
    // Only a starting width: Panel1Resize later gives the chart half of what the probe strip
    // leaves.
    XYChart->setWidth(433);
    XYChart->setAlign(Align::Left);
    XYChart->setOnResize([this] { XYChartResize(); });
    // Series for the upward wave, the downward wave and their sum; the sum is drawn 3 wide.
    WaveSeries = &XYChart->addSeries();
    WaveSeries->setColor(0x14F13A);
    AddSeries = &XYChart->addSeries();
    AddSeries->setColor(0xF39C35);
    ResultSeries = &XYChart->addSeries();
    ResultSeries->setColor(kCurveColor);
    ResultSeries->setPenWidth(3);
}

void TfmMain::buildProbeStrip()
{
    pnConnection = &Panel1->add<Panel>();
    // Starting bounds only; tmResizeTimer later places the strip beside the wave chart's plot
    // area.
    pnConnection->setBounds({434, 1, 50, 540});
    auto line = [this] {
        Line& created = pnConnection->addShape<Line>();
        created.setColor(kProbeLineColor);
        created.setThickness(3);
        return &created;
    };
    auto handle = [this] {
        SelectionPoint& created = pnConnection->addShape<SelectionPoint>();
        created.setGripSize(3);
        created.setScale(2);
        created.setBounds({0, 0, 6, 6});
        return &created;
    };
    ln0 = line();
    ln1 = line();
    ln2 = line();
    txt0 = &pnConnection->addShape<Text>();
    txt1 = &pnConnection->addShape<Text>();
    txt2 = &pnConnection->addShape<Text>();
    selpnt0 = handle();
    selpnt1 = handle();
    selpnt2 = handle();
}

// Builds one oscillogram that fills its panel, with the time axis drawn at half its height. It
// hands back its series through the reference argument.
LineChart& TfmMain::oscillogram(Panel& panel, FastLineSeries*& series)
{
    LineChart& chart = panel.add<LineChart>();
    chart.setMargins(kChartMargins);
    chart.bottomAxis().setPositionPercent(50);
    // Its resizes go through the same deferred relayout as the wave chart.
    chart.setOnResize([this] { XYChartResize(); });
    chart.setAlign(Align::Client);
    series = &chart.addSeries();
    series->setColor(kCurveColor);
    series->setPenWidth(3);
    return chart;
}

// Panel 0 sticks to the top, panel 2 to the bottom and panel 1 fills between them, so the
// oscillograms run top to bottom in probe order; pnOscResize then evens out the heights.
void TfmMain::buildOscillograms()
{
    pnOsc = &Panel1->add<Panel>();
    pnOsc0 = &pnOsc->add<Panel>();
    pnOsc0->setHeight(120);
    pnOsc0->setAlign(Align::MostTop);
    pnOsc2 = &pnOsc->add<Panel>();
    pnOsc2->setHeight(120);
    pnOsc2->setAlign(Align::MostBottom);
    pnOsc1 = &pnOsc->add<Panel>();
    pnOsc1->setAlign(Align::Client);
    chPos0 = &oscillogram(*pnOsc0, lnPos0);
    chPos1 = &oscillogram(*pnOsc1, lnPos1);
    chPos2 = &oscillogram(*pnOsc2, lnPos2);
    pnOsc->setOnResize([this] { pnOscResize(); });
}

// Releases every history; ticks, probe refreshes and the reset's clearing all check for a null
// pointer.
void TfmMain::FreeHistory()
{
    pointHistory.reset();
}

// Three states come from the timer and the pause check: running, paused (timer off with pause
// checked) and stopped. Start is offered only when stopped, stop and pause when running or paused,
// and single steps only when paused.
void TfmMain::UpdateActions()
{
    const bool running = tmModeling->enabled();
    const bool paused = !running && acModelingPause.checked();
    acModelingStart.setEnabled(!running && !paused);
    acModelingStop.setEnabled(running || paused);
    acModelingPause.setEnabled(running || paused);
    acModelingStepBack.setEnabled(paused);
    acModelingStepForward.setEnabled(paused);
    // The pause button stays held down exactly while the action is checked.
    sbModelingPause->setStaysPressed(acModelingPause.checked());
    sbModelingPause->setPressed(acModelingPause.checked());
}

// Clears the marker and curves, sets the axes from the settings and puts the probes back at their
// stored heights.
void TfmMain::ResetModel()
{
    frontDistance = 0;
    cellsAdvanced = 0;
    // A negative marker time means no marker: the paint handler then draws none and hides the
    // read-out.
    markerTime = -1;
    // A read-out still due from the last paint would show the cleared marker.
    tmUpdate->setEnabled(false);
    lbPos->setVisible(false);
    WaveSeries->clear();
    AddSeries->clear();
    ResultSeries->clear();
    if (fmSettings) {
        // The string runs up the left axis from 0 to its length in ten steps, and displacement
        // runs across ±200.1 in steps of 50.
        const double length = fmSettings->sbxLen.value();
        XYChart->leftAxis().setMinMax(0, length);
        XYChart->leftAxis().setIncrement(length / 10);
        XYChart->bottomAxis().setMinMax(-200.1, 200.1);
        XYChart->bottomAxis().setIncrement(50);
        // The oscillograms show one round trip of the wave, twice the length over the speed:
        // length 10 and speed 5 give a time axis of 0 to 4 with steps of 0.4.
        const double period = 2 * XYChart->leftAxis().maximum() / fmSettings->sbxSpeed.value();
        for (LineChart* chart : {chPos0, chPos1, chPos2}) {
            // Their displacement axes copy the wave chart's bottom axis, so the same amplitude
            // looks the same in both.
            chart->leftAxis().setMinMax(XYChart->bottomAxis().minimum(), XYChart->bottomAxis().maximum());
            chart->leftAxis().setIncrement(XYChart->bottomAxis().increment());
            chart->bottomAxis().setMinMax(0, period);
            chart->bottomAxis().setIncrement(period / 10);
        }
    }
    // Every curve restarts as 1001 points at zero displacement, spread evenly over the left axis's
    // span; ticks later change only their x values.
    const double span = XYChart->leftAxis().maximum() - XYChart->leftAxis().minimum();
    for (FastLineSeries* series : {WaveSeries, AddSeries, ResultSeries}) {
        series->beginUpdate();
        for (int i = 0; i < kGridPoints; ++i)
            series->add(0, i * span / (kGridPoints - 1));
        series->endUpdate();
    }
    stringWave.reset();
    // Histories are cleared, not freed.
    if (pointHistory) {
        for (auto entry = pointHistory->rbegin(); entry != pointHistory->rend(); ++entry)
            (*entry)->clear();
    }
    // Re-placing the handles runs their track handler, which snaps each one to a grid point and
    // refreshes its oscillogram from the now empty history.
    PlaceProbe(selpnt0);
    PlaceProbe(selpnt1);
    PlaceProbe(selpnt2);
}

// Moves a handle to the left edge at tagFloat of its parent's height from the bottom: a 540 high
// strip and 0.85 give y = 81. The track handler then snaps it and redraws its line and text.
void TfmMain::PlaceProbe(SelectionPoint* handle)
{
    if (!handle)
        return;
    double x = 0;
    double y = handle->parent().height() * (1 - handle->tagFloat);
    handle->setPosition(x, y);
    if (handle->onTrack())
        handle->onTrack()(*handle, x, y);
}

// The amplitude is cut to a whole number, the frequency becomes an angular frequency and the
// reflection percentages become fractions. Each tick lasts the interval in seconds over the time
// divisor: 0.005 s of model time for 50 ms and a divisor of 10.
WaveParameters TfmMain::readParameters() const
{
    WaveParameters parameters;
    parameters.amplitude = std::trunc(fmSettings->sbxAmp.value());
    parameters.omega = fmSettings->sbxFreq.value() * kTwoPi;
    parameters.speed = fmSettings->sbxSpeed.value();
    parameters.attenuation = fmSettings->sbxCoeffAtt.value();
    parameters.reflectionUp = fmSettings->sbxCoeffRefUp.value() / 100;
    parameters.reflectionDown = fmSettings->sbxCoeffRefDown.value() / 100;
    parameters.length = fmSettings->sbxLen.value();
    parameters.tickTime = tmModeling->interval() / 1000.0 / fmSettings->sbxTimeDivisor.value();
    return parameters;
}

// One model step: it needs the settings and the histories, and a non-positive speed makes it do
// nothing.
void TfmMain::tmModelingTimer()
{
    if (!fmSettings || !pointHistory)
        return;
    const WaveParameters parameters = readParameters();
    // Refused before a start or a step; locked while running.
    if (parameters.speed <= 0)
        return;
    // dx is one grid cell; front is where the wave front would stand after this tick.
    const double dx = parameters.length / StringWave::kTop;
    const double front = frontDistance + parameters.speed * parameters.tickTime;
    // The smallest k with (cellsAdvanced + k) * dx > front.
    std::int64_t steps =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(front / dx)) + 1 - cellsAdvanced);
    // The floor estimate can be off by one through rounding, so these loops correct it both ways.
    // With dx 0.01, cellsAdvanced 10 and front 0.125, floor gives 12 and steps 3: 13 cells reach
    // 0.13 > 0.125, while 12 reach only 0.12.
    while (static_cast<double>(cellsAdvanced + steps) * dx <= front)
        ++steps;
    while (steps > 0 && static_cast<double>(cellsAdvanced + steps - 1) * dx > front)
        --steps;

    for (FastLineSeries* series : {WaveSeries, AddSeries, ResultSeries})
        series->beginUpdate();
    // The two flags passed tell whether the front has reached the string's length and twice that
    // length.
    stringWave.advance(parameters, cellsAdvanced, steps, front >= parameters.length, front >= 2 * parameters.length);
    // Each history takes its tick's samples at once.
    const std::size_t recorded = stringWave.recordedSteps();
    // One buffer reused across ticks, sized to the samples this tick recorded.
    samples_.resize(recorded);
    // At most kPoints histories take samples, and never more than were allocated.
    const int histories = std::min<int>(StringWave::kPoints, static_cast<int>(pointHistory->size()));
    for (int p = 0; p < histories; ++p) {
        stringWave.recordedSamples(p, samples_.data());
        (*pointHistory)[p]->addSamples(stringWave.recordedTimes(), samples_.data(), recorded);
    }
    // Only the x values change: each curve point gets its new displacement while its place on the
    // string stays.
    const std::size_t points = std::min<std::size_t>(StringWave::kPoints, ResultSeries->count());
    for (std::size_t i = 0; i < points; ++i) {
        const int point = static_cast<int>(i);
        WaveSeries->setX(i, stringWave.upward(point));
        AddSeries->setX(i, stringWave.downward(point));
        ResultSeries->setX(i, stringWave.sum(point));
    }
    RefreshProbe(selpnt2);
    RefreshProbe(selpnt1);
    RefreshProbe(selpnt0);
    // The front is set to the cell boundary just reached, which lies past front by less than a
    // cell, and the next tick starts from there.
    cellsAdvanced += steps;
    frontDistance = static_cast<double>(cellsAdvanced) * dx;
    for (FastLineSeries* series : {WaveSeries, AddSeries, ResultSeries})
        series->endUpdate();
}

// Follows the tagObject links from a handle to its line, panel, text and series; a missing or
// wrongly typed link makes it fail, with the remaining outputs null.
bool TfmMain::probeChain(SelectionPoint* handle, Line*& line, Panel*& panel, Text*& text, FastLineSeries*& series) const
{
    if (!handle)
        return false;
    line = dynamic_cast<Line*>(handle->tagObject);
    panel = line ? dynamic_cast<Panel*>(line->tagObject) : nullptr;
    text = panel ? dynamic_cast<Text*>(panel->tagObject) : nullptr;
    series = text ? dynamic_cast<FastLineSeries*>(text->tagObject) : nullptr;
    return series != nullptr;
}

// Track handler for a drag and for PlaceProbe: forces x to 0, snaps the height to a grid point,
// shows that point's position and redraws the leader line. It returns early, with only x changed,
// when the chain or the settings are missing or the strip has no height.
void TfmMain::SelectionPointTrack(SelectionPoint& sender, double& x, double& y)
{
    x = 0;
    Line* line = nullptr;
    Panel* panel = nullptr;
    Text* text = nullptr;
    FastLineSeries* series = nullptr;
    if (!probeChain(&sender, line, panel, text, series) || !fmSettings)
        return;
    const double stripHeight = pnConnection->height();
    const double stripWidth = pnConnection->width();
    if (stripHeight <= 0)
        return;
    // Kept on the strip: a handle left beyond its ends could not be taken
    // again.
    y = std::clamp(y, 0.0, stripHeight);
    // tagFloat becomes the height from the bottom as a fraction: y 135 on a 540 high strip gives
    // 0.75.
    sender.tagFloat = static_cast<float>((stripHeight - y) / stripHeight);
    const double length = fmSettings->sbxLen.value();
    const double dx = length / StringWave::kTop;
    // The stored height is single precision: a tolerance below its rounding
    // would let every placement creep one point higher.
    const double wanted = length * sender.tagFloat - 1e-8 - length * std::numeric_limits<float>::epsilon();
    // index becomes the lowest grid point at or above wanted, with the ceil estimate corrected
    // both ways. With length 1, dx 0.001 and tagFloat 0.75, wanted lies just under 0.75 and index
    // is 750.
    int index = wanted <= 0 ? 0 : static_cast<int>(std::ceil(wanted / dx));
    while (index > 0 && (index - 1) * dx >= wanted)
        --index;
    while (index < StringWave::kTop && index * dx < wanted)
        ++index;
    index = std::min(index, StringWave::kTop);
    text->setText(NumberFormat::user().format(index * dx, "0.000"));
    // The stored fraction and the tag now name the snapped point; RefreshProbe uses the tag to
    // pick the history.
    sender.tagFloat = static_cast<float>(index * dx / length);
    sender.tag = index;
    RefreshProbe(&sender);

    // Centred on the handle, but kept on the strip at its ends.
    const double textHeight = text->bounds().height > 0 ? text->bounds().height : 16;
    const double textTop = std::clamp(y - textHeight / 2, 0.0, std::max(0.0, stripHeight - textHeight));
    text->setBounds({2, textTop, stripWidth - 4, textHeight});
    // The leader line runs from the handle to the middle of its oscillogram panel: unrotated while
    // the handle is above that middle, rotated by -90 degrees otherwise.
    const double middle = panel->y() + panel->height() / 2;
    // A size under 0.01 is replaced by 0.1.
    auto atLeast = [](double size) { return size < 0.01 ? 0.1 : size; };
    if (y < middle) {
        line->setRotationAngle(0);
        line->setBounds({0, y, atLeast(stripWidth), atLeast(middle - y)});
    } else {
        line->setRotationAngle(-90);
        line->setBounds({0, y, atLeast(y - middle), atLeast(stripWidth)});
    }
}

void TfmMain::RefreshProbe(SelectionPoint* handle)
{
    Line* line = nullptr;
    Panel* panel = nullptr;
    Text* text = nullptr;
    FastLineSeries* series = nullptr;
    if (!probeChain(handle, line, panel, text, series) || !pointHistory)
        return;
    if (handle->tag < 0 || handle->tag >= static_cast<int>(pointHistory->size()))
        return;
    series->assignValues(*(*pointHistory)[handle->tag]);
    LineChart* chart = series->chart();
    if (!chart || series->count() == 0)
        return;
    ChartAxis& time = chart->bottomAxis();
    const double newest = series->maxX();
    if (newest > time.maximum()) {
        const double width = time.maximum() - time.minimum();
        time.setMinMax(newest - width / 2, newest + width / 2);
    }
}

// After a zoom or an undo, the time grid is reset to a tenth of the visible span.
void TfmMain::OnOscZoom(LineChart* sender)
{
    if (!sender)
        return;
    ChartAxis& time = sender->bottomAxis();
    time.setIncrement((time.maximum() - time.minimum()) / 10);
}

// Works only while the modeling timer is off: a click inside the plot area turns the pointer's
// screen x into a time on series 0 and keeps it as markerTime.
void TfmMain::SetMarkerOnClick(LineChart* sender)
{
    if (!sender || tmModeling->enabled())
        return;
    double x = 0;
    double y = 0;
    if (!sender->pointerPosition(x, y))
        return;
    if (!sender->plotRect().contains(x, y))
        return;
    markerTime = sender->series(0).xScreenToValue(x);
}

// While stopped or paused, draws the marker as a vertical line over the whole plot height of each
// oscillogram, saving and restoring the cairo state around it. It then starts tmUpdate to refresh
// the read-out.
void TfmMain::OnPaintDrawMarker(LineChart* sender, cairo_t* canvas)
{
    if (!sender || tmModeling->enabled())
        return;
    if (markerTime < 0) {
        lbPos->setVisible(false);
        return;
    }
    const Rect plot = sender->plotRect();
    const double x = sender->series(0).calcXPos(markerTime);
    cairo_save(canvas);
    cairo_set_source_rgb(canvas, ((kMarkerColor >> 16) & 0xFF) / 255.0, ((kMarkerColor >> 8) & 0xFF) / 255.0,
                         (kMarkerColor & 0xFF) / 255.0);
    cairo_set_line_width(canvas, kMarkerThickness);
    cairo_move_to(canvas, x, plot.y);
    cairo_line_to(canvas, x, plot.bottom());
    cairo_stroke(canvas);
    cairo_restore(canvas);
    tmUpdate->setEnabled(true);
}

// Deferred read-out: repaints all three oscillograms, rewrites the position label with autosize
// switched off and on again around the new text, shows it and stops itself.
void TfmMain::tmUpdateTimer()
{
    for (LineChart* chart : {chPos0, chPos1, chPos2})
        chart->invalidate();
    lbPos->setAutoSize(false);
    lbPos->setText("Положение = " + NumberFormat::user().format(markerTime, "0.000###"));
    lbPos->setAutoSize(true);
    lbPos->setVisible(true);
    tmUpdate->setEnabled(false);
}

// A speed of 0 can be entered, but the time per cell, the source phase and
// the oscillograms' time axis divide by it.
bool TfmMain::speedAllowsModeling() const
{
    // Without a settings form the check passes.
    if (fmSettings && fmSettings->sbxSpeed.value() <= 0) {
        MessageBox::warning(*this, "Скорость волны должна быть положительной.");
        return false;
    }
    return true;
}

// Refuses a non-positive speed, resets the model with the probes at their stored heights, starts
// the timer unpaused and locks the parameter window while the model runs.
void TfmMain::acModelingStartExecute()
{
    if (!speedAllowsModeling())
        return;
    PlaceProbe(selpnt0);
    PlaceProbe(selpnt1);
    PlaceProbe(selpnt2);
    ResetModel();
    tmModeling->setEnabled(true);
    acModelingPause.setChecked(false);
    UpdateActions();
    if (fmSettings)
        fmSettings->LockParams();
}

// Stops, unpauses and unlocks the parameters; the model state stays until the next start resets
// it.
void TfmMain::acModelingStopExecute()
{
    tmModeling->setEnabled(false);
    acModelingPause.setChecked(false);
    UpdateActions();
    if (fmSettings)
        fmSettings->UnlockParams();
}

// The timer runs exactly while the pause action is unchecked.
void TfmMain::acModelingPauseExecute()
{
    tmModeling->setEnabled(!acModelingPause.checked());
    UpdateActions();
}

// One tick run directly, whether or not the timer is on; UpdateActions offers it only while
// paused.
void TfmMain::acModelingStepForwardExecute()
{
    if (speedAllowsModeling())
        tmModelingTimer();
}

// The model keeps no earlier states: a step back advances it like a step
// forward.
void TfmMain::acModelingStepBackExecute()
{
    if (speedAllowsModeling())
        tmModelingTimer();
}

// Creates the parameter window if it was closed. While it is hidden, it is moved so its
// lower-right corner meets Panel1's lower-right corner on screen, if that origin can be found.
void TfmMain::acModelPropertiesExecute()
{
    if (!fmSettings)
        fmSettings = &Application::instance().createForm<TfmSettings>();
    if (!fmSettings->visible()) {
        int x = 0;
        int y = 0;
        if (Panel1->screenOrigin(x, y))
            fmSettings->moveLowerRightTo(x + static_cast<int>(Panel1->width()), y + static_cast<int>(Panel1->height()));
    }
    fmSettings->show();
}

// A file that cannot be written is told to the user, never passed over.
void TfmMain::acExportPictureExecute()
{
    sdPics.setFilter(PictureCodecs::filterString());
    // The dialog reopens after a name whose format is not known; after one save attempt, failed or
    // not, the loop ends.
    while (sdPics.execute(*this)) {
        // The picture is Panel1 as it shows now: wave chart, probe strip and oscillograms.
        Bitmap picture(static_cast<int>(Panel1->width()), static_cast<int>(Panel1->height()));
        picture.paint(*Panel1);
        const std::string codec = PictureCodecs::codecFor(sdPics.fileName());
        if (codec.empty()) {
            MessageBox::warning(*this, "Невозможно определить формат сохраняемого изображения.");
            continue;
        }
        try {
            PictureCodecs::save(picture, sdPics.fileName(), codec);
        } catch (const std::exception& error) {
            MessageBox::warning(*this, error.what());
        }
        return;
    }
}

void TfmMain::acExportTextExecute()
{
    if (!sdText.execute(*this))
        return;
    // Columns go in file order, probe 2 first; OscillogramTable takes the row count and the times
    // from this first column.
    const OscillogramTable::Column columns[3] = {
        {txt2->text(), *lnPos2}, {txt1->text(), *lnPos1}, {txt0->text(), *lnPos0}};
    const std::string table = OscillogramTable::build(columns, NumberFormat::user());
    // The table is written through FileReplacement and then committed; any exception on the way is
    // shown in a warning.
    try {
        FileReplacement file(sdText.fileName());
        file.write(table);
        file.commit();
    } catch (const std::exception& error) {
        MessageBox::warning(*this, error.what());
    }
}

// On close the timer stops, the parameter window is closed and its global cleared, and the
// histories are freed, so later ticks and refreshes return at once.
void TfmMain::FormClose()
{
    tmModeling->setEnabled(false);
    if (fmSettings) {
        fmSettings->close();
        fmSettings = nullptr;
    }
    FreeHistory();
}

// The wave chart takes half of the width the probe strip leaves; tmResizeTimer gives the rest to
// the oscillograms.
void TfmMain::Panel1Resize()
{
    XYChart->setWidth((Panel1->width() - pnConnection->width()) / 2);
}

// Resizes only arm tmResize, so a burst of them leads to a single relayout 50 ms later.
void TfmMain::XYChartResize()
{
    tmResize->setEnabled(true);
}

// Lines the probe strip up with the wave chart's plot area, 2 pixels to its right. It puts the
// oscillogram panel just right of the strip at the same height, overlapping it by one pixel.
void TfmMain::tmResizeTimer()
{
    const Rect plot = XYChart->plotRect();
    pnConnection->setBounds({plot.right() + 2, plot.y, pnConnection->width(), plot.height + 4});
    pnOsc->setBounds({pnConnection->x() + pnConnection->width() - 1, pnConnection->y(),
                      Panel1->width() - pnConnection->width() - XYChart->width(), pnConnection->height()});
    tmResize->setEnabled(false);
}

// Gives each oscillogram a third of the height, then re-places the handles so their lines reach
// the new panel middles.
void TfmMain::pnOscResize()
{
    const double third = pnOsc->height() / 3;
    for (Panel* panel : {pnOsc0, pnOsc1, pnOsc2})
        panel->setHeight(third);
    PlaceProbe(selpnt0);
    PlaceProbe(selpnt1);
    PlaceProbe(selpnt2);
}

}  // namespace nodalis
