/*
 * Declares the summon entry for buildings, which keeps the registered unit ids and the view data
 * it was made from and turns a click or a scene node into reserved summons.
 */
#pragma once

#include "battle/model/common/unit_types.h"
#include "battle/model/summon/summon_info.h"

namespace Ostrevan::Ingame::Model {

// Places the castle, a tower or a unit factory on a block.
class BldgInfo final : public SummonInfo {
public:
    // Returns null when the card's unit cannot be registered.
    static std::unique_ptr<BldgInfo> Make(SummonCategory categoryType, int playerTeamId,
                                          const Setting::DefenseCard* defenseCard, OnClicked onButtonClicked,
                                          IBldgGroup* bldgGroup);
    BldgInfo(SummonCategory categoryType, Setting::UnitViewData& unitViewData, Setting::UnitModelId* modelId,
             OnClicked onButtonClicked, bool isLocked, IBldgGroup* bldgGroup);

    bool IsCountMax() const override;
    void Summon(int playerTeamId, const Vec3& pos, int blockIdX, int blockIdZ, Setting::DefenseSetting* defenseSetting,
                Setting::MapSetting* mapSetting) override;
    // The only overload that gives a castle its leader role; the one above summons with no role
    // whatever the category.
    void Summon(int playerTeamId, Node* posTr, Setting::DefenseSetting* defenseSetting,
                Setting::MapSetting* mapSetting) override;

private:
    void ChooseIcon(const Setting::UnitData& unitData);
    void Summon(int playerTeamId, int blockIdX, int blockIdZ, const Vec3& forward, RoleType roleType,
                Setting::MapSetting* mapSetting);
    void SummonCastle(int playerTeamId, int blockIdX, int blockIdZ, const Vec3& forward,
                      Setting::MapSetting* mapSetting);

    Handle<Setting::UnitViewData> _unitViewData;
    // Ids and ignore flags of the units to summon, read again at each summon.
    Setting::UnitModelId* _modelId;
    // Not owned, and may be null.
    IBldgGroup* _bldgGroup;
};

}  // namespace Ostrevan::Ingame::Model
