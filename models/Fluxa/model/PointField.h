#pragma once

#include "FieldVector.h"

class CoilWinding;

// The coil's field at one point of the cut plane (height z on the axis,
// distance r from it), summed again only when the coil or the point changes.
class PointField {
public:
    // The field in the model's raw units, as CoilWinding::fieldAt gives it.
    const FieldVector& at(const CoilWinding& coil, float r, float z);

private:
    bool known = false;
    float radius = 0.0f;
    float length = 0.0f;
    float density = 0.0f;
    float pointR = 0.0f;
    float pointZ = 0.0f;
    FieldVector field;
};
