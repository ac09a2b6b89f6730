/*
 * Checks SpaceVector's arithmetic against exact expected values: lengths, dot and cross products,
 * and the differs comparison. The operation tests pass the vector itself as an operand, so each
 * result must come out right even when the target is also an input. NaN cases check that length
 * passes NaN through and that differs reports NaN as differing, even from the same vector.
 */
#include "SpaceVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Quiet NaN, used to check that length passes it through and that differs never treats it as
// equal.
const double nan = std::numeric_limits<double>::quiet_NaN();

// EXPECT_EQ compares exactly, so every test picks inputs whose results are exact in double.
void expectVector(const SpaceVector& v, double x, double y, double z)
{
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
}

TEST(SpaceVector, LengthsOfAPythagoreanQuadruple)
{
    const SpaceVector v(3, 4, 12);
    EXPECT_EQ(v.squaredLength(), 169.0);
    EXPECT_EQ(v.length(), 13.0);
    EXPECT_TRUE(std::isnan(SpaceVector(1, nan, 0).length()));
}

TEST(SpaceVector, CrossProductFollowsTheRightHandRule)
{
    const SpaceVector ex(1, 0, 0);
    const SpaceVector ey(0, 1, 0);
    SpaceVector v;
    expectVector(v.cross(ex, ey), 0, 0, 1);
    expectVector(v.cross(ey, ex), 0, 0, -1);
    // (1,2,3) × (4,5,6) = (2·6 − 3·5, 3·1 − 1·6, 1·5 − 2·4) = (−3, 6, −3).
    expectVector(v.cross(SpaceVector(1, 2, 3), SpaceVector(4, 5, 6)), -3, 6, -3);
}

TEST(SpaceVector, OperationsMayWriteIntoTheirOwnOperands)
{
    SpaceVector a(1, 2, 3);
    const SpaceVector b(10, 20, 30);
    // Each call writes into a, so the next sees its result: a becomes (11,22,33), then b − a =
    // (−1,−2,−3), then times −2 gives (2,4,6).
    expectVector(a.sum(a, b), 11, 22, 33);
    expectVector(a.difference(b, a), -1, -2, -3);
    expectVector(a.scaled(a, -2), 2, 4, 6);
    SpaceVector c(1, 2, 3);
    expectVector(c.cross(c, SpaceVector(4, 5, 6)), -3, 6, -3);
    SpaceVector d(4, 5, 6);
    expectVector(d.cross(SpaceVector(1, 2, 3), d), -3, 6, -3);
    SpaceVector e(1, 2, 3);
    // The arguments are e's own components, so set must take all three before writing any of them.
    e.set(e.z, e.x, e.y);
    expectVector(e, 3, 1, 2);
}

TEST(SpaceVector, DotProductAndSet)
{
    SpaceVector v;
    expectVector(v, 0, 0, 0);
    v.set(1, -2, 3);
    EXPECT_EQ(v.dot(SpaceVector(4, 5, -6)), 4 - 10 - 18);
}

TEST(SpaceVector, DiffersComparesEveryComponentAndNaNAlwaysDiffers)
{
    struct Case {
        SpaceVector a;
        SpaceVector b;
        bool differs;
    };
    // 0.0 and −0.0 compare equal, so they do not differ.
    const Case cases[] = {
        {{1, 2, 3}, {1, 2, 3}, false},  {{0.0, 0, 0}, {-0.0, 0, 0}, false}, {{1, 2, 3}, {9, 2, 3}, true},
        {{1, 2, 3}, {1, 9, 3}, true},   {{1, 2, 3}, {1, 2, 9}, true},       {{nan, 2, 3}, {nan, 2, 3}, true},
        {{1, 2, nan}, {1, 2, 3}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.differs(c.b), c.differs) << c.a.x << " " << c.a.y << " " << c.a.z;
        // A vector differs from itself exactly when one of its components is NaN.
        EXPECT_EQ(c.a.differs(c.a), std::isnan(c.a.x) || std::isnan(c.a.y) || std::isnan(c.a.z));
    }
}

}  // namespace
