// An hour of model time: the pendulum, turning at the end of its thread
// every 1.16 s, still climbs back to the height it was released from.
#include "DynamicsModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(PendulumTest, ClimbsBackToItsStartingHeightAfterAnHour)
{
    DynamicsModel model;
    model.reset();
    model.setPendulumBody(0.019, 0.075, 1950);
    DynamicsModel::Record record;
    model.writeHistory(DynamicsModel::Pendulum, record);
    const int ticksPerHour = static_cast<int>(std::ceil(3600 / (DynamicsModel::substepsPerTick * 1e-6)));
    double highest = -1;
    int turns = 0, lastCount = 0;
    for (int tick = 0; tick < ticksPerHour; ++tick) {
        model.advance(DynamicsModel::Pendulum, record);
        if (model.state().bounceCount != lastCount) {
            lastCount = model.state().bounceCount;
            ++turns;
        }
        if (tick > ticksPerHour - 200)  // the last two climbs
            for (const auto& sample : record.samples)
                highest = std::max(highest, sample.values[0]);
    }
    EXPECT_GT(model.state().time, 3600);
    EXPECT_GT(turns, 3000);
    EXPECT_NEAR(highest, 0.0, 1e-3);
}

}  // namespace
