#pragma once
// The font descriptions that texts and chart labels are drawn with, made on
// first use and kept until release() (when the graphics runtime is stopped).

#include <map>
#include <string>

typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _PangoAttrList PangoAttrList;

namespace nodalis {

class TextResources {
public:
    // The generic sans-serif family at the given size in points.
    static const PangoFontDescription* sansSerif(double points);
    // Text attributes that set the sans-serif family at the controls' size;
    // the caller owns them.
    static PangoAttrList* controlText();
    static void release();
    static bool empty();

private:
    static std::map<std::string, PangoFontDescription*>& cache();
};

}  // namespace nodalis
