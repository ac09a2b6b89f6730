#include "PointField.h"

#include "CoilWinding.h"

const FieldVector& PointField::at(const CoilWinding& coil, float r, float z)
{
    // Bitwise equality: a NaN coordinate never matches, and is summed again.
    if (!known || coil.radius() != radius || coil.length() != length || coil.density() != density || r != pointR ||
        z != pointZ) {
        field = coil.fieldAt(FieldVector(0.0, r, z));
        known = true;
        radius = coil.radius();
        length = coil.length();
        density = coil.density();
        pointR = r;
        pointZ = z;
    }
    return field;
}
