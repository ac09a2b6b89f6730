// The bench against geometric optics: thick-lens focal distances of a thin
// beam, a slab, an index of 1, exact traces of rays reflected inside the lens
// or reaching its rim, and the degenerate cases that must end with finite
// values.
#include "LensBench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double dt = 5e-7;
constexpr double infinity = std::numeric_limits<double>::infinity();

struct Lens {
    int left;
    int right;
    float kLeft;
    float kRight;
    float n;
};

class Bench {
public:
    explicit Bench(const Lens& lens, float halfWidth = 0.005f)
    {
        parameters.leftCurvature = lens.kLeft;
        parameters.rightCurvature = lens.kRight;
        parameters.refractiveIndex = lens.n;
        bench.leftSurface = lens.left;
        bench.rightSurface = lens.right;
        bench.setUpBeam(halfWidth);
    }

    // Traces until every ray (or the first alone) is right of x or has
    // turned back, at most the given number of ticks.
    void traceBeyond(double x, int maxTicks = 400, bool firstOnly = false)
    {
        for (int tick = 0; tick < maxTicks; ++tick) {
            bool beyond = true;
            for (const Ray& ray : bench.rays()) {
                beyond = beyond && (ray.position.x > x || ray.direction.x < 0);
                if (firstOnly)
                    break;
            }
            if (beyond)
                return;
            bench.traceRays(dt);
        }
        FAIL() << "rays not beyond x = " << x;
    }

    LensParameters parameters;
    LensBench bench{parameters};
};

// Where a ray's line through position and direction crosses the axis.
double axisCrossing(const SpaceVector& position, const SpaceVector& direction)
{
    return position.x - position.y * direction.x / direction.y;
}

double leftRadius(const Lens& lens)
{
    const double r = 1 / (2.0 * lens.kLeft);
    return lens.left == Convex ? r : lens.left == Concave ? -r : infinity;
}

double rightRadius(const Lens& lens)
{
    const double r = 1 / (2.0 * lens.kRight);
    return lens.right == Convex ? -r : lens.right == Concave ? r : infinity;
}

double leftVertex(const Lens& lens)
{
    return lens.left == Concave ? -0.04 : -lens.kLeft;
}

double rightVertex(const Lens& lens)
{
    return lens.right == Concave ? 0.04 : lens.kRight;
}

// Paraxial back focal point of the thick lens: the back vertex plus the back
// focal distance (1 - t P1 / n) / P.
double backFocus(const Lens& lens)
{
    const double n = lens.n;
    const double t = rightVertex(lens) - leftVertex(lens);
    const double p1 = (n - 1) / leftRadius(lens);
    const double p2 = (1 - n) / rightRadius(lens);
    const double power = p1 + p2 - t / n * p1 * p2;
    return rightVertex(lens) + (1 - t * p1 / n) / power;
}

bool isFinite(const SpaceVector& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool isZero(const SpaceVector& v)
{
    return v.x == 0 && v.y == 0 && v.z == 0;
}

void expectFinite(const Ray& ray)
{
    for (const SpaceVector* v : {&ray.position, &ray.direction, &ray.leftNormalFrom, &ray.leftNormalTo,
                                 &ray.leftTangentFrom, &ray.leftTangentTo, &ray.rightNormalFrom, &ray.rightNormalTo,
                                 &ray.rightTangentFrom, &ray.rightTangentTo, &ray.reverseFrom, &ray.reverseTo})
        EXPECT_TRUE(isFinite(*v));
    for (const SpaceVector& point : ray.path)
        EXPECT_TRUE(isFinite(point));
}

const Lens initialLens{Convex, Convex, 0.18f, 0.18f, 1.521f};

}  // namespace

TEST(LensBench, BeamSetUpHoldsPairsInnermostFirstUpperFirst)
{
    const struct {
        float halfWidth;
        std::vector<double> heights;
    } cases[] = {
        {0.5f, {1.0 / 6, 1.0 / 3, 0.5}},
        {0.8f, {0.2, 0.4, 0.6, 0.8}},
        {0.005f, {0.0025, 0.005}},
        {0.3f, {0.15, 0.3}},
    };
    for (const auto& c : cases) {
        Bench bench(initialLens, c.halfWidth);
        const auto& rays = bench.bench.rays();
        ASSERT_EQ(rays.size(), 2 * c.heights.size()) << c.halfWidth;
        for (std::size_t i = 0; i < c.heights.size(); ++i) {
            EXPECT_NEAR(rays[2 * i].position.y, c.heights[i], 1e-7);
            EXPECT_NEAR(rays[2 * i + 1].position.y, -c.heights[i], 1e-7);
        }
        for (const Ray& ray : rays) {
            EXPECT_EQ(ray.position.x, -0.9);
            EXPECT_EQ(ray.direction.x, 0.5);
            EXPECT_EQ(ray.direction.y, 0);
            EXPECT_TRUE(ray.path.empty());
        }
    }
}

TEST(LensBench, ThinBeamBehindAConvexLensMeetsAtTheThickLensBackFocus)
{
    const Lens lenses[] = {
        initialLens,
        {Convex, Flat, 0.18f, 0.18f, 1.521f},
        {Flat, Convex, 0.18f, 0.18f, 1.521f},
        {Convex, Convex, 0.3f, 0.1f, 1.8f},
        {Convex, Concave, 0.4f, 0.1f, 1.6f},
    };
    for (const Lens& lens : lenses) {
        Bench bench(lens);
        bench.traceBeyond(rightVertex(lens) + 0.1);
        const double focus = backFocus(lens);
        for (const Ray& ray : bench.bench.rays())
            EXPECT_NEAR(axisCrossing(ray.position, ray.direction), focus, 2e-3 * std::fabs(focus))
                << lens.left << lens.right << " k " << lens.kLeft << " " << lens.kRight << " n " << lens.n;
    }
}

TEST(LensBench, ReverseRaysOfAConcaveLensMeetAtItsVirtualFocus)
{
    const Lens lenses[] = {
        {Concave, Concave, 0.18f, 0.18f, 1.521f},
        {Concave, Flat, 0.3f, 0.2f, 1.7f},
    };
    for (const Lens& lens : lenses) {
        Bench bench(lens);
        bench.traceBeyond(rightVertex(lens) + 0.1);
        const double focus = backFocus(lens);
        ASSERT_LT(focus, leftVertex(lens));
        for (const Ray& ray : bench.bench.rays()) {
            const SpaceVector along = SpaceVector().difference(ray.reverseTo, ray.reverseFrom);
            EXPECT_NEAR(axisCrossing(ray.reverseFrom, along), focus, 2e-3 * std::fabs(focus));
            EXPECT_NEAR(along.length(), 50, 1e-9);
            EXPECT_LT(ray.reverseTo.x, ray.reverseFrom.x);
        }
    }
}

TEST(LensBench, InitialLensRefractsEachRayTwiceAndFocusesOuterRaysFirst)
{
    Bench bench(initialLens, 0.5f);
    bench.traceBeyond(1.0);
    const auto& rays = bench.bench.rays();
    ASSERT_EQ(rays.size(), 6u);
    const SpaceVector before = rays[0].direction;
    bench.bench.traceRays(dt);
    EXPECT_FALSE(rays[0].direction.differs(before)) << "the ray bends after the lens";
    double lastCrossing = -infinity;
    for (std::size_t i = rays.size(); i-- > 0;) {
        const Ray& ray = rays[i];
        EXPECT_FALSE(isZero(ray.leftNormalFrom));
        EXPECT_FALSE(isZero(ray.rightNormalFrom));
        EXPECT_NEAR(ray.direction.length(), 0.5, 1e-12);
        const double crossing = axisCrossing(ray.position, ray.direction);
        EXPECT_GT(crossing, 2.6);
        EXPECT_LT(crossing, 2.8);
        if (i % 2 == 1) {
            EXPECT_GT(crossing, lastCrossing) << "outer rays meet the axis first";
            lastCrossing = crossing;
        }
        // Each mark is 0.3 long and centred beside its surface.
        const SpaceVector normal = SpaceVector().difference(ray.leftNormalTo, ray.leftNormalFrom);
        EXPECT_NEAR(normal.length(), 0.3, 1e-6);
    }
}

TEST(LensBench, FlatSlabShiftsNoRayAndStoresNoMarks)
{
    const float n = 1.5f;
    const double k = 0.2f;
    Bench bench({Flat, Flat, 0.2f, 0.2f, n}, 0.5f);
    bool sawGlassSpeed = false;
    for (int tick = 0; tick < 200; ++tick) {
        bench.bench.traceRays(dt);
        for (const Ray& ray : bench.bench.rays()) {
            const double speed = ray.direction.length();
            const bool inside = ray.position.x >= -k && ray.position.x < k;
            EXPECT_NEAR(speed, inside ? 0.5 / n : 0.5, 1e-12);
            sawGlassSpeed = sawGlassSpeed || inside;
        }
    }
    EXPECT_TRUE(sawGlassSpeed);
    const double heights[] = {1.0 / 6, -1.0 / 6, 1.0 / 3, -1.0 / 3, 0.5, -0.5};
    for (std::size_t i = 0; i < 6; ++i) {
        const Ray& ray = bench.bench.rays()[i];
        EXPECT_GT(ray.position.x, k);
        EXPECT_NEAR(ray.position.y, heights[i], 1e-7);
        EXPECT_EQ(ray.direction.y, 0);
        EXPECT_TRUE(isZero(ray.leftNormalFrom) && isZero(ray.rightTangentTo));
        EXPECT_EQ(ray.reverseTo.y, ray.reverseFrom.y);
    }
}

TEST(LensBench, IndexOneLetsEveryRayPassUndeviated)
{
    const Lens lenses[] = {
        {Convex, Convex, 0.3f, 0.3f, 1.0f},
        {Concave, Convex, 0.3f, 0.1f, 1.0f},
        // Head-on at the flat side: no tangential part to refract.
        {Convex, Flat, 0.3f, 0.3f, 1.0f},
    };
    for (const Lens& lens : lenses) {
        Bench bench(lens, 0.5f);
        std::vector<double> heights;
        for (const Ray& ray : bench.bench.rays())
            heights.push_back(ray.position.y);
        bench.traceBeyond(1.0);
        for (std::size_t i = 0; i < heights.size(); ++i) {
            const Ray& ray = bench.bench.rays()[i];
            expectFinite(ray);
            EXPECT_NEAR(ray.direction.x, 0.5, 1e-9);
            EXPECT_NEAR(ray.direction.y, 0, 1e-9);
            EXPECT_NEAR(ray.position.y, heights[i], 1e-6);
        }
    }
}

// A face of the lens as the curve x = c k y^2 + vertex, |y| <= 1.
struct Face {
    double c, k, vertex;
    double at(double y) const { return c * k * y * y + vertex; }
    double slope(double y) const { return 2 * c * k * y; }
};

// c of a face of the given type, from its value for a convex face.
double curveFactor(int type, double convex)
{
    return type == Convex ? convex : type == Concave ? -convex : 0.0;
}

Face leftFace(const Lens& lens)
{
    return {curveFactor(lens.left, 1.0), lens.kLeft, leftVertex(lens)};
}

Face rightFace(const Lens& lens)
{
    return {curveFactor(lens.right, -1.0), lens.kRight, rightVertex(lens)};
}

// The roots t of a2 t^2 + a1 t + a0, without cancellation.
std::vector<double> roots(double a2, double a1, double a0)
{
    if (a2 == 0)
        return {-a0 / a1};
    const double discriminant = a1 * a1 - 4 * a2 * a0;
    if (discriminant < 0)
        return {};
    const double q = -0.5 * (a1 + std::copysign(std::sqrt(discriminant), a1));
    return {q / a2, a0 / q};
}

// An exact trace of a ray through the lens bounded by its two faces within
// |y| <= 1 and, where the faces end apart, by its rims y = +-1 between them:
// straight lines from face to face, Snell's law or total reflection at each.
struct ExactRay {
    double x, y, dx, dy;  // a point and the unit direction
    bool inGlass = false;
    int reflections = 0;
    int rimMeetings = 0;
};

ExactRay exactTrace(double height, const Lens& lens)
{
    const Face faces[] = {leftFace(lens), rightFace(lens)};
    ExactRay ray{-0.9, height, 1.0, 0.0};
    for (int event = 0; event < 20; ++event) {
        // The nearest meeting ahead and the normal there.
        double nearest = infinity, nx = 0, ny = 0;
        bool atRim = false;
        for (const Face& face : faces) {
            const double a2 = face.c * face.k * ray.dy * ray.dy;
            const double a1 = 2 * face.c * face.k * ray.y * ray.dy - ray.dx;
            const double a0 = face.at(ray.y) - ray.x;
            for (double t : roots(a2, a1, a0)) {
                const double y = ray.y + t * ray.dy;
                if (t > 1e-9 && t < nearest && std::fabs(y) <= 1.0) {
                    nearest = t;
                    const double length = std::hypot(1.0, face.slope(y));
                    nx = -1 / length;
                    ny = face.slope(y) / length;
                    atRim = false;
                }
            }
        }
        for (const double rim : {1.0, -1.0}) {
            if (ray.dy == 0)
                break;
            const double t = (rim - ray.y) / ray.dy;
            const double x = ray.x + t * ray.dx;
            if (t > 1e-9 && t < nearest && x > faces[0].at(rim) && x < faces[1].at(rim)) {
                nearest = t;
                nx = 0;
                ny = 1;
                atRim = true;
            }
        }
        if (nearest == infinity)
            return ray;
        ray.x += nearest * ray.dx;
        ray.y += nearest * ray.dy;
        ray.rimMeetings += atRim;
        // The unit normal against the travel.
        double cosine = -(ray.dx * nx + ray.dy * ny);
        if (cosine < 0) {
            nx = -nx;
            ny = -ny;
            cosine = -cosine;
        }
        const double ratio = ray.inGlass ? lens.n : 1 / lens.n;
        const double root = 1 - ratio * ratio * (1 - cosine * cosine);
        if (root < 0) {
            ray.dx += 2 * cosine * nx;
            ray.dy += 2 * cosine * ny;
            ++ray.reflections;
        } else {
            const double along = ratio * cosine - std::sqrt(root);
            ray.dx = ratio * ray.dx + along * nx;
            ray.dy = ratio * ray.dy + along * ny;
            ray.inGlass = !ray.inGlass;
        }
    }
    ADD_FAILURE() << "no end to the exact trace";
    return ray;
}

// Traces the beam until every ray is 3 from the lens and checks that each
// has left it as its exact trace does: at the speed in air, on the outgoing
// line, its reverse ray starting where it left the glass. Returns the exact
// traces, in the order of the beam.
std::vector<ExactRay> expectTheExactTrace(const Lens& lens, float halfWidth)
{
    Bench bench(lens, halfWidth);
    for (int tick = 0; tick < 3000; ++tick) {
        bool allOut = true;
        for (const Ray& ray : bench.bench.rays())
            allOut = allOut && ray.position.length() > 3.0;
        if (allOut)
            break;
        bench.bench.traceRays(dt);
    }
    const auto& rays = bench.bench.rays();
    const std::size_t pairs = rays.size() / 2;
    std::vector<ExactRay> traces;
    for (std::size_t i = 0; i < rays.size(); ++i) {
        const Ray& ray = rays[i];
        const double height = (i % 2 ? -1.0 : 1.0) * static_cast<double>(i / 2 + 1) * halfWidth / pairs;
        const ExactRay exact = exactTrace(height, lens);
        traces.push_back(exact);
        SCOPED_TRACE(::testing::Message() << lens.left << lens.right << " k " << lens.kLeft << " " << lens.kRight
                                          << " n " << lens.n << " ray at " << height);
        expectFinite(ray);
        EXPECT_FALSE(exact.inGlass);
        EXPECT_GT(ray.position.length(), 3.0);
        EXPECT_NEAR(ray.direction.length(), 0.5, 1e-9) << "at the speed in air";
        EXPECT_NEAR(ray.direction.x / 0.5, exact.dx, 1e-4);
        EXPECT_NEAR(ray.direction.y / 0.5, exact.dy, 1e-4);
        const double offside = (ray.position.x - exact.x) * exact.dy - (ray.position.y - exact.y) * exact.dx;
        EXPECT_NEAR(offside, 0.0, 1e-4) << "off the outgoing line";
        EXPECT_NEAR(std::hypot(ray.reverseFrom.x - exact.x, ray.reverseFrom.y - exact.y), 0.0, 1e-4);
    }
    return traces;
}

TEST(LensBench, TotallyReflectedRaysFollowTheExactTraceOutOfTheLens)
{
    // The rays at +-0.6 are totally reflected at the rear surface, those at
    // +-0.8 twice; inside the glass they go on to the front surface and leave
    // it by Snell's law, at the speed in air, and meet nothing more.
    const std::vector<ExactRay> traces = expectTheExactTrace({Convex, Convex, 0.5f, 0.5f, 2.0f}, 0.8f);
    ASSERT_EQ(traces.size(), 8u);
    for (std::size_t i = 0; i < traces.size(); ++i)
        EXPECT_EQ(traces[i].reflections, i >= 6 ? 2 : i >= 4 ? 1 : 0) << i;
}

TEST(LensBench, RaysOfAConcaveLensMeetItOnlyWithinItsOutline)
{
    // The outer rays reach y = +-1 inside the glass, or meet the rear face
    // again from behind; beyond the rim there is no glass.
    const struct {
        Lens lens;
        float halfWidth;
        const char* outerRays;
    } cases[] = {
        {{Concave, Concave, 0.5f, 0.5f, 1.521f}, 0.8f, "reflected at the rim, leave by the rear face"},
        {{Concave, Flat, 0.5f, 0.5f, 2.0f}, 0.8f, "reflected at the rim, leave by the flat rear face"},
        {{Concave, Concave, 0.3f, 0.5f, 1.521f}, 0.618f, "leave the rear face, meet it again, leave by the rim"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outerRays);
        const std::vector<ExactRay> traces = expectTheExactTrace(c.lens, c.halfWidth);
        ASSERT_FALSE(traces.empty());
        EXPECT_EQ(traces.back().rimMeetings, 1);
    }
}

TEST(LensBench, RaysJustMissingOrJustMeetingTheRimFollowTheExactTrace)
{
    // Behind a concave front face the outer ray of a wide beam rises to the
    // rear corner of the rim: below a height it meets the flat rear face,
    // above it the rim first, where it is totally reflected.
    const Lens lens{Concave, Flat, 0.5f, 0.5f, 1.521f};
    double below = 0.7, above = 0.8;
    ASSERT_EQ(exactTrace(below, lens).rimMeetings, 0);
    ASSERT_EQ(exactTrace(above, lens).rimMeetings, 1);
    for (int i = 0; i < 50; ++i) {
        const double middle = (below + above) / 2;
        (exactTrace(middle, lens).rimMeetings == 0 ? below : above) = middle;
    }
    const struct {
        double offset;
        int rimMeetings;
    } cases[] = {{-1e-4, 0}, {1e-4, 1}};
    for (const auto& c : cases) {
        const float halfWidth = static_cast<float>(below + c.offset);
        const std::vector<ExactRay> traces = expectTheExactTrace(lens, halfWidth);
        ASSERT_FALSE(traces.empty());
        EXPECT_EQ(traces.back().rimMeetings, c.rimMeetings) << halfWidth;
        EXPECT_EQ(traces.back().reflections, c.rimMeetings) << halfWidth;
    }
}

TEST(LensBench, TheFirstRayLeavesEveryLensOnwardWithFiniteValues)
{
    // The run ends when the first ray is far enough: at the extremes of the
    // sliders it must pass the lens and go on to the right.
    for (int left : {Convex, Concave, Flat})
        for (int right : {Convex, Concave, Flat})
            for (const Lens& extreme : {Lens{left, right, 0.5f, 0.5f, 2.0f}, Lens{left, right, 0.5f, 0.005f, 1.001f}}) {
                // The highest first ray: 0.22 of a beam of three pairs.
                Bench bench(extreme, 0.66f);
                ASSERT_NEAR(bench.bench.rays().front().position.y, 0.22, 1e-6);
                bench.traceBeyond(1.0, 1000, true);
                for (const Ray& ray : bench.bench.rays())
                    expectFinite(ray);
                const Ray& first = bench.bench.rays().front();
                EXPECT_GT(first.direction.x, 0.2) << left << right << " n " << extreme.n;
            }
}

TEST(LensBench, EachTracedTickAddsOnePathPoint)
{
    Bench bench(initialLens, 0.5f);
    for (int tick = 1; tick <= 3; ++tick) {
        bench.bench.traceRays(dt);
        for (const Ray& ray : bench.bench.rays()) {
            ASSERT_EQ(ray.path.size(), static_cast<std::size_t>(tick));
            EXPECT_FALSE(ray.path.back().differs(ray.position));
        }
    }
    // In air a tick moves a ray by 50000 dt 0.5.
    EXPECT_NEAR(bench.bench.rays()[0].path[1].x - bench.bench.rays()[0].path[0].x, 0.0125, 1e-9);
}
