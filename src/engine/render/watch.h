#pragma once

namespace Ostrevan::inline Engine {

// Whether the frames of this run are ever looked at. A run that draws nothing (a script without pictures, the
// benchmarks) turns it off, and the work that only shows on screen, such as the ribbons that blades leave, soft
// shadows and particles, is then skipped; what the game decides never depends on it.
class Watch {
public:
    static bool IsOn() { return _on; }
    static void Set(bool on) { _on = on; }

private:
    static inline bool _on = true;
};

}  // namespace Ostrevan::inline Engine
