#include "TextResources.h"

#include <pango/pango.h>

namespace nodalis {

std::map<std::string, PangoFontDescription*>& TextResources::cache() {
    static std::map<std::string, PangoFontDescription*> fonts;
    return fonts;
}

const PangoFontDescription* TextResources::sansSerif(double points) {
    const std::string key = "Sans " + std::to_string(points);
    auto& fonts = cache();
    auto found = fonts.find(key);
    if (found != fonts.end()) return found->second;
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, "Sans");
    pango_font_description_set_size(font, static_cast<gint>(points * PANGO_SCALE));
    fonts.emplace(key, font);
    return font;
}

void TextResources::release() {
    for (auto& entry : cache()) pango_font_description_free(entry.second);
    cache().clear();
}

bool TextResources::empty() { return cache().empty(); }

}  // namespace nodalis
