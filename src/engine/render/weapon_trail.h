#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/handle.h"

namespace Ostrevan::inline Engine {

// The fading sheet that a blade sweeps: it records the path of two points and draws a ribbon between them.
// It is active from the moment its node is shown.
class WeaponTrail : public Renderer {
public:
    WeaponTrail();

    // Finds the bone and makes room for the path; done by itself when the trail is first shown.
    void Init();
    // Starts a fresh ribbon.
    void Activate();
    // Drops the ribbon and stops recording.
    void Deactivate();
    // Fades out over that many seconds and then deactivates.
    void StopSmoothly(float fadeTime);
    bool isActive() const { return _isActive; }
    int sampleCount() const { return static_cast<int>(_samples.size() - _oldest); }

    void Submit(DrawList& list) override;

    std::string bone;  // of the figure on this node or above it; without one the points go with the node
    Vec3 base{0, 0, 0.3f};
    Vec3 tip{0, 0, 1.3f};
    float time = 0.18f;  // how long the ribbon lasts
    float minSpeed = 0;  // with a bone: shows only where the tip swung faster than this, so it can be left on
    OSV_DERIVED_FIELDS(Renderer, bone, base, tip, time, minSpeed)

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    // The figure's pose when a sample was taken, kept cheaply so that its bones can be placed later, if at all. The
    // mesh is held by `_meshes`.
    struct Shot {
        const Mesh* mesh = nullptr;
        SkinnedMeshRenderer::Pose pose;
    };

    // With a bone, a sample keeps only the moment it was taken and is placed when it is first drawn: most frames
    // of most trails are never seen. A sample is plain data, so that making one every frame and clearing the dropped
    // ones away are cheap.
    struct Sample {
        // Where the node is, placed at once.
        Sample(bool isFirst, float deltaTime, const Vec3& base, const Vec3& tip)
            : base(base), tip(tip), isFirst(isFirst), deltaTime(deltaTime) {}
        // Of the figure, made in place since one is taken every frame.
        Sample(bool isFirst, float deltaTime, const Mesh* mesh, const SkinnedMeshRenderer::Pose& pose,
               const Mat4& toWorld)
            : isPlaced(false), isFirst(isFirst), deltaTime(deltaTime), shot{mesh, pose}, toWorld(toWorld) {}

        Vec3 base;
        Vec3 tip;
        float strength = 1;
        bool isPlaced = true;
        bool isFirst = false;  // of the ribbon, so that it has no swing
        float deltaTime = 0;
        Shot shot;
        Mat4 toWorld;
    };

    std::span<Sample> Live();
    // Of the live sample of that index, the oldest being 0.
    float AgeOf(int index) const {
        return static_cast<float>(_clock - _takenAt[_oldest + static_cast<std::size_t>(index)]);
    }
    void Record(float deltaTime);
    const Shot* DroppedUnplaced() const;
    void Place();
    void Clear();

    Handle<SkinnedMeshRenderer> _figure;
    int _boneIndex = -1;
    std::vector<Sample> _samples;  // oldest first; those placed come before the others
    std::size_t _oldest = 0;       // the samples before it are dropped
    // The seconds that the trail has recorded for, and when each sample was taken. Finding the samples too old then
    // needs neither to count up every age each frame nor to reach into the samples themselves.
    double _clock = 0;
    std::vector<double> _takenAt;
    Vec3 _lastLocalTip;
    // The moment of the last sample cleared away when it was never placed, which the swing of the next one starts
    // from.
    Shot _droppedMoment;
    bool _hasDroppedMoment = false;
    // The meshes that the samples' moments were taken of, held until the ribbon is cleared: a figure keeps its mesh,
    // so this is one.
    std::vector<Asset<Mesh>> _meshes;
    bool _isActive = false;
    float _fade = 1;
    float _fadeSpeed = 0;
};

}  // namespace Ostrevan::inline Engine
