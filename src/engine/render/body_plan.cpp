/*
 * Bakes a skeleton and its clips into a blob, loads them back with checks, and samples poses
 * between the stored steps. Serialize and Load must keep the same order and number sizes. Sample
 * does no range checks of its own but relies on the pose count that Load enforces.
 */
#include "engine/render/body_plan.h"

#include <fmt/format.h>

#include "engine/base/content.h"
#include "engine/render/blob.h"

namespace Ostrevan::inline Engine {

BonePose BonePose::Blend(const BonePose& from, const BonePose& to, float share) {
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative makes the blend take the shorter way.
    const Quat nearer = glm::dot(from.rotation, to.rotation) < 0 ? -to.rotation : to.rotation;
    return {glm::normalize(from.rotation * (1 - share) + nearer * share), LerpUnclamped(from.offset, to.offset, share),
            LerpUnclamped(from.scale, to.scale, share)};
}

BonePose BodyPlan::Clip::Sample(int bone, float time) const {
    const float place = Clamp01(time) * kSteps;
    // At time 1 the place is 50, but the step stops at 49 with a share of 1, so pose[1] is still
    // the clip's last pose.
    const int step = std::min(ToInt(place), kSteps - 1);
    // Bone 2 starts at pose 2 * 51 = 102.
    const BonePose* pose = &poses[bone * (kSteps + 1) + step];
    return BonePose::Blend(pose[0], pose[1], place - static_cast<float>(step));
}

std::string BodyPlan::FileOf(std::string_view name) {
    return fmt::format("models/{}.plan", name);
}

std::string BodyPlan::Serialize() const {
    BlobWriter blob;
    blob.Write(static_cast<std::uint8_t>(bones.size()));
    for (const Bone& bone : bones) {
        blob.WriteList(bone.name);
        blob.Write(bone.parent);
    }
    blob.Write(static_cast<std::uint16_t>(clips.size()));
    for (const Clip& clip : clips) {
        blob.WriteList(clip.name);
        // Poses go out as raw memory, so a change to BonePose's layout makes baked files
        // unreadable.
        blob.WriteList(clip.poses);
    }
    return blob.bytes();
}

std::shared_ptr<BodyPlan> BodyPlan::Load(std::string_view name) {
    const std::optional<std::string> bytes = Content::Read(FileOf(name));
    if (!bytes) return nullptr;
    BlobReader blob(*bytes);
    auto plan = std::make_shared<BodyPlan>();
    plan->bones.resize(blob.Read<std::uint8_t>());
    for (int index = 0; Bone & bone : plan->bones) {
        blob.ReadList(bone.name);
        bone.parent = blob.Read<int>();
        // Parents must come before their children, which also rules out cycles; a root's -1
        // passes.
        if (bone.parent >= index++) return nullptr;
    }
    plan->clips.resize(blob.Read<std::uint16_t>());
    for (Clip& clip : plan->clips) {
        blob.ReadList(clip.name);
        blob.ReadList(clip.poses);
        if (clip.poses.size() != plan->bones.size() * (kSteps + 1)) return nullptr;
    }
    // The reader's failure sticks, so one test at the end covers every read above.
    return blob.ok() && plan->bones.size() <= kMaxBones ? plan : nullptr;
}

const BodyPlan::Clip* BodyPlan::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

int BodyPlan::FindBone(std::string_view name) const {
    const auto bone = std::ranges::find(bones, name, &Bone::name);
    return bone == bones.end() ? -1 : static_cast<int>(bone - bones.begin());
}

}  // namespace Ostrevan::inline Engine
