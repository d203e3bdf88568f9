#pragma once

#include <vector>

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/model/common/timer.h"
#include "battle/model/skills/skill.h"
#include "battle/model/units/i_skill_ctrl.h"

namespace Ostrevan::Ingame::Setting {
struct TargetingData;
}

namespace Ostrevan::Ingame::Model {

// A unit's skills. By itself it only counts its cool-downs: the AI, the player's input and the unit's animation events
// drive it. Choosing and running a skill is in skill_ctrl_run.cpp, the player's commands and cards in
// skill_ctrl_user.cpp, and the Wyvel's button in skill_ctrl_wyvel.cpp.
class SkillCtrl final : public Pooled<SkillCtrl>, public ISkillCtrl {
public:
    void SetUnit(Unit& unit, LinkedListNodePool<Cool>& coolPool, LinkedListNodePool<Skill>& skillPool,
                 SkillRandomStartCtrl& randomStartCtrl);

    void SetCards(const Setting::Deck::Cards* cards) override;
    const Setting::Deck::Card* GetWyvelCard() const override { return GetCard(Setting::Deck::WyvelCardIndex); }
    Skill* GetCurSkill() const override { return _curSkill; }
    Skill* GetDefaultSkill() const override { return _defaultSkill; }
    bool IsOnSkill() const override { return _curSkill != nullptr; }
    bool IsOnWyvelButtonSkill() const override { return _curSkill && _curSkill == _wyvelButtonSkill; }
    bool IsOnCasting() const override { return _onCasting; }
    bool CanAbsorbHp() const override { return _canAbsorbHp; }
    bool IsNoSkillTime() const override;
    bool IsNoNormalAtkTime() const override;
    void SetNoSkillTime(float time) override;
    void SetNoNormalAtkTime(float time) override;
    void EnableNextSpell() override { _canNextSpell = true; }
    void StopSkill(bool byCastingFail, bool canDoubleAttack) override;
    void CastingFail() override;
    void SetCasting(bool onOff) override { _onCasting = onOff; }
    void SetComboRecver(bool onOff) override;
    void Combo(bool buttonClickFx) override;
    bool PopButtonClickFx() override;
    void ClearAllSummonCools() override;
    void SetSummonCoolUpCount(int cardIndex, int upCount) override;
    bool IsOnWyvelCool() const override;
    void StartWyvelCool(float maxCool, bool forRespawn) override;
    float GetWyvelRespawnCool() const override;
    void ClearWyvelRespawnCool() override;
    void MakeCool() override;
    void StartRandomCool() override;
    void ApplyAttackSpeed() override;
    void SetAllowedByZone(int skillIndex) override;
    bool TryStartAvailableSkill() override;
    void StartPassiveSkills(bool byDamaged) override;
    bool TryStartUserNormalAtk(bool buttonClickFx) override;
    bool TryStartUserCard(std::span<const int> cardOrder, bool& summoned) override;
    void StartWyvelSkill() override;
    bool IsCannotWyvelSkillFxOn() const override;
    void CountTimer(float elapsedTime) override;
    void UpdateView() override;
    void Destroy() override;

    Skill* GetSkill(int skillIndex) const;
    const Setting::Deck::Card* GetCard(int cardIndex) const;
    Cool* GetSummonCool(int cardIndex) const;
    // A target out of the skill's reach is dropped, but the skill starts all the same.
    void StartUserSkill(Skill& skill, Unit* target, bool hasDistToTarget, float distToTarget);
    // Runs the Wyvel's button skill as an ordinary skill, where StartWyvelSkill only fires its events.
    bool TryStartWyvelButtonSkill();
    static void ShowMessage_CannotWyvelSkill();

private:
    static constexpr float FloatToler = 1e-4f;

    // What the start conditions of skills are tested against.
    struct Situation {
        float combatTime;
        float age;
        float hpRatio;
        bool isBerserker;

        bool Allows(const Skill& skill) const { return skill.CanStartSkill(combatTime, age, hpRatio, isBerserker); }
    };

    // Whom a player's command aims at. The distance is known when targeting chose the unit.
    struct Aim {
        Unit* target = nullptr;
        bool hasDist = false;
        float dist = 0;
    };

    void MakeSkills(LinkedListNodePool<Skill>& skillPool, SkillRandomStartCtrl& randomStartCtrl);
    void DestroySummonCools();
    void ClearSkillWindows();
    Situation GetSituation() const;
    bool CanAct() const;
    bool CanStartAnySkill() const;
    bool IsPaused(const Skill& skill) const;
    Skill* GetAvailableSkill();
    bool TryAimAvailableSkill(const Setting::SkillData& data);
    void StartSkill(Skill* skill);
    void StartCoolAndPauses(Skill& skill, bool canDoubleAttack);

    Aim SelectTarget(const Setting::TargetingData& rule);
    Aim AimUserSkill(const Skill& skill);
    bool MayAttack(Unit* target, const Setting::TargetingData& rule) const;
    Skill* GetLeaderSkill(const Setting::Deck::Card& card) const;
    void PlayCard(int cardIndex);

    bool HasWyvelButton() const;
    Unit* PayForWyvelSkill(bool wyvelIsReady, Aim& aim);
    Aim AimWyvelSkill(Unit& leader);
    void AimAheadOf(const Unit& leader);
    LinkedListNodePool<Cool>* _coolPool = nullptr;
    Unit* _owner = nullptr;
    LinkedList<Skill> _skillsHead;  // By skill index.
    Skill* _defaultSkill = nullptr;
    Skill* _wyvelButtonSkill = nullptr;
    // Both run between SetUnit and Destroy, on the steps on which the skills count (`_ticks`, the owner's).
    bool _hasTimers = false;
    const uint64_t* _ticks = nullptr;
    StepCountdown _noSkillTimer;
    StepCountdown _noNormalAtkTimer;

    Skill* _curSkill = nullptr;
    bool _canNextSpell = true;  // False during a special skill, until its animation allows the next.
    bool _canCombo = false;
    bool _buttonClickFx = false;       // The next hit or missile shows the button's effect.
    bool _buttonClickFxResvd = false;  // The same for the next step of the combo.
    bool _onCasting = false;
    bool _canAbsorbHp = false;
    bool _doubleAttack = false;

    const Setting::Deck::Cards* _cards = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
