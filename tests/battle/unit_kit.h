#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/setup/records/unit_view_data.h"
#include "battle/view/units/unit_anim_ctrl.h"
#include "engine/anim/anim_graph.h"

namespace Ostrevan::Testing {

// A unit template made in code. It starts as an unarmed walker with 100 HP, 10 attack, speed 3 and radius 0.4, whose
// clips idle and die. Shape it before its first unit is spawned. With `data().id` 0 the tables leave it alone.
class UnitKit {
public:
    static constexpr float kHitTime = 0.2f;
    static constexpr float kSkillTime = 0.4f;
    static constexpr float kDieTime = 0.5f;

    // With a path, `Templates::Load` finds it.
    explicit UnitKit(const std::string& name, std::string_view path = {});

    Node* node() const { return _viewData->node(); }
    Ingame::Setting::UnitViewData& viewData() const { return *_viewData; }
    Ingame::Setting::UnitData& data() const { return _viewData->unitData; }
    Ingame::View::UnitAnimCtrl& anim() const { return *_anim; }
    Ingame::Setting::ModelEventParam& params() const { return _anim->modelEventParam; }
    AnimGraph& graph() const { return *_graph; }

    // A skill whose clip fires `events` and then ends. The reference lasts until the next skill is added.
    Ingame::Setting::SkillData& AddSkill(float range, float cool, std::vector<ClipEvent> events,
                                         float length = kSkillTime);
    // A normal attack that takes the unit's attack value off its target's HP.
    UnitKit& Melee(float range = 1, float cool = 0.5f);
    // Adds a hit to `dealParams` and gives its element.
    int AddDeal(const Ingame::Setting::ImpactParam& impact);
    // An impact on the target. Damage is a multiple of the dealer's attack.
    static Ingame::Setting::ImpactParam Impact(Ingame::Setting::ImpactType type, float value, float duration = 0);

    // The death clip fires this instead of `DieEnd`.
    UnitKit& EndDeathWith(std::string call);
    // It never moves or thinks of attacking, and has HP enough for any test.
    UnitKit& Dummy();

private:
    Ingame::Setting::UnitViewData* _viewData;
    Ingame::View::UnitAnimCtrl* _anim;
    std::shared_ptr<AnimGraph> _graph = std::make_shared<AnimGraph>();
};

}  // namespace Ostrevan::Testing
