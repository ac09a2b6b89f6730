/*
 * Holds GdkPixbuf references taken over by add, unrefs each one on destruction, and returns null
 * for any index outside the list.
 */
#include "ImageList.h"

namespace nodalis {

ImageList::~ImageList()
{
    for (GdkPixbuf* picture : pictures_)
        g_object_unref(picture);
}

void ImageList::add(GdkPixbuf* picture)
{
    pictures_.push_back(picture);
}

GdkPixbuf* ImageList::picture(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return pictures_[static_cast<std::size_t>(index)];
}

}  // namespace nodalis
