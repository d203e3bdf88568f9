#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace Ostrevan::inline Engine {

// How far one bone is from its rest.
struct BonePose {
    Quat rotation;
    Vec3 offset;
    Vec3 scale = kOne3;

    static BonePose Blend(const BonePose& from, const BonePose& to, float share);
};

// A tree of bones with the clips that every model built on it shares. Where the joints lie is up to each model.
struct BodyPlan {
    static constexpr int kMaxBones = 20;
    // Each clip is stored as this many even steps, plus its end.
    static constexpr int kSteps = 50;

    struct Bone {
        std::string name;
        int parent = -1;  // always earlier in the list
    };

    struct Clip {
        std::string name;
        std::vector<BonePose> poses;  // bone by bone, kSteps + 1 each

        // `time` runs from 0 to 1.
        BonePose Sample(int bone, float time) const;
    };

    static std::shared_ptr<BodyPlan> Load(std::string_view name);
    static std::string FileOf(std::string_view name);
    std::string Serialize() const;

    const Clip* FindClip(std::string_view name) const;
    // -1 when there is none.
    int FindBone(std::string_view name) const;

    std::vector<Bone> bones;
    std::vector<Clip> clips;
};

}  // namespace Ostrevan::inline Engine
