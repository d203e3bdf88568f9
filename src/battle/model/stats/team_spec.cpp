/*
 * Collects the team-wide bonuses and penalties from talents, deck cards and the tower. Every call
 * adds to the running totals, so a card or a tower stage passed twice counts twice.
 */
#include "battle/model/stats/team_spec.h"

#include "battle/model/common/side_profile.h"

#include "core/tables/db_stage_tower.h"
#include "core/tables/db_stage_tower_tier.h"
#include "core/tables/db_stat.h"

namespace Ostrevan::Ingame::Model {

namespace {

constexpr int kAbilRoamerDamageDown = 33;
constexpr int kAbilDamageDownOnFollow = 44;

}  // namespace

TeamSpec::TeamSpec(const ISideProfile* profile) {
    if (!profile) return;
    float value = 0;
    if (profile->TryGetTalentValue(DbStatType::MaxSpUp, value)) _maxSpUp.Add(value);
    if (profile->TryGetTalentValue(DbStatType::MarbleSpUp, value)) _marbleSpUpRatio.Add(value);
}

void TeamSpec::AddDeckCardItems(int cardId, const ISideProfile& profile) {
    float value = 0;
    // Ability and item are asked separately and both may count; a failed lookup adds nothing.
    const auto addCardValues = [&](DbStatType statType, Sum& sum) {
        if (profile.TryGetAbilValue(cardId, statType, value)) sum.Add(value);
        if (profile.TryGetItemValue(cardId, statType, value)) sum.Add(value);
    };
    addCardValues(DbStatType::MaxSpUp, _maxSpUp);
    addCardValues(DbStatType::MarbleSpUp, _marbleSpUpRatio);
    // The values are reductions, so they are subtracted: 0.1 lowers the change in received damage
    // by 0.1.
    if (profile.TryGetAbilValueByAbilId(cardId, kAbilRoamerDamageDown, value)) _recvRoamerDmgRatioChange -= value;
    if (profile.TryGetAbilValueByAbilId(cardId, kAbilDamageDownOnFollow, value)) _recvDmgRatioChangeOnFollow -= value;
}

void TeamSpec::SetSpUpInTower(const ISideProfile* profile, int stageId) {
    if (profile) {
        const int tier = profile->GetTowerTier();
        _marbleSpUpRatio.Add(-DbStageTowerTier::instance()->GetFloat(tier, DbStageTowerTier_Float::spRatio));
    }
    _marbleSpUpRatio.Add(-DbStageTower::instance()->GetFloat(stageId, DbStageTower_Float::spRatio));
}

}  // namespace Ostrevan::Ingame::Model
