#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"

namespace Ostrevan::Testing {

// A test with a fresh world, a known random seed and a captured log.
class WorldTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    WorldTest() { Random::Seed(1); }

    void RunFrames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) world.RunFrame(kFrame);
    }
    void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

    LogCapture log;
    World world;
};

}  // namespace Ostrevan::Testing
