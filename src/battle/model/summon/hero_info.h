/*
 * Declares the summon entry for heroes, which registers its unit when made and leaves the spawning
 * itself to an IHeroSpawner.
 */
#pragma once

#include "battle/model/summon/summon_info.h"

namespace Ostrevan::Ingame::Model {

// Calls a hero, who takes the place of the one before.
class HeroInfo final : public SummonInfo {
public:
    static std::unique_ptr<HeroInfo> Make(SummonCategory categoryType, int playerTeamId,
                                          const Setting::DefenseCard* defenseCard, OnClicked onButtonClicked,
                                          IHeroSpawner* heroSpawner);
    HeroInfo(SummonCategory categoryType, const Setting::UnitViewData& unitViewData, Setting::UnitModelId* modelId,
             OnClicked onButtonClicked, bool isLocked, IHeroSpawner* heroSpawner);

    // The given position counts only when there is neither a current hero nor a castle position.
    void Summon(int playerTeamId, const Vec3& pos, int blockIdX, int blockIdZ, Setting::DefenseSetting* defenseSetting,
                Setting::MapSetting* mapSetting) override;
    void Summon(int playerTeamId, Node* posTr, Setting::DefenseSetting* defenseSetting,
                Setting::MapSetting* mapSetting) override;

private:
    Setting::UnitModelId* _modelId;
    // Not owned; when it is null, both Summon overloads do nothing.
    IHeroSpawner* _heroSpawner;
};

}  // namespace Ostrevan::Ingame::Model
