// The player's attack and card buttons.

#include "battle/model/common/model_handler.h"
#include "battle/model/skills/cool.h"
#include "battle/model/skills/skill_ctrl.h"
#include "battle/model/targeting/targeting.h"
#include "battle/model/units/sp.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/skill_data.h"
#include "battle/view/common/view_handler.h"

namespace Ostrevan::Ingame::Model {

using Setting::Deck;

// Only the pointer to the deck is kept, so the deck must outlive its use here. Null removes the
// cards and their cool-downs.
void SkillCtrl::SetCards(const Deck::Cards* cards) {
    if (!_owner) return;
    DestroySummonCools();
    _cards = cards;
    if (!cards) return;

    const int count = static_cast<int>(cards->size());
    // Empty slots keep a null entry, so that a cool-down has the same index as its card.
    _summonCool.resize(count);
    // DestroySummonCools has just switched the counting off; a deck with slots switches it on
    // again.
    _owner->SetSkillsCountSteps(count > 0);
    if (Team* team = ModelHandler::instance()->GetTeam(_owner->GetTeamId())) team->SetSummonCardCount(count);

    View::IViewHandler* hud = _owner->IsMyTeam() ? View::ViewHandler::instance() : nullptr;
    for (int index = count - 1; index >= 0; --index) {
        const Deck::Card* card = GetCard(index);
        if (!card) {
            if (hud) hud->SetLockedSkill(index);
            continue;
        }
        Cool* cool = _summonCool[index] = Cool::Make(*_coolPool);
        cool->InitSummonCool(index, card->summonCool, card->summonCoolUpRatio);
        // The leader's skill gets the same cool-down object as its card, not a copy.
        if (Skill* skill = GetLeaderSkill(*card)) skill->SetSummonCool(cool);
        if (hud) hud->SetSkill(index, card->summonSp, card->iconIdle, card->iconOff, card->iconAtlas);
    }
}

void SkillCtrl::DestroySummonCools() {
    for (Cool* cool : LastToFirst(_summonCool)) cool->Destroy();
    _summonCool.clear();
    if (_owner) _owner->SetSkillsCountSteps(false);
}

// Null stands for no deck, an index out of range or an empty slot alike.
const Deck::Card* SkillCtrl::GetCard(int cardIndex) const {
    if (!_cards || cardIndex < 0 || cardIndex >= std::ssize(*_cards)) return nullptr;
    const std::optional<Deck::Card>& slot = (*_cards)[cardIndex];
    return slot ? &*slot : nullptr;
}

// SetCards makes a cool-down for each card that is present, so wherever GetCard returns a card
// this is not null. The card methods below rely on that.
Cool* SkillCtrl::GetSummonCool(int cardIndex) const {
    return cardIndex >= 0 && cardIndex < std::ssize(_summonCool) ? _summonCool[cardIndex] : nullptr;
}

// An index of 0 or less marks a card that only summons.
Skill* SkillCtrl::GetLeaderSkill(const Deck::Card& card) const {
    return card.leaderSkillIndex > 0 ? GetSkill(card.leaderSkillIndex) : nullptr;
}

void SkillCtrl::ClearAllSummonCools() {
    for (Cool* cool : LastToFirst(_summonCool)) cool->ClearCool();
}

void SkillCtrl::SetSummonCoolUpCount(int cardIndex, int upCount) {
    if (Cool* cool = GetSummonCool(cardIndex)) cool->SetCoolUpCount(upCount);
}

bool SkillCtrl::TryStartUserNormalAtk(bool buttonClickFx) {
    if (!_defaultSkill || !CanStartAnySkill() || IsNoNormalAtkTime() || !GetSituation().Allows(*_defaultSkill))
        return false;

    // Finding no target does not refuse the press: the attack starts without one.
    const Aim aim = AimUserSkill(*_defaultSkill);
    StartUserSkill(*_defaultSkill, aim.target, aim.hasDist, aim.dist);
    _buttonClickFx = buttonClickFx;
    return true;
}

// Plays at most one card, the first in the given order that is affordable and ready. The result
// says whether a leader skill has started, while summoned says whether a card was played; a card
// that only summons gives false and true.
bool SkillCtrl::TryStartUserCard(std::span<const int> cardOrder, bool& summoned) {
    summoned = false;
    if (!_owner || !_skillsHead.GetHead() || _owner->IsFlagOn(UnitFlag::State_DieOrVegetable) || !_owner->GetSp())
        return false;

    // The tutorial halts the battle until the player has played the card that it points at.
    IModelHandler& model = *ModelHandler::instance();
    const bool halted = !model.IsAiUpdateOn();
    if (halted && !model.IsCardSummonTutorialOn()) return false;

    for (const int cardIndex : cardOrder) {
        if (halted && cardIndex != model.GetCardSummonTutorial()) continue;
        const Deck::Card* card = GetCard(cardIndex);
        if (!card || !_owner->GetSp()->HasEnoughSp(card->summonSp)) continue;

        Skill* skill = GetLeaderSkill(*card);
        // A leader skill needs a leader who is free to act. A card without one depends on its own
        // cool-down alone, so it can be played in the middle of a skill.
        const bool ready = skill ? _canNextSpell && CanAct() && !IsPaused(*skill) && GetSituation().Allows(*skill)
                                 : !GetSummonCool(cardIndex)->IsOnCool();
        if (!ready) continue;

        // Aimed before the card is played, so that the units it summons have no influence on the
        // choice.
        const Aim aim = skill ? AimUserSkill(*skill) : Aim();
        PlayCard(cardIndex);
        summoned = true;
        if (skill) StartUserSkill(*skill, aim.target, aim.hasDist, aim.dist);
        return skill != nullptr;
    }
    return false;
}

// While SP stands above its maximum, cards can be played as fast as they are tapped.
void SkillCtrl::PlayCard(int cardIndex) {
    Sp& sp = *_owner->GetSp();
    sp.AddSp(static_cast<float>(-GetCard(cardIndex)->summonSp));
    // Tested after paying. With a maximum of 10, a cost of 2 takes 13 SP to 11 and starts no
    // cool-down, while a cost of 4 takes it to 9 and starts one.
    if (!sp.IsOverMax()) GetSummonCool(cardIndex)->Start();
    ModelHandler::instance()->SummonCardUnits(_owner, cardIndex);
}

// The marked target if it will do; otherwise the choice of targeting, which is then marked.
SkillCtrl::Aim SkillCtrl::AimUserSkill(const Skill& skill) {
    const Setting::SkillData& data = *skill.GetSkillData();
    if (data.withoutTarget) return {};

    const Setting::TargetingData& rule = data.targetingData;
    const float detectRange = _owner->GetPhy()->GetDetectRange();
    Unit* marked = _owner->GetMarkedTarget();
    // The mark is tested against the detection range, not the skill's reach, so a marked unit can
    // pass here and still be too far for the skill. It is returned without a distance, which makes
    // StartUserSkill measure the reach itself. Skills for teammates skip the mark.
    if (!Targeting::IsTeammateRule(rule) && MayAttack(marked, rule) &&
        Targeting::IsUnitInRange(marked, _owner, detectRange, &rule))
        return {marked};

    const Aim aim = SelectTarget(rule);
    // If targeting finds nobody, this replaces the old mark with null.
    _owner->SetMarkedTarget(aim.target, detectRange <= aim.dist);
    return aim;
}

// Accepts null and answers false, so callers can pass a marked target unchecked.
bool SkillCtrl::MayAttack(Unit* target, const Setting::TargetingData& rule) const {
    if (!target || (_owner->IsFlagOn(UnitFlag::Inborn_AttackOnlyLeaderBoss) && !target->IsLeaderOrBoss())) return false;
    return Targeting::CanTargeting(_owner, target, &rule);
}

void SkillCtrl::StartUserSkill(Skill& skill, Unit* target, bool hasDistToTarget, float distToTarget) {
    if (!_owner) return;
    const Setting::SkillData& data = *skill.GetSkillData();
    // A skill without a target leaves the owner's current target as it is, unlike
    // TryAimAvailableSkill, which clears it.
    if (!data.withoutTarget) {
        const Setting::TargetingData& rule = data.targetingData;
        // A known distance must be strictly below distEnd: with a reach of 5, a unit at exactly 5
        // is out.
        const bool inReach =
            target && (hasDistToTarget ? distToTarget < rule.distEnd
                                       : Targeting::IsUnitInRange(target, _owner, rule.distEnd, &rule));
        UnitPhy& phy = *_owner->GetPhy();
        // The target is about to be dropped, so the owner is turned towards it now and the skill
        // still goes in its direction.
        if (target && !inReach && data.lookAtTarget)
            phy.ResetRootForward(target->GetPhy()->GetRootPos() - phy.GetRootPos());
        _owner->SetTarget(inReach ? target : nullptr, false);
        if (inReach && data.lookAtTarget) _owner->LookAtTarget(true);
    }
    StartSkill(&skill);
}

}  // namespace Ostrevan::Ingame::Model
