#pragma once
// The parameter window of the standing waves model: one spin box per
// parameter; the parameters of the string and the source are locked while
// a run is going.

#include "toolkit/Form.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Label.h"
#include "toolkit/SpinBox.h"

namespace nodalis {

class TfmSettings : public Form {
public:
    TfmSettings();

    virtual void ApplyParamsLock();
    virtual void LockParams();
    virtual void UnlockParams();

    bool paramsLocked = false;

    Label& lbFreq;
    SpinBox& sbxFreq;
    Label& lbSpeed;
    SpinBox& sbxSpeed;
    Label& lbAmp;
    SpinBox& sbxAmp;
    Label& lbLen;
    SpinBox& sbxLen;
    Label& lbTimeStep;
    SpinBox& sbxTimeStep;
    Label& lbTimeDivisor;
    SpinBox& sbxTimeDivisor;
    GroupBox& gbReflection;
    Label& lbCoeffRefUp;
    SpinBox& sbxCoeffRefUp;
    Label& lbCoeffRefDown;
    SpinBox& sbxCoeffRefDown;
    Label& lbCoeffAtt;
    SpinBox& sbxCoeffAtt;
};

}  // namespace nodalis
