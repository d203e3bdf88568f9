// The short form of a unit, as content writes it under the key `unit`. docs/content/units.md explains it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/fields.h"
#include "engine/base/json.h"
#include "engine/math/math.h"

namespace Ostrevan::Baking {

struct ClipForm {
    std::string pose;
    float length = 1;
    // The trigger, such as RushEnd, until which the pose is held.
    std::string until;
    // A hit that stops the unit makes the skill fail.
    bool casting = false;
    // From a share of the clip to what happens then.
    Json events;
    OSV_FIELDS(pose, length, until, casting, events)
};

// A skill has one of `clips`, `combo`, `passive` and `button`.
struct SkillForm {
    // Its row in a skill table; the first of them when it levels.
    int id = 0;
    std::vector<ClipForm> clips;
    std::vector<ClipForm> combo;
    Json passive;
    Json button;
    // Fields of its SkillData that no table sets.
    Json data;
    OSV_FIELDS(id, clips, combo, passive, button, data)
};

struct UnitForm {
    enum class Role { Other, Leader, Boss };

    int id = 0;
    Role role = Role::Other;
    std::string model;
    float scale = 1;
    float radius = 0.4f;
    float height = 1.4f;
    // Where missiles leave; before the chest when it is not given.
    std::optional<Vec3> muzzle;
    // More components for the figure's node, and fields of its UnitAnimCtrl.
    Json body;
    Json controller;

    ClipForm idle{"idle", 1.6f};
    ClipForm move{"move", 0.5f};
    ClipForm die{"die", 1};
    std::optional<ClipForm> summon;
    // Held while a switch is on.
    std::optional<ClipForm> switchedOn;
    Json opened;
    std::vector<SkillForm> skills;
    OSV_FIELDS(id, role, model, scale, radius, height, muzzle, body, controller, idle, move, die, summon, switchedOn,
               opened, skills)
};

}  // namespace Ostrevan::Baking
