#pragma once
// A text centred in its bounds.

#include "Shape.h"

#include <string>

namespace nodalis {

class Text : public Shape {
public:
    explicit Text(Panel& parent) : Shape(parent) {}

    const std::string& text() const { return text_; }
    void setText(const std::string& text);

    void draw(cairo_t* cr) const override;

private:
    std::string text_;
};

}  // namespace nodalis
