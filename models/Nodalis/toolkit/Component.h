#pragma once
// Base of every form component: the free tags that handlers use to link
// components to each other.

namespace nodalis {

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    int tag = 0;
    float tagFloat = 0.0f;
    Component* tagObject = nullptr;
};

}  // namespace nodalis
