#pragma once

// A vector of three doubles for the field computation. Its lengths are
// rounded to single precision; it divides by a scalar.
struct FieldVector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    FieldVector() = default;
    FieldVector(double x, double y, double z) : x(x), y(y), z(z) {}

    float length() const;
    float squaredLength() const;

    void set(const double& newX, const double& newY, const double& newZ);
    // Each writes into this vector and returns it; the operands may be this vector.
    FieldVector& sum(const FieldVector& a, const FieldVector& b);
    FieldVector& difference(const FieldVector& a, const FieldVector& b);
    FieldVector& scaled(const FieldVector& v, const double& k);
    FieldVector& divided(const FieldVector& v, const double& k);
    FieldVector& cross(const FieldVector& a, const FieldVector& b);
};
