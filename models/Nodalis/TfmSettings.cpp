/*
 * Builds the settings window from label and spin-box pairs placed at fixed pixel bounds, with the
 * reflection and attenuation boxes inside a group box. Each helper adds a child to a parent panel
 * and sets its bounds in one expression, so the constructor can bind every reference member in its
 * initializer list. LockParams and UnlockParams only set paramsLocked; ApplyParamsLock then
 * derives every enabled state from that flag, so the lock is applied in one place.
 */
#include "TfmSettings.h"

namespace nodalis {

namespace {

// The rows sit 27 pixels apart (16, 43, 70, 97, 124), which leaves room for the 22-pixel spin
// boxes.
constexpr double kLabelHeight = 17;
constexpr double kSpinHeight = 22;
constexpr double kSpinWidth = 100;

// The alignment defaults to Trailing, so labels end against the spin box to their right; the
// time-divisor label passes Leading because its box sits after it.
Label& label(Panel& parent, const char* text, Rect bounds, Label::TextAlign align = Label::TextAlign::Trailing)
{
    Label& created = parent.add<Label>(text, align);
    created.setBounds(bounds);
    return created;
}

SpinBox& spinBox(Panel& parent, Rect bounds, const SpinBox::Settings& settings)
{
    SpinBox& created = parent.add<SpinBox>(settings);
    created.setBounds(bounds);
    return created;
}

}  // namespace

// The ranges in the label texts are part of the texts; the boxes' own
// ranges are what can be entered (a speed of 0 is refused at a start).
TfmSettings::TfmSettings()
    : Form(Style::ToolWindow, 537, 162),
      lbFreq(label(client(), "Частота [0..5000], Гц :", {10, 16, 130, kLabelHeight})),
      sbxFreq(spinBox(client(), {145, 16, kSpinWidth, kSpinHeight}, {0, 5000, 1, 1, 0, true})),
      lbSpeed(label(client(), "Скорость [5..400], м/с :", {10, 43, 130, kLabelHeight})),
      sbxSpeed(spinBox(client(), {145, 43, kSpinWidth, kSpinHeight}, {0, 400, 1, 1, 0, false})),
      lbAmp(label(client(), "Амплитуда [0..100] :", {10, 70, 130, kLabelHeight})),
      sbxAmp(spinBox(client(), {145, 70, kSpinWidth, kSpinHeight}, {0, 100, 100, 1, 0, false})),
      lbLen(label(client(), "Длина [0,2 .. 2], м :", {10, 97, 130, kLabelHeight})),
      sbxLen(spinBox(client(), {145, 97, kSpinWidth, kSpinHeight}, {0.2, 10, 2, 0.01, 3, false})),
      lbTimeStep(label(client(), "Шаг времени (0..1], с :", {10, 124, 130, kLabelHeight})),
      sbxTimeStep(spinBox(client(), {145, 124, kSpinWidth, kSpinHeight}, {0.001, 1, 0.1, 0.001, 3, false})),
      lbTimeDivisor(
          label(client(), "Коэфф. замедления [0..1000]:", {264, 124, 169, kLabelHeight}, Label::TextAlign::Leading)),
      sbxTimeDivisor(spinBox(client(), {432, 124, 89, kSpinHeight}, {1, 1000, 1, 1, 0, false})),
      gbReflection(client().add<GroupBox>(" Отражение и затухание ")),
      lbCoeffRefUp(label(gbReflection, "Сверху, % [-100..100] :", {10, 24, 145, kLabelHeight})),
      sbxCoeffRefUp(spinBox(gbReflection, {160, 24, 85, kSpinHeight}, {-100, 100, -100, 1, 0, false})),
      lbCoeffRefDown(label(gbReflection, "Снизу, % [-100..100] :", {10, 51, 145, kLabelHeight})),
      sbxCoeffRefDown(spinBox(gbReflection, {160, 51, 85, kSpinHeight}, {-100, 100, 100, 1, 0, false})),
      lbCoeffAtt(label(gbReflection, "Коэфф. поглощения, м‾¹ :", {10, 78, 145, kLabelHeight})),
      sbxCoeffAtt(spinBox(gbReflection, {160, 78, 85, kSpinHeight}, {0, 1, 0, 0.01, 2, false}))
{
    setCaption("Настройки");
    setStaysOnTop(true);
    // add<GroupBox> is given only the caption, so the group's bounds are set here. Its children
    // were already bound earlier, which needs gbReflection declared before them in TfmSettings.h.
    gbReflection.setBounds({260, 8, 265, 110});
    // Only these four labels get a focus control. The other labels do not move focus to their box.
    lbFreq.setFocusControl(&sbxFreq);
    lbSpeed.setFocusControl(&sbxSpeed);
    lbCoeffRefUp.setFocusControl(&sbxCoeffRefUp);
    lbCoeffRefDown.setFocusControl(&sbxCoeffRefDown);
    // The tab order departs from screen order: the bottom reflection box comes before the top one,
    // and the divisor comes last.
    setTabOrder({&sbxFreq, &sbxSpeed, &sbxAmp, &sbxLen, &sbxTimeStep, &sbxCoeffRefDown, &sbxCoeffRefUp, &sbxCoeffAtt,
                 &sbxTimeDivisor});
    // The flag already defaults to false. Calling ApplyParamsLock still sets every locked box's
    // enabled state explicitly at construction.
    paramsLocked = false;
    ApplyParamsLock();
}

// The time step and divisor boxes are never touched here, so they stay editable while a run holds
// the lock.
void TfmSettings::ApplyParamsLock()
{
    const bool enabled = !paramsLocked;
    sbxFreq.setEnabled(enabled);
    sbxSpeed.setEnabled(enabled);
    sbxAmp.setEnabled(enabled);
    sbxLen.setEnabled(enabled);
    gbReflection.setEnabled(enabled);
}

void TfmSettings::LockParams()
{
    paramsLocked = true;
    ApplyParamsLock();
}

void TfmSettings::UnlockParams()
{
    paramsLocked = false;
    ApplyParamsLock();
}

}  // namespace nodalis
