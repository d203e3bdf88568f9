#pragma once

#include <array>
#include <vector>

#include "engine/math/math.h"

namespace Ostrevan::inline Engine {

// What of the world is looked at, so that the work that only shows on screen (the ribbons that blades leave, soft
// shadows, particles, and the poses that they take) is done only where it is seen. What the game decides never
// depends on it.
//
// A run that draws nothing (a script without pictures, the benchmarks) turns it off. Otherwise the frame that was
// drawn last tells where the cameras look: what none of them saw, by a margin wide enough for a frame's movement, is
// left alone. Until a frame is drawn, and in the frame after one that was not, everything counts as seen.
class Watch {
public:
    static bool IsOn() { return _on; }
    static void Set(bool on) {
        _changes += _on != on;
        _on = on;
    }
    // How many times it was turned on or off: a frame can tell that drawing stopped or started since the last one.
    static int Changes() { return _changes; }

    // Called by drawing: a frame's first camera clears the views of the frame before.
    static void AddView(const Mat4& worldToClip, int frame);
    // Whether a ball around a place may be on screen.
    static bool Sees(const Vec3& center, float radius);

private:
    // The current world's views, which end with it.
    struct Views {
        std::vector<std::array<Vec4, 6>> planes;
        int frame = -1;
    };

    static inline bool _on = true;
    static inline int _changes = 0;
};

}  // namespace Ostrevan::inline Engine
