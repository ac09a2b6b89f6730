/*
 * Implements FieldVector arithmetic in double precision; length and squaredLength round only their
 * result to float.
 */
#include "FieldVector.h"

#include <cmath>

float FieldVector::length() const
{
    return static_cast<float>(std::sqrt(x * x + y * y + z * z));
}

float FieldVector::squaredLength() const
{
    return static_cast<float>(x * x + y * y + z * z);
}

void FieldVector::set(const double& newX, const double& newY, const double& newZ)
{
    x = newX;
    y = newY;
    z = newZ;
}

// The arguments are all computed before set writes, so a or b may be this vector.
FieldVector& FieldVector::sum(const FieldVector& a, const FieldVector& b)
{
    set(a.x + b.x, a.y + b.y, a.z + b.z);
    return *this;
}

FieldVector& FieldVector::difference(const FieldVector& a, const FieldVector& b)
{
    set(a.x - b.x, a.y - b.y, a.z - b.z);
    return *this;
}

FieldVector& FieldVector::scaled(const FieldVector& v, const double& k)
{
    set(v.x * k, v.y * k, v.z * k);
    return *this;
}

FieldVector& FieldVector::divided(const FieldVector& v, const double& k)
{
    set(v.x / k, v.y / k, v.z / k);
    return *this;
}

FieldVector& FieldVector::cross(const FieldVector& a, const FieldVector& b)
{
    // The components go to locals before set, so a or b may be this vector.
    const double cx = a.y * b.z - a.z * b.y;
    const double cy = a.z * b.x - a.x * b.z;
    const double cz = a.x * b.y - a.y * b.x;
    set(cx, cy, cz);
    return *this;
}
