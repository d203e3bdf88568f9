#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/task.h"
#include "mapeditor/units/use_map_unit_data_resolver.h"

namespace Ostrevan::inline Tool {
class CoroutineTimer;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan {
struct Trap;
}  // namespace Ostrevan

namespace Ostrevan::Ingame::Setting {
class DefenseSetting;
class StageMapIO;
class UseMapSettingData;
class UseMapUnitData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class MapSettingMode;
class UseMapCostChecker;
class UseMapUiMngr;
class UseMapUnitCounter;
class UseMapUnitMaker;
class UseMapUnitView;

// Builds every maker when the editor opens (the four preset pieces, one a palette button, then the variants), owns
// them with their counters and the two budgets, and keeps the palette's buttons in step with the traps the player
// owns and their levels. Makers are kept in the order they were made, keyed by the identity of their entry: the
// resolver writes trap values into the shared entries, so two scenes' equal-looking entries never merge.
class UseMapUnitMakerMngr {
public:
    // The player's owned traps by trap id; null without a profile or traps.
    using UserTrapDic = std::unique_ptr<std::map<int, Trap>>;

    UseMapUnitMakerMngr(Setting::UseMapSettingData* settingData, Setting::DefenseSetting* defenseSetting,
                        UseMapUnitView* unitView, UseMapUiMngr* uiMngr, Setting::StageMapIO* stageMapIO);
    ~UseMapUnitMakerMngr();
    UseMapUnitMakerMngr(const UseMapUnitMakerMngr&) = delete;
    UseMapUnitMakerMngr& operator=(const UseMapUnitMakerMngr&) = delete;

    Task MakeUnitMakersAsync(CoroutineTimer* timer);
    void MakeUnitMakers();

    int GetUnitMakerCount() const { return static_cast<int>(_unitMakers.size()); }
    UseMapUnitMaker* GetUnitMaker(const Setting::UseMapUnitData* data) const;
    UseMapUnitMaker* GetBtnUnitMaker(int btnId) const;
    const std::vector<Handle<Setting::UseMapUnitData>>* GetBtnUnitDataArr() const;
    UseMapUnitMaker* GetGroundMaker() const { return _groundMaker; }
    UseMapUnitMaker* GetDeathFallMaker() const { return _deathFallMaker; }
    UseMapUnitMaker* GetWyvelSelectorMaker() const { return _wyvelSelectorMaker; }
    UseMapUnitMaker* GetWaveBaseMaker() const { return _waveBaseMaker; }
    UseMapUnitMaker* GetCastleMaker() const { return _castleMaker; }
    UseMapUnitMaker* GetHeroMaker() const { return _heroMaker; }
    UseMapCostChecker* GetCostChecker() const { return _costChecker.get(); }
    // The editor's panel as the battle interface held it when the editor opened; null outside a battle scene.
    MapSettingMode* GetMapSettingMode() const { return _mapSettingMode; }

    // Null when there is no maker. The preset makers are left out.
    std::unique_ptr<std::map<int, UseMapUnitMaker*>> MakeUnitIdToMakerDic() const;
    std::unique_ptr<std::map<const Setting::UseMapUnitData*, UseMapUnitMaker*>> MakeUnitPrefabToMakerDic() const;

    // Makes the maker, the counter and the palette button of one entry of the palette.
    void MakeBtnUnitMaker(int buttonIndex);
    void UpdateTrapButtons(bool forInit);
    void UpdateCounterView();

private:
    UseMapUnitMaker* MakeUnitMaker(Setting::UseMapUnitData* data, UseMapUnitCounter* counter);
    UseMapUnitMaker* MakeUncountedUnitMaker(Setting::UseMapUnitData* data);
    UseMapUnitMaker* MakeUnitCounterAndMaker(Setting::UseMapUnitData* data, bool& hasTrapId, int& trapId);
    void MakeWyvelSelectorMaker();
    void MakeWaveBaseMaker();
    void MakeCastleMaker();
    void MakeHeroMaker();
    void MakeUnitChangers();
    void AddUnitChanger(UseMapUnitMaker* maker, bool forRotatedMaker);
    int GetBtnCount() const;
    bool IsPresetMaker(const UseMapUnitMaker* maker) const;
    bool UpdateWaveBaseLevel(bool forInit, const UserTrapDic& userTraps, bool& levelChanged);
    void UpdateBtnMaker(UseMapUnitMaker* maker, const UserTrapDic& userTraps);
    void SaveSeenTraps(const UserTrapDic& userTraps);

    Setting::UseMapSettingData* _settingData = nullptr;
    Setting::DefenseSetting* _defenseSetting = nullptr;
    UseMapUnitDataResolver _useMapUnitDataResolver;
    // Every maker in the order it was made, and the same keyed by its entry.
    std::vector<std::unique_ptr<UseMapUnitMaker>> _unitMakers;
    std::map<const Setting::UseMapUnitData*, UseMapUnitMaker*> _unitMakerDic;
    std::map<int, int> _noMoreTrapCounterIndexDic;
    std::unique_ptr<UseMapCostChecker> _costChecker;
    std::vector<std::unique_ptr<UseMapUnitCounter>> _ownedCounters;
    std::vector<UseMapUnitCounter*> _counters;
    std::vector<UseMapUnitMaker*> _btnUnitMakers;
    UseMapUnitMaker* _groundMaker = nullptr;
    UseMapUnitMaker* _deathFallMaker = nullptr;
    UseMapUnitMaker* _wyvelSelectorMaker = nullptr;
    UseMapUnitMaker* _waveBaseMaker = nullptr;
    UseMapUnitMaker* _castleMaker = nullptr;
    UseMapUnitMaker* _heroMaker = nullptr;
    UseMapUnitView* _unitView = nullptr;
    MapSettingMode* _mapSettingMode = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
