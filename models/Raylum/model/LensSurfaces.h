#pragma once
// The two surfaces of the lens as curves x = f(y) on the bench, with their
// slopes f'(y). k is the side's curvature; a surface x = k y^2 has the
// radius 1/(2k) at its vertex. A convex pair meets at y = +-1 on the lens
// plane; a concave pair is 0.08 thick on the axis.

enum SurfaceType { Convex = 1, Concave = 2, Flat = 3 };

// The lens's surfaces end at y = +-aperture, where a concave or flat lens
// has its rim.
constexpr double aperture = 1.0;

// Half the axial thickness of a concave side.
constexpr double concaveVertex = 0.04;

inline double leftConvex(double y, double k)
{
    return k * y * y - k;
}
inline double leftConcave(double y, double k)
{
    return -concaveVertex - k * y * y;
}
inline double leftFlat(double, double k)
{
    return -k;
}
inline double rightConvex(double y, double k)
{
    return k - k * y * y;
}
inline double rightConcave(double y, double k)
{
    return k * y * y + concaveVertex;
}
inline double rightFlat(double, double k)
{
    return k;
}

inline double leftConvexSlope(double y, double k)
{
    return 2 * k * y;
}
inline double leftConcaveSlope(double y, double k)
{
    return -2 * k * y;
}
inline double leftFlatSlope(double, double)
{
    return 0;
}
inline double rightConvexSlope(double y, double k)
{
    return -2 * k * y;
}
inline double rightConcaveSlope(double y, double k)
{
    return 2 * k * y;
}
inline double rightFlatSlope(double, double)
{
    return 0;
}

// Half the lens's thickness on the axis for a side of the given type, in
// bench units.
inline float halfThickness(int type, float curvature)
{
    return type == Concave ? static_cast<float>(concaveVertex) : curvature;
}
