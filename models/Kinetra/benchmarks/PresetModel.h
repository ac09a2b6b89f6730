#pragma once
// A system as the window sets it up at its preset sliders, after a reset.

#include "DynamicsModel.h"

inline DynamicsModel presetModel(int system)
{
    DynamicsModel model;
    model.reset();
    if (system == DynamicsModel::Pendulum) {
        model.setParams({0.95, 1.25, 0.25, 0.25});
        model.setPendulumBody(0.019, 0.075, 1950);
    } else {
        model.setParams({0.25, 20.0, 0.75, 0.5});
        model.setPulleyMasses(0.75, 0.5);
    }
    model.placeWeights();
    return model;
}
