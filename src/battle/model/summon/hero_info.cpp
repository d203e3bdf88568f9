/*
 * Makes hero entries from defence cards and hands each summon to the hero spawner, which knows the
 * id of the current hero. A summon at a clicked point prefers the place of the current hero or the
 * castle and lets the cool-down start, while a summon at a node uses the node's pose and
 * suppresses it. The spawner gets the button info by pointer, so the entry must outlive that use.
 */
#include "battle/model/summon/hero_info.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/i_hero_spawner.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/defense_deck.h"
#include "battle/setup/records/defense_setting.h"

namespace Ostrevan::Ingame::Model {

std::unique_ptr<HeroInfo> HeroInfo::Make(SummonCategory categoryType, int playerTeamId,
                                         const Setting::DefenseCard* defenseCard, OnClicked onButtonClicked,
                                         IHeroSpawner* heroSpawner) {
    Setting::UnitModelId* modelId = RegisterCardUnit(playerTeamId, defenseCard);
    if (!modelId) return nullptr;
    return std::make_unique<HeroInfo>(categoryType, *defenseCard->prefab, modelId, std::move(onButtonClicked),
                                      defenseCard->locked, heroSpawner);
}

HeroInfo::HeroInfo(SummonCategory categoryType, const Setting::UnitViewData& unitViewData,
                   Setting::UnitModelId* modelId, OnClicked onButtonClicked, bool isLocked, IHeroSpawner* heroSpawner)
    : SummonInfo(categoryType, std::move(onButtonClicked), isLocked), _modelId(modelId), _heroSpawner(heroSpawner) {
    // Only the id is read from the view data, which is not kept.
    _buttonInfo.SetCardUid(unitViewData.unitData.id);
}

void HeroInfo::Summon(int, const Vec3& pos, int, int, Setting::DefenseSetting* defenseSetting, Setting::MapSetting*) {
    if (!_heroSpawner) return;
    Vec3 place = pos;
    Vec3 forward = kForward;
    // The current hero's place comes first, then the castle's, then the click. With a hero at (2,
    // 0, 3), a click at (8, 0, 8) puts the new one at (2, 0, 3), facing the same way.
    if (const Unit* hero = ModelHandler::instance()->GetUnit(_heroSpawner->GetHeroId())) {
        place = hero->GetPhy()->GetRootPos();
        forward = hero->GetPhy()->GetRootForwardXZNorm();
    } else if (defenseSetting && defenseSetting->castlePos) {
        place = defenseSetting->castlePos->Position();
        forward = defenseSetting->castlePos->Forward();
    }
    _heroSpawner->Spawn(place, forward, _modelId, &_buttonInfo, /*dontStartCool=*/false);
}

void HeroInfo::Summon(int, Node* posTr, Setting::DefenseSetting*, Setting::MapSetting*) {
    if (!_heroSpawner || !posTr) return;
    _heroSpawner->Spawn(posTr->Position(), posTr->Forward(), _modelId, &_buttonInfo, /*dontStartCool=*/true);
}

}  // namespace Ostrevan::Ingame::Model
