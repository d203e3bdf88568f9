#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/render/body_plan.h"

namespace Ostrevan::Baking {

class Bake;

struct BuiltPlan {
    BodyPlan plan;
    std::vector<Vec3> joints;  // where a model has them unless it says otherwise
};

// Works a plan's poses, keys and waves out into evenly sampled clips.
BuiltPlan BuildPlan(Bake& bake, const Json& source);

// "arm.L" for "arm.R" and back; a bone in the middle is its own twin.
std::string TwinOf(std::string_view bone);

}  // namespace Ostrevan::Baking
