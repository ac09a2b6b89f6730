/*
 * Scales slider positions by fixed divisors; the second slider yields ohms in the coil circuit and
 * farads otherwise.
 */
#include "CircuitElements.h"

CircuitElements CircuitElements::fromSliders(int voltage, int capacitanceOrR2, int inductance, int resistance,
                                             bool coil)
{
    return {voltage / 100.0, coil ? capacitanceOrR2 / 100.0 : capacitanceOrR2 / 1e8, inductance / 1e5,
            resistance / 100.0};
}
