#pragma once
// A vector of three doubles for the models' geometry. The operations that
// produce a vector write into the vector they are called on and return it;
// the operands may be that same vector.

class SpaceVector {
public:
    SpaceVector() = default;
    SpaceVector(double x, double y, double z);

    void set(const double& x, const double& y, const double& z);
    SpaceVector& sum(const SpaceVector& a, const SpaceVector& b);
    SpaceVector& difference(const SpaceVector& a, const SpaceVector& b);
    SpaceVector& scaled(const SpaceVector& a, const double& s);
    SpaceVector& cross(const SpaceVector& a, const SpaceVector& b);

    double dot(const SpaceVector& o) const;
    double squaredLength() const;
    double length() const;
    // True when any component differs; a NaN component always differs.
    bool differs(const SpaceVector& o) const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
