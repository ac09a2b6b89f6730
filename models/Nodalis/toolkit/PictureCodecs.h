#pragma once
// The picture formats that bitmaps can be saved in (gdk-pixbuf's writers),
// chosen by the file name's extension.

#include "Bitmap.h"

#include <string>

namespace nodalis {

class PictureCodecs {
public:
    // "PNG (*.png)|*.png|JPEG (*.jpeg;*.jpe;*.jpg)|..." for every writer.
    static std::string filterString();
    // The writer for the file name's extension (any case), or "".
    static std::string codecFor(const std::string& fileName);
    // Writes the bitmap with the writer's default settings, replacing an
    // old file only once all of it is written; raises on a failure with the
    // writer's message.
    static void save(const Bitmap& bitmap, const std::string& fileName, const std::string& codec);
};

}  // namespace nodalis
