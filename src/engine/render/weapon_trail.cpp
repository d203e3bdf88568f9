#include "engine/render/weapon_trail.h"

#include "engine/render/watch.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Ostrevan::inline Engine {
namespace {

constexpr std::size_t kMostSamples = 48;
// A swing lasts only a few frames, so the ribbon is rounded with this many rungs for each.
constexpr int kRungsPerSample = 4;

// The smooth curve from b to c that would also pass through a and d.
Vec3 Spline(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

WeaponTrail::WeaponTrail() {
    material.shading = Material::Shading::Glow;
}

void WeaponTrail::OnEnable() {
    Renderer::OnEnable();
    Activate();
}

void WeaponTrail::Init() {
    _samples.reserve(kMostSamples);
    _takenAt.reserve(kMostSamples);
    _meshes.reserve(1);
    if (bone.empty() || _figure) return;
    _figure = node()->GetComponentInParent<SkinnedMeshRenderer>();
    _boneIndex = _figure && _figure->mesh && _figure->mesh->plan ? _figure->mesh->plan->FindBone(bone) : -1;
    if (_boneIndex < 0) Log::Warning("The trail {} finds no bone {}", node()->Name(), bone);
}

void WeaponTrail::Activate() {
    Init();
    Clear();
    _isActive = true;
    _fade = 1;
    _fadeSpeed = 0;
    WakeForLateUpdate();
}

void WeaponTrail::Deactivate() {
    Clear();
    _isActive = false;
}

std::span<WeaponTrail::Sample> WeaponTrail::Live() {
    return std::span(_samples).subspan(_oldest);
}

void WeaponTrail::Clear() {
    _samples.clear();
    _takenAt.clear();
    _oldest = 0;
    _clock = 0;
    _droppedMoment = {};
    _hasDroppedMoment = false;
    _meshes.clear();
}

void WeaponTrail::StopSmoothly(float fadeTime) {
    if (fadeTime <= 0) return Deactivate();
    _fadeSpeed = 1 / fadeTime;
    WakeForLateUpdate();
}

void WeaponTrail::OnLateUpdate() {
    // Most blades are at rest between blows, and a frame does not pass over them. While nothing draws no sample is
    // taken, so an empty ribbon that is not fading has nothing to age either, until it is switched on again or fades.
    if (!_isActive || (!Watch::IsOn() && _fadeSpeed == 0 && sampleCount() == 0)) return RestFromLateUpdate();
    const float deltaTime = Time::DeltaTime();
    if (deltaTime <= 0) return;
    _fade -= _fadeSpeed * deltaTime;
    if (_fade <= 0) return Deactivate();
    _clock += deltaTime;
    // Every sample ages alike, so those too old are the first ones.
    while (sampleCount() > 0 && AgeOf(0) >= time) ++_oldest;
    if (_samples.size() - _oldest == kMostSamples) ++_oldest;
    // Recording takes the figure's pose, which is not worth it where nobody will see the ribbon.
    if (Watch::IsOn() && Watch::Sees(node()->Position(), Length(tip))) Record(deltaTime);
}

void WeaponTrail::Record(float deltaTime) {
    SkinnedMeshRenderer* const figure = _boneIndex >= 0 ? _figure.get() : nullptr;
    if (!figure && sampleCount() > 0 && !_samples.back().isPlaced) Place();  // the figure is gone
    // Dropped samples are only passed over, and cleared away when the room is full.
    if (_samples.size() == kMostSamples) {
        if (const Shot* dropped = DroppedUnplaced()) {
            _droppedMoment = *dropped;
            _hasDroppedMoment = true;
        }
        _samples.erase(_samples.begin(), _samples.begin() + static_cast<std::ptrdiff_t>(_oldest));
        _takenAt.erase(_takenAt.begin(), _takenAt.begin() + static_cast<std::ptrdiff_t>(_oldest));
        _oldest = 0;
    }
    _takenAt.push_back(_clock);
    const bool isFirst = sampleCount() == 0;
    if (!figure) {
        const Mat4& toWorld = node()->WorldMatrix();
        _samples.emplace_back(isFirst, deltaTime, Vec3(toWorld * Vec4(base, 1)), Vec3(toWorld * Vec4(tip, 1)));
        _lastLocalTip = tip;
        _droppedMoment = {};
        _hasDroppedMoment = false;
        return;
    }
    const Asset<Mesh>& mesh = figure->mesh;
    if (!mesh || !mesh->plan) {
        _samples.emplace_back(isFirst, deltaTime, nullptr, SkinnedMeshRenderer::Pose{}, figure->node()->WorldMatrix());
        return;
    }
    // A figure that swaps back and forth between meshes holds each of them once.
    if (std::ranges::find(_meshes, mesh) == _meshes.end()) _meshes.push_back(mesh);
    _samples.emplace_back(isFirst, deltaTime, mesh.get(), figure->CurrentPose(), figure->node()->WorldMatrix());
}

// The moment of the last sample dropped, when it was never placed: dropped samples stay where they are until the
// room is cleared of them.
const WeaponTrail::Shot* WeaponTrail::DroppedUnplaced() const {
    if (_oldest == 0) return _hasDroppedMoment ? &_droppedMoment : nullptr;
    const Sample& dropped = _samples[_oldest - 1];
    return dropped.isPlaced ? nullptr : &dropped.shot;
}

void WeaponTrail::Place() {
    const std::span<Sample> live = Live();
    const auto first = std::ranges::find_if(live, [](const Sample& sample) { return !sample.isPlaced; });
    if (first == live.end()) return;
    // The swing of the first sample placed starts from the one before it, which was placed too unless it was dropped.
    if (const Shot* dropped = first == live.begin() ? DroppedUnplaced() : nullptr)
        _lastLocalTip = SkinnedMeshRenderer::BoneToLocal(dropped->mesh, dropped->pose, _boneIndex) * Vec4(tip, 1);
    _droppedMoment = {};
    _hasDroppedMoment = false;
    for (Sample& sample : std::span(first, live.end())) {
        const Mat4 toLocal = SkinnedMeshRenderer::BoneToLocal(sample.shot.mesh, sample.shot.pose, _boneIndex);
        const Vec4 localTip = toLocal * Vec4(tip, 1);
        const float swing = sample.isFirst ? 0 : Distance(Vec3(localTip), _lastLocalTip) / sample.deltaTime;
        sample.strength = minSpeed > 0 ? InverseLerp(minSpeed, 1.5f * minSpeed, swing) : 1;
        sample.base = Vec3(sample.toWorld * (toLocal * Vec4(base, 1)));
        sample.tip = Vec3(sample.toWorld * localTip);
        sample.isPlaced = true;
        _lastLocalTip = Vec3(localTip);
    }
}

void WeaponTrail::Submit(DrawList& list) {
    if (sampleCount() < 2 || !list.Sees(*node())) return;
    Place();
    const std::span<const Sample> samples = Live();
    const bool isSeen = std::ranges::any_of(samples, [&](const Sample& sample) {
        return sample.strength > 0 &&
               list.Sees(Bounds{glm::min(sample.base, sample.tip), glm::max(sample.base, sample.tip)});
    });
    if (!isSeen) return;

    list.BeginEffect(material, {sortingOrder, samples.back().tip});
    const int last = sampleCount() - 1;
    for (int rung = 0; rung <= last * kRungsPerSample; ++rung) {
        const auto near = [&](int step) { return Clamp(rung / kRungsPerSample + step, 0, last); };
        const Sample &a = samples[near(-1)], &b = samples[near(0)], &c = samples[near(1)], &d = samples[near(2)];
        const float t = static_cast<float>(rung % kRungsPerSample) / kRungsPerSample;
        const float share = Lerp(AgeOf(near(0)), AgeOf(near(1)), t) / time;
        list.AddRung(Spline(a.tip, b.tip, c.tip, d.tip, t), Spline(a.base, b.base, c.base, d.base, t), share,
                     Color().WithAlpha(Lerp(b.strength, c.strength, t) * _fade * (1 - share * share)));
    }
}

}  // namespace Ostrevan::inline Engine
