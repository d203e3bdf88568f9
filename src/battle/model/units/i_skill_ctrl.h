#pragma once

#include <span>
#include <vector>

#include "battle/setup/records/deck.h"

namespace Ostrevan::Ingame::Model {

class Cool;
class Skill;

// Chooses, starts and ends a unit's skills, and keeps their cool-downs. A leader's also plays the deck's cards.
class ISkillCtrl {
public:
    virtual ~ISkillCtrl() = default;

    // The cards must outlive the unit's life.
    virtual void SetCards(const Setting::Deck::Cards* cards) = 0;
    virtual const Setting::Deck::Card* GetWyvelCard() const = 0;

    // The running skill.
    virtual Skill* GetCurSkill() const = 0;
    virtual Skill* GetDefaultSkill() const = 0;
    virtual bool IsOnSkill() const = 0;
    virtual bool IsOnWyvelButtonSkill() const = 0;
    virtual bool IsOnCasting() const = 0;
    virtual bool CanAbsorbHp() const = 0;

    // The pauses between skills. A longer running pause stays.
    virtual bool IsNoSkillTime() const = 0;
    virtual bool IsNoNormalAtkTime() const = 0;
    virtual void SetNoSkillTime(float time) = 0;
    virtual void SetNoNormalAtkTime(float time) = 0;

    // What the skill's animation reports.
    virtual void EnableNextSpell() = 0;
    virtual void StopSkill(bool byCastingFail, bool canDoubleAttack) = 0;
    virtual void CastingFail() = 0;
    virtual void SetCasting(bool onOff) = 0;
    virtual void SetComboRecver(bool onOff) = 0;
    virtual void Combo(bool buttonClickFx) = 0;
    virtual bool PopButtonClickFx() = 0;

    // Cool-downs. The Wyvel's is that of card 0.
    virtual void ClearAllSummonCools() = 0;
    virtual void SetSummonCoolUpCount(int cardIndex, int upCount) = 0;
    virtual bool IsOnWyvelCool() const = 0;
    virtual void StartWyvelCool(float maxCool, bool forRespawn) = 0;
    virtual float GetWyvelRespawnCool() const = 0;
    virtual void ClearWyvelRespawnCool() = 0;
    virtual void MakeCool() = 0;
    virtual void StartRandomCool() = 0;
    virtual void ApplyAttackSpeed() = 0;
    virtual void SetAllowedByZone(int skillIndex) = 0;

    // The AI's commands. True also when the unit must first finish its step and will be asked again.
    virtual bool TryStartAvailableSkill() = 0;
    virtual void StartPassiveSkills(bool byDamaged) = 0;

    // The player's commands.
    virtual bool TryStartUserNormalAtk(bool buttonClickFx) = 0;
    // Plays the first of these cards that can be played. True only when it also started a leader skill.
    virtual bool TryStartUserCard(std::span<const int> cardOrder, bool& summoned) = 0;
    virtual void StartWyvelSkill() = 0;
    virtual bool IsCannotWyvelSkillFxOn() const = 0;

    virtual void CountTimer(float elapsedTime) = 0;
    // Shows the cards' cool-downs; only a unit that holds cards has any to show.
    virtual void UpdateView() = 0;
    virtual void Destroy() = 0;

    // Inline, so that a unit's frame passes a controller without cards, the usual case, by without a call.
    bool HoldsCards() const { return !_summonCool.empty(); }

protected:
    std::vector<Cool*> _summonCool;  // By card index; null for an empty slot.
};

}  // namespace Ostrevan::Ingame::Model
