/*
 * Checks that FieldVector's lengths come out in single precision, and that its operations write
 * correct results when the receiving vector is also an operand.
 */
#include "FieldVector.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(FieldVector, LengthsAreRoundedToSinglePrecision)
{
    EXPECT_EQ(FieldVector(3, 4, 12).length(), 13.0f);
    EXPECT_EQ(FieldVector(3, 4, 12).squaredLength(), 169.0f);
    const FieldVector diagonal(1, 1, 0);
    EXPECT_EQ(diagonal.length(), static_cast<float>(std::sqrt(2.0)));
    // The length is the float sqrt, not the double one.
    EXPECT_NE(double(diagonal.length()), std::sqrt(2.0));
    EXPECT_EQ(FieldVector(0.1, 0.2, 0.3).squaredLength(), static_cast<float>(0.14));
}

TEST(FieldVector, OperationsWriteIntoThisVectorAlsoWhenItIsAnOperand)
{
    FieldVector v(1, 2, 3);
    const FieldVector w(4, -5, 6);
    v.sum(v, w);
    EXPECT_EQ(v.x, 5);
    EXPECT_EQ(v.y, -3);
    EXPECT_EQ(v.z, 9);
    v.difference(v, w);
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.y, 2);
    EXPECT_EQ(v.z, 3);
    v.scaled(v, 2.0);
    v.divided(v, 4.0);
    EXPECT_EQ(v.x, 0.5);
    EXPECT_EQ(v.y, 1.0);
    EXPECT_EQ(v.z, 1.5);

    FieldVector a(1, 0, 0);
    // x cross y gives z; the reverse order below gives -z.
    a.cross(a, FieldVector(0, 1, 0));
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(a.y, 0);
    EXPECT_EQ(a.z, 1);
    FieldVector b(0, 1, 0);
    b.cross(b, FieldVector(1, 0, 0));
    EXPECT_EQ(b.z, -1);
    // Both operands this vector: zero.
    FieldVector c(2, 3, 4);
    // Even with both operands aliasing the receiver, the result is the zero vector.
    c.cross(c, c);
    EXPECT_EQ(c.length(), 0.0f);
}
