#pragma once

#include <vector>

#include "battle/model/units/unit_ai.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// Decides for a leader: it obeys the player's buffered input, and attacks the closest enemy whenever it stands still.
class AiLeader final : public IUnitAi {
public:
    void UpdateAi(Unit* unit) override;

    static bool HasMarkedTargetInRange(Unit* unit);
    static void UpdateMarkedTarget(Unit* unit);
    static void ShowMessage_CannotSummonCard(const std::vector<int>* userCardOrder);
    // What is left of a decision while AI is paused: finish the attack, or face the target.
    static void ContinueCurrentAction(Unit* unit, bool hasUserAtk, bool isUserAtkStart, bool hasUserAtkCancel);

private:
    // What the player asks of the leader in this step.
    struct Intent {
        bool hasUserAtk = false;
        bool isUserAtkStart = false;
        bool hasUserAtkCancel = false;
        bool hasAttackInput = false;
        bool hasUserMove = false;
        Vec3 moveDir{};
        const std::vector<int>* cardOrder = nullptr;
    };

    static void DropImpossibleWyvelSkill(Unit* unit);
    static Intent ReadInput(Unit* unit);
    static bool TryPlayCards(Unit* unit, const std::vector<int>* cardOrder);
    static bool TryAttack(Unit* unit, const Intent& intent);
    static bool FindMarkedTargetInRange(Unit* unit);
};

}  // namespace Ostrevan::Ingame::Model
