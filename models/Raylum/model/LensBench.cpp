#include "LensBench.h"

#include <cmath>

namespace {

// Half the length of the normal and tangent marks.
constexpr float markHalfLength = 0.15f;

using SurfaceFunction = double (*)(double, double);

SurfaceFunction leftSlopeOf(int type)
{
    switch (type) {
        case Concave:
            return leftConcaveSlope;
        case Flat:
            return leftFlatSlope;
        default:
            return leftConvexSlope;
    }
}

SurfaceFunction rightSlopeOf(int type)
{
    switch (type) {
        case Concave:
            return rightConcaveSlope;
        case Flat:
            return rightFlatSlope;
        default:
            return rightConvexSlope;
    }
}

bool isFinite(const SpaceVector& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

SpaceVector divided(const SpaceVector& v, double d)
{
    return {v.x / d, v.y / d, v.z / d};
}

// The unit normal against the direction of travel and the unit tangent of a
// surface of slope s.
struct SurfaceFrame {
    explicit SurfaceFrame(double s)
    {
        const SpaceVector n(-1, s, 0);
        const SpaceVector t(s, 1, 0);
        normal = divided(n, n.length());
        tangent = divided(t, t.length());
    }
    SpaceVector normal;
    SpaceVector tangent;
};

void storeMarks(const SpaceVector& p, const SurfaceFrame& frame, SpaceVector& normalFrom, SpaceVector& normalTo,
                SpaceVector& tangentFrom, SpaceVector& tangentTo)
{
    const double h = markHalfLength;
    SpaceVector offset;
    offset.scaled(frame.normal, h);
    normalFrom.difference(p, offset);
    normalTo.sum(p, offset);
    offset.scaled(frame.tangent, h);
    tangentFrom.difference(p, offset);
    tangentTo.sum(p, offset);
}

// The parts of v along the tangent and along the normal.
struct Split {
    Split(const SpaceVector& v, const SurfaceFrame& frame)
    {
        tangential.scaled(frame.tangent, v.dot(frame.tangent));
        normal.scaled(frame.normal, v.dot(frame.normal));
    }
    SpaceVector tangential;
    SpaceVector normal;
};

// Vt + Vn (|Vt| / |Vn|) c: the refracted direction before its speed is set,
// c being the cotangent of the refraction angle.
SpaceVector refracted(const Split& split, double c)
{
    SpaceVector normalPart;
    normalPart.scaled(split.normal, split.tangential.length() / split.normal.length() * c);
    SpaceVector result;
    return result.sum(split.tangential, normalPart);
}

// Whether a point just across the height y = +-aperture lies on a rim of the
// lens, the edge there between the ends of its two faces.
template <double (*left)(double, double), double (*right)(double, double)>
bool onRim(double x, double y, double kLeft, double kRight)
{
    const double rim = y > 0 ? aperture : -aperture;
    return x > left(rim, kLeft) && x < right(rim, kRight);
}

}  // namespace

void LensBench::setUpBeam(float halfWidth)
{
    beam.clear();
    const double d = halfWidth;
    const int steps = static_cast<int>(6.0 * d);
    const int pairs = steps % 2 == 0 ? steps / 2 + 2 : (steps + 1) / 2 + 1;
    const SpaceVector direction(0.5, 0, 0);
    for (int i = 0; i < pairs; ++i) {
        const double y = (i + 1) * d / pairs;
        beam.emplace_back(SpaceVector(-0.9, y, 0), direction);
        beam.emplace_back(SpaceVector(-0.9, -y, 0), direction);
    }
}

void LensBench::clear()
{
    beam.clear();
}

void LensBench::traceRays(double dt)
{
    // One instance per pair of surface types, so that the substep loop
    // calls its surface functions inline.
    const int left = leftSurface == Concave || leftSurface == Flat ? leftSurface : Convex;
    const int right = rightSurface == Concave || rightSurface == Flat ? rightSurface : Convex;
    switch (left * 4 + right) {
        case Convex * 4 + Convex:
            traceAll<leftConvex, rightConvex>(dt);
            break;
        case Convex * 4 + Concave:
            traceAll<leftConvex, rightConcave>(dt);
            break;
        case Convex * 4 + Flat:
            traceAll<leftConvex, rightFlat>(dt);
            break;
        case Concave * 4 + Convex:
            traceAll<leftConcave, rightConvex>(dt);
            break;
        case Concave * 4 + Concave:
            traceAll<leftConcave, rightConcave>(dt);
            break;
        case Concave * 4 + Flat:
            traceAll<leftConcave, rightFlat>(dt);
            break;
        case Flat * 4 + Convex:
            traceAll<leftFlat, rightConvex>(dt);
            break;
        case Flat * 4 + Concave:
            traceAll<leftFlat, rightConcave>(dt);
            break;
        default:
            traceAll<leftFlat, rightFlat>(dt);
            break;
    }
}

template <double (*left)(double, double), double (*right)(double, double)>
void LensBench::traceAll(double dt)
{
    const double kLeft = settings.leftCurvature;
    const double kRight = settings.rightCurvature;
    for (Ray& ray : beam) {
        // The substep works on plain numbers; vectors are made only at a
        // crossing. The sides of the start point are those of the last
        // substep's end point.
        double px = ray.position.x, py = ray.position.y, pz = ray.position.z;
        bool leftOfLeftAtP = px < left(py, kLeft);
        bool leftOfRightAtP = px < right(py, kRight);
        bool withinApertureAtP = std::fabs(py) <= aperture;
        int i = 0;
        for (; i < substepsPerTick && !ray.tracedByMedium; ++i) {
            const SpaceVector& v = ray.direction;
            const double qx = px + v.x * dt;
            const double qy = py + v.y * dt;
            const double qz = pz + v.z * dt;
            const bool leftOfLeft = qx < left(qy, kLeft);
            const bool leftOfRight = qx < right(qy, kRight);
            // The faces end at the aperture; beyond it the ray is in air.
            const bool withinAperture = std::fabs(qy) <= aperture;
            const bool crossesLeft = withinAperture && leftOfLeft != leftOfLeftAtP;
            const bool crossesRight = withinAperture && leftOfRight != leftOfRightAtP;
            if (crossesLeft || crossesRight || withinAperture != withinApertureAtP) {
                if ((crossesLeft && !leftOfLeftAtP) || (crossesRight && !leftOfRightAtP) ||
                    (withinAperture != withinApertureAtP && onRim<left, right>(qx, qy, kLeft, kRight))) {
                    // A face met from its right, or the rim: this substep is
                    // traced again below.
                    ray.tracedByMedium = true;
                    break;
                }
                if (crossesLeft || crossesRight) {
                    const SpaceVector p(px, py, pz);
                    const SpaceVector q(qx, qy, qz);
                    if (crossesLeft)
                        enter(ray, p, q);
                    if (crossesRight)
                        leave(ray, p, q);
                    if (ray.tracedByMedium)
                        continue;  // mirrored back into the glass: it stays at P
                }
            }
            px = qx;
            py = qy;
            pz = qz;
            leftOfLeftAtP = leftOfLeft;
            leftOfRightAtP = leftOfRight;
            withinApertureAtP = withinAperture;
        }
        // Off the ordinary path (after a total reflection, at a face met from
        // its right or at the rim): a face is met from either side, the
        // surfaces only within the aperture, the rims between them.
        double leftAtP = left(py, kLeft);
        double rightAtP = right(py, kRight);
        const SurfaceFunction leftSlope = leftSlopeOf(leftSurface);
        const SurfaceFunction rightSlope = rightSlopeOf(rightSurface);
        for (; i < substepsPerTick; ++i) {
            const SpaceVector& v = ray.direction;
            const double qx = px + v.x * dt;
            const double qy = py + v.y * dt;
            const double qz = pz + v.z * dt;
            const double leftAtQ = left(qy, kLeft);
            const double rightAtQ = right(qy, kRight);
            const bool withinAperture = std::fabs(qy) <= aperture;
            const SpaceVector p(px, py, pz);
            bool mirrored = false;
            if (withinAperture && (px > leftAtP) != (qx > leftAtQ))
                mirrored = meetFace(ray, p, SurfaceFrame(leftSlope(qy, kLeft)).normal);
            else if (withinAperture && (px > rightAtP) != (qx > rightAtQ))
                mirrored = meetFace(ray, p, SurfaceFrame(rightSlope(qy, kRight)).normal);
            else if ((std::fabs(py) <= aperture) != withinAperture && onRim<left, right>(qx, qy, kLeft, kRight))
                mirrored = meetFace(ray, p, SpaceVector(0, 1, 0));
            if (mirrored)
                continue;  // it stays at P, on the side it came from
            px = qx;
            py = qy;
            pz = qz;
            leftAtP = leftAtQ;
            rightAtP = rightAtQ;
        }
        ray.position = SpaceVector(px, py, pz);
        ray.path.push_back(ray.position);
    }
}

void LensBench::enter(Ray& ray, const SpaceVector& p, const SpaceVector& q) const
{
    ray.inGlass = true;
    const double n = settings.refractiveIndex;
    const SpaceVector v = ray.direction;
    if (leftSurface == Flat) {
        ray.direction = divided(v, n);
        return;
    }
    const SurfaceFrame frame(leftSlopeOf(leftSurface)(q.y, settings.leftCurvature));
    storeMarks(p, frame, ray.leftNormalFrom, ray.leftNormalTo, ray.leftTangentFrom, ray.leftTangentTo);

    const Split split(v, frame);
    const double speed = v.length();
    const double a = n * speed / split.tangential.length();
    // a >= n >= 1 but for rounding at grazing incidence.
    const double c = std::sqrt(std::fmax(a * a - 1, 0.0));
    const SpaceVector bent = refracted(split, c);
    SpaceVector direction;
    direction.scaled(bent, speed / (bent.length() * n));
    // Along the normal (no tangential part) the ray keeps its direction and
    // only slows down.
    ray.direction = isFinite(direction) ? direction : divided(v, n);
}

void LensBench::leave(Ray& ray, const SpaceVector& p, const SpaceVector& q) const
{
    const double n = settings.refractiveIndex;
    const SpaceVector v = ray.direction;
    SpaceVector direction;
    if (leftSurface == Flat && rightSurface == Flat) {
        direction.scaled(v, n);
    } else {
        const SurfaceFrame frame(rightSlopeOf(rightSurface)(q.y, settings.rightCurvature));
        storeMarks(p, frame, ray.rightNormalFrom, ray.rightNormalTo, ray.rightTangentFrom, ray.rightTangentTo);

        const Split split(v, frame);
        const double speed = v.length();
        const double a = speed / (n * split.tangential.length());
        const double cSquared = a * a - 1;
        if (cSquared < 0) {
            // Total internal reflection: mirrored at the surface, at the
            // speed in glass; the ray goes on inside.
            SpaceVector mirrored;
            mirrored.scaled(frame.normal, 2 * v.dot(frame.normal));
            ray.direction.difference(v, mirrored);
            ray.tracedByMedium = true;
            return;
        }
        const SpaceVector bent = refracted(split, std::sqrt(cSquared));
        direction.scaled(bent, speed * n / bent.length());
        if (!isFinite(direction))
            direction.scaled(v, n);
    }
    ray.direction = direction;
    ray.inGlass = false;
    ray.reverseFrom = p;
    SpaceVector back;
    back.scaled(direction, -100.0);
    ray.reverseTo.sum(p, back);
}

bool LensBench::meetFace(Ray& ray, const SpaceVector& p, SpaceVector normal) const
{
    // Snell's law in vector form, with the unit normal turned against the
    // travel; beyond the critical angle the ray is mirrored.
    const double speed = ray.direction.length();
    const SpaceVector unit = divided(ray.direction, speed);
    double cosine = -unit.dot(normal);
    if (cosine < 0) {
        normal.scaled(normal, -1.0);
        cosine = -cosine;
    }
    const double n = settings.refractiveIndex;
    const double ratio = ray.inGlass ? n : 1.0 / n;
    const double squaredCosine = 1 - ratio * ratio * (1 - cosine * cosine);
    SpaceVector along;
    if (squaredCosine < 0) {
        along.scaled(normal, 2 * cosine * speed);
        ray.direction.sum(ray.direction, along);
        return true;
    }
    along.scaled(normal, ratio * cosine - std::sqrt(squaredCosine));
    SpaceVector bent;
    bent.scaled(unit, ratio);
    bent.sum(bent, along);
    ray.direction.scaled(bent, speed * ratio);
    ray.inGlass = !ray.inGlass;
    if (!ray.inGlass) {
        ray.reverseFrom = p;
        SpaceVector back;
        back.scaled(ray.direction, -100.0);
        ray.reverseTo.sum(p, back);
    }
    return false;
}
