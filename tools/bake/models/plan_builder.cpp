/*
 * Builds a skeleton from its JSON source and bakes its clips into evenly spaced poses. Build adds
 * the bones first, since stance, poses and waves are all stored by bone index, then lays out the
 * stance, which every key of every clip starts from. For each clip, ReadKeys makes full poses with
 * Apply, Sample blends between them, and WithWave adds the swinging and turns the angles into a
 * BonePose. Build moves the result out, so a PlanBuilder serves for one call.
 */
#include "bake/models/plan_builder.h"

#include <fmt/format.h>

#include "bake/bake.h"
#include "engine/base/format.h"

namespace Ostrevan::Baking {
namespace {

// Depths 0 to 16 are allowed; a pose that names itself, directly or through others, fails at 17
// instead of recursing without end.
constexpr int kDeepestPose = 16;
constexpr Vec3 kMirrorMove{-1, 1, 1};
// A mirror across the plane x = 0 keeps turns about x and reverses those about y and z, the
// opposite of what it does to a move.
constexpr Vec3 kMirrorTurn{1, -1, -1};

// Angles stay angles until they are sampled, so that a key may turn a bone more than half way round.
struct Posture {
    Vec3 turn;
    Vec3 move;
    float stretch = 1;  // taller and thinner, keeping the volume
    float size = 1;
    OSV_FIELDS(turn, move, stretch, size)
};
using Pose = std::vector<Posture>;

enum class Ease { Smooth, Linear, In, Out };

struct Key {
    float time;
    Ease ease;  // of the way to this key
    Pose pose;
};

struct Wave {
    Vec3 turn;
    Vec3 move;
    float stretch = 0;
    // Grows with time and is added in full by the end of the clip, so 360 on one axis is one whole
    // turn.
    Vec3 spin;
    // Whole, so that the swing at the end of the clip equals the swing at its start.
    int cycles = 1;
    // In cycles, not degrees: 0.25 starts the wave at its peak.
    float phase = 0;
    bool alternate = false;  // the left side is half a cycle behind
    OSV_FIELDS(turn, move, stretch, spin, cycles, phase, alternate)
};

struct BoneSource {
    Json parent;
    Vec3 at;
    OSV_FIELDS(parent, at)
};

struct ClipSource {
    Json keys;
    Json waves;
    OSV_FIELDS(keys, waves)
};

struct PlanSource {
    Json bones, stance, poses, waves, clips;
    OSV_FIELDS(bones, stance, poses, waves, clips)
};

// Maps 0 to 0 and 1 to 1 in each case. At t = 0.25, Smooth gives 0.156, In 0.0625 and Out 0.4375.
float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - (1 - t) * (1 - t);
    }
    return t;
}

Posture Sample(const std::vector<Key>& keys, int bone, float time) {
    // Finds the first key later than `time`. With keys at 0, 0.5 and 1, a time of 0.5 lies between
    // the last two with t = 0, so a key's own pose is met exactly. Before the first key and after
    // the last, that key's pose holds. `keys` must not be empty, which ReadKeys sees to.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->pose[bone];
    const Key& last = next[-1];
    if (next == keys.end()) return last.pose[bone];
    const float t = Eased(next->ease, InverseLerp(last.time, next->time, time));
    const Posture &from = last.pose[bone], &to = next->pose[bone];
    return {Lerp(from.turn, to.turn, t), Lerp(from.move, to.move, t), Lerp(from.stretch, to.stretch, t),
            Lerp(from.size, to.size, t)};
}

BonePose WithWave(const Posture& posture, const Wave& wave, float time) {
    const float swing = std::sin(2 * kPi * (time * static_cast<float>(wave.cycles) + wave.phase));
    const float tall = std::max(posture.stretch + wave.stretch * swing, 0.01f);
    // The volume, tall * wide * wide, stays 1: a height of 4 gives a width of 0.5. Below a height
    // of 0.64 the width stops at 1.25 and the volume shrinks.
    const float wide = std::min(1 / std::sqrt(tall), 1.25f);
    return {Euler(posture.turn + wave.turn * swing + wave.spin * time), posture.move + wave.move * swing,
            Vec3(wide, tall, wide) * posture.size};
}

class PlanBuilder {
public:
    PlanBuilder(Bake& bake, const Json& source) : _bake(bake), _source(bake.Read<PlanSource>(source)) {}

    BuiltPlan Build() {
        for (const auto& [name, json] : _source.bones.Items()) {
            const auto bone = _bake.Read<BoneSource>(json);
            AddBone(json, name, bone.parent.AsString(), bone.at);
            // "hand.R" on "arm.R" also yields "hand.L" on "arm.L", while a parent without a side
            // is shared by both. The source therefore lists the right bones only.
            if (name.ends_with(".R"))
                AddBone(json, TwinOf(name), TwinOf(bone.parent.AsString()), bone.at * kMirrorMove);
        }
        // Needs the final bone count, and must be filled before any clip, as ReadKeys copies it.
        _stance.resize(_built.joints.size());
        Apply(_source.stance, _stance, 0);
        for (const auto& [name, json] : _source.clips.Items()) AddClip(name, _bake.Read<ClipSource>(json));
        return std::move(_built);
    }

private:
    void AddBone(const Json& where, const std::string& name, const std::string& parent, const Vec3& joint) {
        // Looked up before the bone itself is added, so a parent's index is smaller than its
        // child's. Code that walks the bones in order, as Posed does, can rely on the parent being
        // done.
        const int parentIndex = _built.plan.FindBone(parent);
        if (!parent.empty() && parentIndex < 0) _bake.Fail(where, fmt::format("the parent {} must come first", parent));
        if (_built.joints.size() == BodyPlan::kMaxBones)
            _bake.Fail(where, fmt::format("a plan has at most {} bones", BodyPlan::kMaxBones));
        _built.plan.bones.push_back({name, parentIndex});
        _built.joints.push_back(joint);
    }

    // A name without its side sets both: the right as written and the left mirrored.
    template <class T>
    void Assign(std::vector<T>& perBone, const std::string& name, const Json& where, const T& value, T mirrored) const {
        // An exact name wins, so "arm.L" sets the left arm alone, as written and not mirrored.
        if (const int bone = _built.plan.FindBone(name); bone >= 0) {
            perBone[bone] = value;
            return;
        }
        const int right = _built.plan.FindBone(name + ".R");
        if (right < 0) _bake.Fail(where, fmt::format("there is no bone {}", name));
        mirrored.turn *= kMirrorTurn;
        mirrored.move *= kMirrorMove;
        perBone[right] = value;
        // Present whenever the right one is, because Build adds them in pairs.
        perBone[_built.plan.FindBone(name + ".L")] = mirrored;
    }

    void Apply(const Json& json, Pose& pose, int depth) const {
        if (depth > kDeepestPose) _bake.Fail(json, "the pose is built on itself");
        // The base goes on first, so that the entries of this pose replace those of the base. It
        // is either a name or a pose written in place.
        if (const Json* base = json.Find("pose")) {
            const Json* named = base->IsString() ? _source.poses.Find(base->AsString()) : base;
            if (!named) _bake.Fail(*base, fmt::format("there is no pose {}", base->AsString()));
            Apply(*named, pose, depth + 1);
        }
        for (const auto& [name, value] : json.Items()) {
            if (name == "pose" || name == "ease") continue;
            // Replaces the bone's whole posture and does not merge: a plain array is a turn alone,
            // and a move the stance gave that bone goes back to zero.
            const Posture posture = value.IsArray() ? Posture{_bake.Read<Vec3>(value)} : _bake.Read<Posture>(value);
            Assign(pose, name, value, posture, posture);
        }
    }

    std::vector<Key> ReadKeys(const Json& json) const {
        std::vector<Key> keys;
        for (const auto& [text, value] : json.Items()) {
            // Text that is no number becomes -1 and fails the same range check.
            const float time = static_cast<float>(ParseNumber<double>(text).value_or(-1));
            if (time < 0 || time > 1 || (!keys.empty() && time <= keys.back().time))
                _bake.Fail(value, "key times must rise from 0 to 1");
            // Starts from the stance, not from the previous key, so a bone this key leaves out
            // returns to its stance.
            keys.push_back({time, value.Has("ease") ? _bake.Read<Ease>(value["ease"]) : Ease::Smooth, _stance});
            Apply(value, keys.back().pose, 0);
        }
        // Without keys the clip holds the stance, and only waves move it.
        if (keys.empty()) keys.push_back({0, Ease::Smooth, _stance});
        return keys;
    }

    void AddClip(const std::string& name, const ClipSource& source) {
        const std::vector<Key> keys = ReadKeys(source.keys);
        std::vector<Wave> waves(_stance.size());
        // A clip's own waves replace the plan's as a set; the two are not combined.
        for (const auto& [bone, json] : (source.waves.IsNull() ? _source.waves : source.waves).Items()) {
            const auto wave = _bake.Read<Wave>(json);
            Wave left = wave;
            // Assign mirrors turn and move but not phase and spin, so these are prepared here.
            // They count only when the name stands for both sides.
            left.phase += wave.alternate ? 0.5f : 0;
            left.spin *= kMirrorTurn;
            Assign(waves, bone, json, wave, left);
        }
        BodyPlan::Clip& clip = _built.plan.clips.emplace_back(name);
        for (int bone = 0; bone < std::ssize(waves); ++bone) {
            // Both ends are included, so each bone has kSteps + 1 poses in a row, and step s of
            // bone b is at b * (kSteps + 1) + s.
            for (int step = 0; step <= BodyPlan::kSteps; ++step) {
                const float time = static_cast<float>(step) / BodyPlan::kSteps;
                clip.poses.push_back(WithWave(Sample(keys, bone, time), waves[bone], time));
            }
        }
    }

    Bake& _bake;
    const PlanSource _source;
    BuiltPlan _built;
    Pose _stance;
};

}  // namespace

std::string TwinOf(std::string_view bone) {
    std::string twin(bone);
    // Both tests read `bone`, not the changed copy, or the second would undo the first.
    if (bone.ends_with(".R")) twin.back() = 'L';
    if (bone.ends_with(".L")) twin.back() = 'R';
    return twin;
}

BuiltPlan BuildPlan(Bake& bake, const Json& source) {
    return PlanBuilder(bake, source).Build();
}

}  // namespace Ostrevan::Baking
