#pragma once
// The glyphs of the form's buttons: four states side by side (up, disabled,
// pressed, hot), each kGlyphSize square.

#include <cairomm/surface.h>

inline constexpr int kGlyphSize = 24;

enum class GlyphKind { Start, Back, Exit };

Cairo::RefPtr<Cairo::ImageSurface> DrawGlyphStates(GlyphKind kind);
