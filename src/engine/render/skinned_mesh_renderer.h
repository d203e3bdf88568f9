#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/body_plan.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/handle.h"

namespace Ostrevan::inline Engine {

class Animator;
struct AnimGraph;
struct AnimState;

// Draws a figure in one call, in the pose of the Animator on its node or above it. Bones are not nodes: the pose is
// sampled only when the figure is drawn.
class SkinnedMeshRenderer : public Renderer {
public:
    // Lights the figure up for a moment, as when it is hit.
    void Flash(const Color& color = {});

    struct Playing {
        const BodyPlan::Clip* clip = nullptr;
        float time = 0;
    };

    struct Pose {
        Playing current;
        Playing next;
        float fade = 0;
    };

    // The figure's pose at one moment, kept cheaply so that its bones can be placed later, if at all.
    struct Moment {
        Asset<Mesh> mesh;
        Pose pose;
    };

    // Where a bone of the mesh's plan is now, in the node's space.
    Mat4 BoneToLocal(int bone);
    Moment CurrentMoment();
    // Where a bone was at that moment: what BoneToLocal answered then.
    static Mat4 BoneToLocal(const Moment& moment, int bone) {
        return BoneToLocal(moment.mesh.get(), moment.pose, bone);
    }
    // The same of a mesh, which may be null, in a pose.
    static Mat4 BoneToLocal(const Mesh* mesh, const Pose& pose, int bone);
    Pose CurrentPose();

    // Makes this a combined renderer, which has no mesh and draws these figures on their behalf (their own renderers
    // are then disabled). Each keeps its place, pose and tint.
    void SetCombined(std::vector<Handle<SkinnedMeshRenderer>> figures) { _combined = std::move(figures); }
    const std::vector<Handle<SkinnedMeshRenderer>>& combined() const { return _combined; }
    // Hands the list back, so that the next combination can reuse its storage.
    std::vector<Handle<SkinnedMeshRenderer>> TakeCombined() { return std::exchange(_combined, {}); }

    void Submit(DrawList& list) override;
    void Check(std::vector<std::string>& problems) const override;

    Asset<Mesh> mesh;
    std::string clip = "idle";  // loops when there is no animator, or its state names no clip of the plan
    float clipSeconds = 1.6f;
    OSV_DERIVED_FIELDS(Renderer, Optional(mesh), clip, clipSeconds)

private:
    // The clip of a state of the animator's graph.
    const BodyPlan::Clip* ClipOf(const Animator& animator, const AnimState& state);
    void FindStateClips(const std::shared_ptr<const AnimGraph>& graph);
    Mat4 BoneToParent(const Pose& pose, int bone) const;
    void SubmitFigure(DrawList& list);

    Handle<Animator> _animator;
    // The clip that each state of that graph shows, found by name once for the graph and the plan.
    std::shared_ptr<const AnimGraph> _clipsGraph;
    Asset<BodyPlan> _clipsPlan;
    std::vector<const BodyPlan::Clip*> _stateClips;
    std::vector<Handle<SkinnedMeshRenderer>> _combined;
    Color _flashColor;
    double _flashEnd = 0;
};

}  // namespace Ostrevan::inline Engine
