#pragma once
// A number as the labels show it: fixed-point with the given decimals.

#include <QString>

inline QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}
