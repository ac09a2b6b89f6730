#pragma once
// The eight 24 x 24 pictures of the main form's tool bar, drawn in code, in
// the order of the actions' image indices: start, stop, pause, step
// forward, step back, export picture, export text, properties.

#include "toolkit/ImageList.h"

namespace nodalis {

class ToolBarImages {
public:
    static constexpr int kSize = 24;
    static void fill(ImageList& images);
};

}  // namespace nodalis
