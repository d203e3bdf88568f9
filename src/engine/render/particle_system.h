#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/renderer.h"

namespace Ostrevan::inline Engine {

// Sprites that are thrown out and fade. It starts anew each time its node is shown.
//
// Nothing is simulated: the system only notes when and where particles were born, and drawing works out each one's
// place from its age and seed. Sizes and speeds follow the node's scale. A pair is a range to draw from.
class ParticleSystem : public Renderer {
public:
    enum class Shape { Ball, Disc, Ring, Box };  // Disc and Ring lie on the ground
    enum class Facing {
        Camera,
        Motion,   // its top leads
        Ground,   // lies flat, its top toward the node's +z
        Upright,  // stands on its lower edge
    };

    ParticleSystem();

    void Play();
    // Ends the births; the living run their course.
    void Stop() { _isEmitting = false; }
    void Clear() { _births.clear(); }
    bool isPlaying() const { return _isEmitting || !_births.empty(); }
    int particleCount() const;

    void Submit(DrawList& list) override;

    int burst = 0;       // born at the start of each round
    float rate = 0;      // born each second
    float duration = 1;  // of a round
    float delay = 0;
    bool loop = false;
    bool prewarm = false;     // starts as if it had been running
    bool worldSpace = false;  // particles stay behind when the node moves
    bool realTime = false;    // runs while the game is paused

    Shape shape = Shape::Ball;
    Vec3 radius;
    Vec3 direction = kUp;
    float spread = 180;  // degrees from `direction`
    Vec2 speed;
    float outward = 0;  // more speed, away from the middle of the shape
    float gravity = 0;
    float drag = 0;
    float swirl = 0;  // degrees a second about the node's y axis

    Vec2 life{0.5f};
    Vec2 size{1};
    float stretch = 1;  // height over width
    Vec2 angle;
    Vec2 spin;
    Facing facing = Facing::Camera;
    std::vector<float> sizes;   // over its life
    std::vector<Color> colors;  // over its life; fades out when empty
    OSV_DERIVED_FIELDS(Renderer, burst, rate, duration, delay, loop, prewarm, worldSpace, realTime, shape, radius,
                       direction, spread, speed, outward, gravity, drag, swirl, life, size, stretch, angle, spin,
                       facing, sizes, colors)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Birth {
        double time;
        std::uint32_t seed;
        int count;
        Mat4 toWorld;  // of a system in world space
    };

    void Emit(double from, double to);
    void AddParticle(DrawList& list, const Mat4& toWorld, std::uint32_t seed, float age) const;

    std::vector<Birth> _births;
    double _time = 0;  // since the end of the delay
    Vec3 _lastPosition;
    bool _isEmitting = false;
    bool _isFresh = false;
    bool _wasUnseen = false;  // skipped its births while out of sight
};

}  // namespace Ostrevan::inline Engine
