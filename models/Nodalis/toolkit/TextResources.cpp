/*
 * Keeps one font description per point size in a process-wide map. Each is made on first request
 * and all are freed together by release, after which pointers handed out earlier are no longer
 * valid.
 */
#include "TextResources.h"

#include <pango/pango.h>

namespace nodalis {

std::map<std::string, PangoFontDescription*>& TextResources::cache()
{
    static std::map<std::string, PangoFontDescription*> fonts;
    return fonts;
}

const PangoFontDescription* TextResources::sansSerif(double points)
{
    // The key spells out the size, so 9 gives "Sans 9.000000" and each distinct double gets its
    // own entry.
    const std::string key = "Sans " + std::to_string(points);
    auto& fonts = cache();
    auto found = fonts.find(key);
    if (found != fonts.end())
        return found->second;
    PangoFontDescription* font = pango_font_description_new();
    // Metrics close to the ones the forms were laid out for, where installed.
    pango_font_description_set_family(font, "Liberation Sans,Arimo,DejaVu Sans,Sans");
    // Pango sizes are in 1/PANGO_SCALE points, and the product is truncated to an integer.
    pango_font_description_set_size(font, static_cast<gint>(points * PANGO_SCALE));
    fonts.emplace(key, font);
    return font;
}

PangoAttrList* TextResources::controlText()
{
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_font_desc_new(sansSerif(9)));
    return attributes;
}

void TextResources::release()
{
    for (auto& entry : cache())
        pango_font_description_free(entry.second);
    cache().clear();
}

bool TextResources::empty()
{
    return cache().empty();
}

}  // namespace nodalis
