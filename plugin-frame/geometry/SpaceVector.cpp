#include "SpaceVector.h"

#include <cmath>

SpaceVector::SpaceVector(double x, double y, double z) : x(x), y(y), z(z) {}

void SpaceVector::set(const double& newX, const double& newY, const double& newZ)
{
    // Copied first: the arguments may be this vector's own components.
    const double values[] = {newX, newY, newZ};
    x = values[0];
    y = values[1];
    z = values[2];
}

SpaceVector& SpaceVector::sum(const SpaceVector& a, const SpaceVector& b)
{
    set(a.x + b.x, a.y + b.y, a.z + b.z);
    return *this;
}

SpaceVector& SpaceVector::difference(const SpaceVector& a, const SpaceVector& b)
{
    set(a.x - b.x, a.y - b.y, a.z - b.z);
    return *this;
}

SpaceVector& SpaceVector::scaled(const SpaceVector& a, const double& s)
{
    set(a.x * s, a.y * s, a.z * s);
    return *this;
}

SpaceVector& SpaceVector::cross(const SpaceVector& a, const SpaceVector& b)
{
    // set() receives all three results before it writes, so a or b may be *this.
    set(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    return *this;
}

double SpaceVector::dot(const SpaceVector& o) const
{
    return x * o.x + y * o.y + z * o.z;
}

double SpaceVector::squaredLength() const
{
    return x * x + y * y + z * z;
}

double SpaceVector::length() const
{
    return std::sqrt(squaredLength());
}

bool SpaceVector::differs(const SpaceVector& o) const
{
    return !(x == o.x && y == o.y && z == o.z);
}
