/*
 * Converts slider integers to model units and gives the volume the piston sweeps per second.
 */
#include "GasParameters.h"

#include "GasModel.h"

GasParameters GasParameters::fromSliders(int conductivity, int pistonSpeed, int amountFactor, int compressionRatio)
{
    // Sliders 500, 500, 1000, 50 give k 5, u 0.5, a 1, r 5.
    return {conductivity / 100.0f, pistonSpeed / 1000.0f, amountFactor / 1000.0f, compressionRatio / 10.0f};
}

double GasParameters::sweptMillilitresPerSecond() const
{
    // S L u in m^3/s times 1e6: u 0.5 gives 3.927 ml.
    return GasModel::pistonArea * GasModel::cylinderLength * pistonSpeed * 1e6;
}
