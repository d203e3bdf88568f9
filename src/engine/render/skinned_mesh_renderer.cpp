/*
 * Turns an animator's state, or a single looping clip, into a pose, and the pose into bone
 * matrices for drawing or for a caller who wants one bone. A pose holds only clips, times and a
 * fade, and the matrices are worked out from it on demand, through one function for both uses.
 * Submit draws the renderer's own figure and then those combined into it. Clips are found by name
 * once for a graph and plan, and after that by the state's index.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <array>

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Ostrevan::inline Engine {
namespace {

constexpr float kFlashSeconds = 0.16f;
constexpr float kFlashStrength = 0.8f;
// Blows that rain on a figure make it blink rather than stay white: a flash starts again only after this rest.
constexpr float kFlashRest = 0.4f;
// Clips carry a figure up to about this far out of its bounds at rest.
constexpr float kClipReach = 1.5f;

}  // namespace

// A call during the flash or its rest is dropped whole, colour included. A flash at 10 s ends at
// 10.16, and the next is taken from 10.56 on. An end of 0 means that there was none yet, so the
// first passes even while the clock is below the rest.
void SkinnedMeshRenderer::Flash(const Color& color) {
    if (_flashEnd > 0 && Time::clocks.realTime < _flashEnd + kFlashRest) return;
    _flashColor = color;
    _flashEnd = Time::clocks.realTime + kFlashSeconds;
}

// No mesh is allowed, and so is an empty clip name. Without a plan no clip can be looked up, so
// the check ends there.
void SkinnedMeshRenderer::Check(std::vector<std::string>& problems) const {
    if (!mesh) return;
    if (!mesh->plan) return problems.push_back(fmt::format("the model {} has no body plan", mesh->name));
    const auto checkClip = [&](const std::string& name) {
        if (!name.empty() && !mesh->plan->FindClip(name))
            problems.push_back(fmt::format("the model {} has no clip {}", mesh->name, name));
    };
    checkClip(clip);
    const Animator* animator = node()->GetComponentInParent<Animator>();
    if (!animator || !animator->graph) return;
    for (const AnimState& state : animator->graph->states) checkClip(state.pose);
}

// Needs a mesh with a plan, which CurrentMoment and SubmitFigure make sure of first. The animator
// is looked up again on each call until one is found.
SkinnedMeshRenderer::Pose SkinnedMeshRenderer::CurrentPose() {
    Animator* animator = _animator;
    if (!animator) _animator = animator = node()->GetComponentInParent<Animator>();
    const auto playing = [&](const Animator::StateInfo& info) -> Playing {
        if (const BodyPlan::Clip* shown = info.state ? ClipOf(*animator, *info.state) : nullptr) {
            // A looping state at 2.25 rounds shows its clip at 0.25; one that does not loop passes
            // its time on as it is.
            return {shown, info.loop ? glm::fract(info.normalizedTime) : info.normalizedTime};
        }
        // With 1.6 seconds a round, the clock at 4 s gives 2.5 rounds and so the time 0.5.
        return {mesh->plan->FindClip(clip), static_cast<float>(glm::fract(Time::clocks.time / clipSeconds))};
    };
    if (!animator) return {playing({})};
    if (!animator->IsInTransition()) return {playing(animator->DrawnCurrent())};
    return {playing(animator->DrawnCurrent()), playing(animator->DrawnNext()), animator->DrawnFadeWeight()};
}

// The state must be an element of the graph's own list, not a copy, because its address gives the
// index.
const BodyPlan::Clip* SkinnedMeshRenderer::ClipOf(const Animator& animator, const AnimState& state) {
    const std::shared_ptr<const AnimGraph>& graph = animator.graph;
    if (graph != _clipsGraph || !(mesh->plan == _clipsPlan)) FindStateClips(graph);
    return _stateClips[static_cast<std::size_t>(&state - graph->states.data())];
}

// A pose that the plan lacks still takes a null entry, so that the indices match the states;
// CurrentPose then falls back to the renderer's own clip. Holding the graph keeps its address from
// passing to another graph while it is compared.
void SkinnedMeshRenderer::FindStateClips(const std::shared_ptr<const AnimGraph>& graph) {
    _clipsGraph = graph;
    _clipsPlan = mesh->plan;
    _stateClips.clear();
    for (const AnimState& each : graph->states) _stateClips.push_back(_clipsPlan->FindClip(each.pose));
}

namespace {

Mat4 PlaceInParent(const Mesh& mesh, const SkinnedMeshRenderer::Pose& pose, int bone) {
    const auto sample = [&](const SkinnedMeshRenderer::Playing& playing) {
        return playing.clip ? playing.clip->Sample(bone, playing.time) : BonePose();
    };
    // Without a fade the next clip is not sampled at all.
    const BonePose now =
        pose.fade > 0 ? BonePose::Blend(sample(pose.current), sample(pose.next), pose.fade) : sample(pose.current);
    return mesh.BoneToParent(bone, now);
}

}  // namespace

Mat4 SkinnedMeshRenderer::BoneToParent(const Pose& pose, int bone) const {
    return PlaceInParent(*mesh, pose, bone);
}

SkinnedMeshRenderer::Moment SkinnedMeshRenderer::CurrentMoment() {
    if (!mesh || !mesh->plan) return {};
    return {mesh, CurrentPose()};
}

Mat4 SkinnedMeshRenderer::BoneToLocal(const Mesh* shape, const Pose& pose, int bone) {
    Mat4 toLocal;
    if (!shape || !shape->plan || bone >= std::ssize(shape->joints)) return toLocal;
    // Each parent is multiplied in from the left, so a hand under an arm under a root ends as root
    // * arm * hand. A negative bone skips the loop.
    for (; bone >= 0; bone = shape->plan->bones[bone].parent) toLocal = PlaceInParent(*shape, pose, bone) * toLocal;
    return toLocal;
}

Mat4 SkinnedMeshRenderer::BoneToLocal(int bone) {
    return BoneToLocal(CurrentMoment(), bone);
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    SubmitFigure(list);
    for (SkinnedMeshRenderer* figure : _combined) {
        // A listed figure whose own renderer runs is left out here, so that it is not drawn twice.
        if (figure && !figure->IsRunning() && figure->node()->IsActiveInTree()) figure->SubmitFigure(list);
    }
}

void SkinnedMeshRenderer::SubmitFigure(DrawList& list) {
    if (!mesh || !mesh->plan || !list.Sees(*node())) return;
    const Mat4& toWorld = node()->WorldMatrix();
    // The box at rest is widened before it is tested, by 3 on every side for a stride of 2. This
    // comes before the pose is taken, so an unseen figure costs no sampling.
    const float reach = kClipReach * mesh->stride;
    if (!list.Sees(Bounds{mesh->bounds.min - reach, mesh->bounds.max + reach}.Transformed(toWorld))) return;

    const Pose pose = CurrentPose();
    std::array<Mat4, BodyPlan::kMaxBones> room;
    const std::span<Mat4> bones(room.data(), mesh->joints.size());
    for (int bone = 0; bone < std::ssize(bones); ++bone) {
        const int parent = mesh->plan->bones[bone].parent;
        // Reads the parent's finished matrix, so the plan must list parents before their children.
        bones[bone] = (parent < 0 ? toWorld : bones[parent]) * BoneToParent(pose, bone);
    }
    // Falls from 1 to 0 over the flash and stays 0 afterwards. The root keeps it bright for
    // longer: with a quarter left, an opaque colour still has 0.8 * 0.5 = 0.4 alpha.
    const float left = Clamp01(static_cast<float>(_flashEnd - Time::clocks.realTime) / kFlashSeconds);
    const Color flash = _flashColor.WithAlpha(_flashColor.a * kFlashStrength * std::sqrt(left));
    const DrawList::Place place{sortingOrder, node()->Position()};
    list.AddFigure(*mesh, material, bones, flash, place);
    for (const Material& overlay : overlays) list.AddFigure(*mesh, overlay, bones, flash, place);
}

}  // namespace Ostrevan::inline Engine
