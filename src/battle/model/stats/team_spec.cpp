#include "battle/model/stats/team_spec.h"

#include "core/tables/db_stage_tower.h"
#include "core/tables/db_stage_tower_tier.h"
#include "core/tables/db_stat.h"
#include "player/card_stat_calc.h"
#include "player/user.h"

namespace Ostrevan::Ingame::Model {

namespace {

constexpr int kAbilRoamerDamageDown = 33;
constexpr int kAbilDamageDownOnFollow = 44;

}  // namespace

TeamSpec::TeamSpec(const User* user) {
    if (!user) return;
    float value = 0;
    if (user->TryGetTalentStatValue(static_cast<int>(DbStatType::MaxSpUp), value)) _maxSpUp.Add(value);
    if (user->TryGetTalentStatValue(static_cast<int>(DbStatType::MarbleSpUp), value)) _marbleSpUpRatio.Add(value);
}

void TeamSpec::AddDeckCardItems(const Card* card, const User* user) {
    CardStatCalc calc(card, user);
    float value = 0;
    const auto addCardValues = [&](DbStatType statType, Sum& sum) {
        if (calc.TryGetAbilValue(statType, value)) sum.Add(value);
        if (calc.TryGetItemValue(statType, value)) sum.Add(value);
    };
    addCardValues(DbStatType::MaxSpUp, _maxSpUp);
    addCardValues(DbStatType::MarbleSpUp, _marbleSpUpRatio);
    if (calc.TryGetAbilValueByAbilId(kAbilRoamerDamageDown, value)) _recvRoamerDmgRatioChange -= value;
    if (calc.TryGetAbilValueByAbilId(kAbilDamageDownOnFollow, value)) _recvDmgRatioChangeOnFollow -= value;
}

void TeamSpec::SetSpUpInTower(const User* user, int stageId) {
    if (user) {
        const int tier = user->infiniteTower.tier;
        _marbleSpUpRatio.Add(-DbStageTowerTier::instance()->GetFloat(tier, DbStageTowerTier_Float::spRatio));
    }
    _marbleSpUpRatio.Add(-DbStageTower::instance()->GetFloat(stageId, DbStageTower_Float::spRatio));
}

}  // namespace Ostrevan::Ingame::Model
