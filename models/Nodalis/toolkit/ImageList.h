#pragma once
// Pictures by index, for buttons bound to actions.

#include <vector>

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace nodalis {

class ImageList {
public:
    ImageList() = default;
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;
    ~ImageList();

    // Takes over the reference.
    void add(GdkPixbuf* picture);
    // Empty for an index out of range.
    GdkPixbuf* picture(int index) const;
    int count() const { return static_cast<int>(pictures_.size()); }

private:
    std::vector<GdkPixbuf*> pictures_;
};

}  // namespace nodalis
