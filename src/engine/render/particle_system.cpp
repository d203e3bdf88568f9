/*
 * Draws particles without simulating them. OnLateUpdate moves the clock on, drops births that have
 * outlived the longest life, and has Emit note new ones while the system is in sight. Submit then
 * rebuilds each particle from its seed and age alone. The clock starts at minus the delay, and
 * births happen only from zero on.
 */
#include "engine/render/particle_system.h"

#include "engine/render/watch.h"

#include "engine/render/draw_list.h"
#include "engine/render/scatter.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Ostrevan::inline Engine {
namespace {

// Keeps a round above zero, as Emit divides by it to place the bursts.
constexpr float kShortestRound = 0.05f;
// Caps the births on record, not the particles: a burst of 50 is one birth.
constexpr std::size_t kMostBirths = 1024;
// How far from its node a system's particles may show.
constexpr float kSeenReach = 4;

float Between(Scatter& scatter, const Vec2& range) {
    return scatter.Between(range.x, range.y);
}

// Evenly among the directions within `spread` degrees of +z.
Vec3 InCone(Scatter& scatter, float spread) {
    // Equal slices of a sphere's height hold equal areas, so an even z gives even directions; an
    // even angle would crowd them around the pole. A spread of 180 covers the whole sphere.
    const float z = scatter.Between(std::cos(spread * kDegToRad), 1);
    const float turn = scatter.Between(0, 2 * kPi);
    const float side = std::sqrt(std::max(1 - z * z, 0.0f));
    return {side * std::cos(turn), side * std::sin(turn), z};
}

Vec3 InShape(Scatter& scatter, ParticleSystem::Shape shape) {
    const float share = scatter.Next();
    switch (shape) {
        // Volume grows with the cube of the distance, so the root spreads the points evenly: a
        // share of 0.125 lands at half the radius. The disc takes the square root for the same
        // reason.
        case ParticleSystem::Shape::Ball: return InCone(scatter, 180) * std::cbrt(share);
        case ParticleSystem::Shape::Disc: return DirectionOfYaw(scatter.Between(0, 360)) * std::sqrt(share);
        case ParticleSystem::Shape::Ring: return DirectionOfYaw(360 * share);
        case ParticleSystem::Shape::Box: return scatter.InCube();
    }
    return kZero3;
}

}  // namespace

ParticleSystem::ParticleSystem() {
    material.shading = Material::Shading::Glow;
}

void ParticleSystem::OnCreate() {
    // Room for the births alive at once, with some to spare: a rate of 20 and a life of 0.5 give
    // 13 + 4 = 17.
    _births.reserve(Clamp<int>(CeilToInt(rate * life.y * 1.25f) + 4, 1, kMostBirths));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (_isEmitting) return;
    // The clock is about to restart, so the living are shifted along with it and keep their age.
    // With the clock at 5, a birth at 4 and a delay of 1, the birth moves to -2 and the clock to
    // -1: still 1 second old.
    for (Birth& birth : _births) birth.time -= _time + delay;
    _time = -delay;
    _isEmitting = _isFresh = true;
}

int ParticleSystem::particleCount() const {
    int count = 0;
    for (const Birth& birth : _births) count += birth.count;
    return count;
}

void ParticleSystem::OnLateUpdate() {
    if (!isPlaying()) return;
    const double from = _time;
    // Prewarming skips ahead by the longest life on the first step, so that Emit fills in the
    // births of that span at once.
    _time += (realTime ? Time::RealDeltaTime() : Time::DeltaTime()) + (_isFresh && prewarm ? life.y : 0);
    std::erase_if(_births, [&](const Birth& birth) { return _time - birth.time >= life.y; });
    if (!_isEmitting || _time <= from) return;
    if (Watch::IsOn() && Watch::Sees(node()->Position(), kSeenReach)) return Emit(from, _time);
    // Unseen, the system only keeps its rounds, so that it ends when it would have, and its next births start from
    // where it is by then.
    _isFresh = false;
    _wasUnseen = true;
    _isEmitting = loop || _time < std::max(duration, kShortestRound);
}

// Notes the births from `from` up to but not at `to`, spread along the way the node went meanwhile.
void ParticleSystem::Emit(double from, double to) {
    // Shared by all systems and moved on by each birth's count, so that particles get seeds of
    // their own.
    static std::uint32_t lastSeed = 0;
    Mat4 toWorld = worldSpace ? node()->WorldMatrix() : Mat4();
    const Vec3 position = toWorld[3];
    // The single bar is meant: both flags must be cleared, and || could skip the second. After a
    // start or a time unseen, the old position would smear births along a way nobody saw.
    if (std::exchange(_isFresh, false) | std::exchange(_wasUnseen, false)) _lastPosition = position;

    const auto addBirths = [&](double interval, int count, double end) {
        // Births fall on whole multiples of the interval, whatever the frame rate. At 10 a second,
        // a step from 0.25 to 0.45 starts at index 3 and notes 0.3 and 0.4. One exactly at the end
        // is left to the next step, so none comes twice.
        for (double index = std::ceil(std::max(from, 0.0) / interval);
             index * interval < end && _births.size() < kMostBirths; ++index) {
            toWorld[3] =
                Vec4(Lerp(_lastPosition, position, static_cast<float>((index * interval - from) / (to - from))), 1);
            _births.push_back({index * interval, lastSeed, count, toWorld});
            lastSeed += count;
        }
    };
    const double round = std::max(duration, kShortestRound);
    // Without a loop nothing is born at or after the round's end, so the burst comes once, at
    // zero.
    const double end = loop ? to : std::min(to, round);
    if (burst > 0) addBirths(round, burst, end);
    if (rate > 0) addBirths(1.0 / rate, 1, end);
    _lastPosition = position;
    _isEmitting = loop || to < round;
}

void ParticleSystem::Submit(DrawList& list) {
    if (_births.empty() || !list.Sees(*node())) return;
    list.BeginEffect(material, {sortingOrder, node()->Position()});
    for (const Birth& birth : _births) {
        const Mat4& toWorld = worldSpace ? birth.toWorld : node()->WorldMatrix();
        for (int i = 0; i < birth.count; ++i)
            AddParticle(list, toWorld, birth.seed + i, static_cast<float>(_time - birth.time));
    }
}

void ParticleSystem::AddParticle(DrawList& list, const Mat4& toWorld, std::uint32_t seed, float age) const {
    // The draws must keep their order from frame to frame, since each takes the next number of the
    // seed; a new draw in between changes all that follow.
    Scatter scatter(seed);
    const float share = age / Between(scatter, life);
    // Written this way round so that 0 / 0, a life of zero at age zero, is turned away too.
    if (!(share < 1)) return;

    const Vec3 spot = InShape(scatter, shape);
    const Vec3 heading = LookRotation(direction, Vec3(0.6f, 0.01f, 0.8f)) * InCone(scatter, spread);
    const Vec3 thrown = heading * Between(scatter, speed) + Normalized(spot) * outward;
    const float slowed = std::exp(-drag * age);
    const Quat swirled = AngleAxis(swirl * age, kUp);
    const float scale = Length(Vec3(toWorld[0]));
    // With drag the way is the sum of a speed that fades exponentially: a drag of 2 gives 0.43 of
    // the thrown speed after one second, not 1. Zero drag is split off, as it would divide by
    // zero.
    const Vec3 local = swirled * (spot * radius + thrown * (drag > 0 ? (1 - slowed) / drag : age));
    // Gravity is added after the transform, so it pulls straight down in the world however the
    // node is tilted.
    Vec3 center = Vec3(toWorld * Vec4(local, 1)) - kUp * (gravity * scale * age * age / 2);
    const float half = Between(scatter, size) * SampleRamp<float>(sizes, share, 1) * scale / 2;
    // Doubled because an upright sprite is raised by half its height and reaches as far again
    // above that.
    const float reach = half * std::max(stretch, 1.0f) * 2;
    if (!list.Sees(Bounds{center - reach, center + reach})) return;

    Vec3 right = list.eye().rotation * kRight, up = list.eye().rotation * kUp;
    if (facing == Facing::Ground) {
        right = Normalized(Vec3(toWorld[0]));
        up = Normalized(Vec3(toWorld[2]));
    } else if (facing == Facing::Upright) {
        up = kUp;
        center += up * half * stretch;
    } else if (facing == Facing::Motion) {
        // The speed at this age, from the same throw, drag and gravity as the place above; the
        // turning that swirl adds is left out.
        const Vec3 velocity = Vec3(toWorld * Vec4(swirled * thrown * slowed, 0)) - kUp * (gravity * scale * age);
        const Vec3 forward = list.eye().rotation * kForward;
        const Vec3 side = Normalized(Cross(Normalized(velocity), forward));
        // With no usable side, as when it stands still, the sprite keeps facing the camera.
        if (side != kZero3) right = side, up = Cross(forward, side);
    }
    const float start = Between(scatter, angle);
    const float turn = (start + Between(scatter, spin) * age) * kDegToRad;
    const float cos = std::cos(turn), sin = std::sin(turn);
    // Without colours it fades slowly at first: halfway through its life the alpha is still 0.75.
    Color color = SampleRamp<Color>(colors, share, Color().WithAlpha(1 - share * share));
    if (material.yields && list.HasClearAreas()) color.a *= list.Yielding(center, half * std::max(stretch, 1.0f));
    list.AddSprite(center, (right * cos - up * sin) * half, (up * cos + right * sin) * half * stretch, color);
}

}  // namespace Ostrevan::inline Engine
