#pragma once
// The current main form and parameter window of the plug-in, exported as
// data under the names _fmMain and _fmSettings.

#define NODALIS_EXPORT __attribute__((visibility("default")))

namespace nodalis {
class TfmMain;
class TfmSettings;
}  // namespace nodalis

extern "C" {
extern NODALIS_EXPORT nodalis::TfmMain* _fmMain;
extern NODALIS_EXPORT nodalis::TfmSettings* _fmSettings;
}

namespace nodalis {
inline TfmMain*& fmMain = _fmMain;
inline TfmSettings*& fmSettings = _fmSettings;
}  // namespace nodalis
