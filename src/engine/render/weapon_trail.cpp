#include "engine/render/weapon_trail.h"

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
    if (bone.empty() || _figure) return;
    _figure = node()->GetComponentInParent<SkinnedMeshRenderer>();
    _boneIndex = _figure && _figure->mesh && _figure->mesh->plan ? _figure->mesh->plan->FindBone(bone) : -1;
    if (_boneIndex < 0) Log::Warning("The trail {} finds no bone {}", node()->Name(), bone);
}

void WeaponTrail::Activate() {
    Init();
    _samples.clear();
    _isActive = true;
    _fade = 1;
    _fadeSpeed = 0;
}

void WeaponTrail::Deactivate() {
    _samples.clear();
    _isActive = false;
}

void WeaponTrail::StopSmoothly(float fadeTime) {
    if (fadeTime <= 0) return Deactivate();
    _fadeSpeed = 1 / fadeTime;
}

void WeaponTrail::OnLateUpdate() {
    const float deltaTime = Time::DeltaTime();
    if (!_isActive || deltaTime <= 0) return;
    _fade -= _fadeSpeed * deltaTime;
    if (_fade <= 0) return Deactivate();
    for (Sample& sample : _samples) sample.age += deltaTime;
    std::erase_if(_samples, [&](const Sample& sample) { return sample.age >= time; });
    if (_samples.size() == kMostSamples) _samples.erase(_samples.begin());
    Record(deltaTime);
}

void WeaponTrail::Record(float deltaTime) {
    const bool hasBone = _figure && _boneIndex >= 0;
    const Mat4 toLocal = hasBone ? _figure->BoneToLocal(_boneIndex) : Mat4();
    const Mat4& toWorld = (hasBone ? _figure->node() : node())->WorldMatrix();
    const Vec4 localTip = toLocal * Vec4(tip, 1);
    const float swing = _samples.empty() ? 0 : Distance(Vec3(localTip), _lastLocalTip) / deltaTime;
    const float strength = hasBone && minSpeed > 0 ? InverseLerp(minSpeed, 1.5f * minSpeed, swing) : 1;
    _samples.push_back({toWorld * (toLocal * Vec4(base, 1)), toWorld * localTip, 0, strength});
    _lastLocalTip = localTip;
}

void WeaponTrail::Submit(DrawList& list) {
    const bool isSeen = std::ranges::any_of(_samples, [&](const Sample& sample) {
        return sample.strength > 0 &&
               list.Sees(Bounds{glm::min(sample.base, sample.tip), glm::max(sample.base, sample.tip)});
    });
    if (_samples.size() < 2 || !isSeen || !list.Sees(*node())) return;

    list.BeginEffect(material, {sortingOrder, _samples.back().tip});
    const int last = sampleCount() - 1;
    for (int rung = 0; rung <= last * kRungsPerSample; ++rung) {
        const auto near = [&](int step) -> const Sample& {
            return _samples[Clamp(rung / kRungsPerSample + step, 0, last)];
        };
        const Sample &a = near(-1), &b = near(0), &c = near(1), &d = near(2);
        const float t = static_cast<float>(rung % kRungsPerSample) / kRungsPerSample;
        const float share = Lerp(b.age, c.age, t) / time;
        list.AddRung(Spline(a.tip, b.tip, c.tip, d.tip, t), Spline(a.base, b.base, c.base, d.base, t), share,
                     Color().WithAlpha(Lerp(b.strength, c.strength, t) * _fade * (1 - share * share)));
    }
}

}  // namespace Ostrevan::inline Engine
