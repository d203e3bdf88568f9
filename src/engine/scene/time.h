// The clocks of the current world. They move only between frames, by the time that the frame loop hands in.
#pragma once

namespace Ostrevan::inline Engine {

struct Clocks {
    // A longer frame counts as this long in game time, so that a stall does not become a leap.
    static constexpr float kLongestFrame = 1.0f / 3;

    void Advance(float realSeconds);

    float timeScale = 1;
    float deltaTime = 0;
    float realDeltaTime = 0;
    double time = 0;
    double realTime = 0;
    double sceneLoadTime = 0;
    int frameCount = 0;
};

namespace Time {

inline Clocks clocks;

// Capped and scaled.
inline float DeltaTime() {
    return clocks.deltaTime;
}
// Neither capped nor scaled.
inline float RealDeltaTime() {
    return clocks.realDeltaTime;
}
// The sums of these since the world began.
inline float Now() {
    return static_cast<float>(clocks.time);
}
inline float RealNow() {
    return static_cast<float>(clocks.realTime);
}
inline float SinceSceneLoad() {
    return static_cast<float>(clocks.time - clocks.sceneLoadTime);
}
inline int FrameCount() {
    return clocks.frameCount;
}
inline float Scale() {
    return clocks.timeScale;
}
// Takes effect with the next frame.
inline void SetScale(float scale) {
    clocks.timeScale = scale > 0 ? scale : 0;
}

// Seconds on a monotonic clock that also runs inside a frame, for work slices. A world on virtual time replaces it;
// null brings back the machine's.
double Stopwatch();
void SetStopwatch(double (*source)());

}  // namespace Time
}  // namespace Ostrevan::inline Engine
