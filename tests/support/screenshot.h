#pragma once

#include <gtest/gtest.h>

#include "engine/render/offscreen.h"
#include "engine/scene/world.h"

namespace Ostrevan::Testing {

// The world's own offscreen renderer. A machine that cannot draw fails the test.
inline Offscreen& TestScreen() {
    struct Holder {
        std::string error;
        std::unique_ptr<Offscreen> offscreen = Offscreen::Open(error);
    };
    Holder& holder = World::Current().Service<Holder>();
    if (!holder.offscreen) throw std::runtime_error(holder.error);
    return *holder.offscreen;
}

inline void SaveScreenshot(const std::string& file) {
    EXPECT_TRUE(TestScreen().Capture().SavePng(file)) << file;
}

}  // namespace Ostrevan::Testing
