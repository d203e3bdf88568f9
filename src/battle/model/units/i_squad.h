#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/units/i_monster_group.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// A unit's place in its squad.
class ISquadMember {
public:
    virtual ~ISquadMember() = default;
    virtual int GetMemberIndex() const = 0;
    virtual void SetMemberIndex(int index) = 0;
    // Whether the member has reached the formation once.
    virtual bool IsJoined() const = 0;
    virtual void SetJoined() = 0;
    // Whether the member found nothing to do on its last turn.
    virtual bool HasBadNextAction() const = 0;
    virtual void SetBadNextAction(bool onOff) = 0;
    virtual void Clear() = 0;
    virtual void Destroy() = 0;
};

// Soldiers of a defence battle that fight together, go where the player sends them and stand in formation.
class ISquad : public IMonsterGroup {
public:
    virtual void SetButtonInfo(View::DefenseButtonInfo* info) = 0;
    virtual View::DefenseButtonInfo* GetButtonInfo() const = 0;
    virtual void ShowSelectedFxs(View::IDefenseInputMngr* inputMngr) = 0;
    virtual bool CanMoveOverTrap() const = 0;
    virtual void MoveTo(const Vec3& pos) = 0;
    virtual Vec3 GetMoveTargetPos() = 0;
    virtual void KillAllMembers() = 0;
    virtual void UpdateAi() = 0;
    virtual void UpdateMoveToSquad(float moveDuration, ISquadMember* member) = 0;
    virtual void CountTimer(float elapsedTime) = 0;
};

}  // namespace Ostrevan::Ingame::Model
