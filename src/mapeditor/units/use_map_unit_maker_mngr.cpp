/*
 * Turns the map's placeable entries into makers and then keeps the palette's buttons matched to
 * the player's traps. The build runs in a fixed order: preset pieces, palette entries from last to
 * first, then the rotated and changed variants, which borrow the counters made before them. Raw
 * pointers in the lookup tables, button slots and preset fields all point into the owning vectors,
 * and those only grow. After the build, UpdateTrapButtons pushes owned levels into makers and
 * counters, wave base first, and UpdateCounterView refreshes the counts when the cost checker
 * reports a change.
 */
#include "mapeditor/units/use_map_unit_maker_mngr.h"

#include <set>

#include "battle/setup/records/defense_setting.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "battle/ui/manager/ui_mngr.h"
#include "core/coroutine_timer.h"
#include "core/tables/db_trap.h"
#include "core/work_slice.h"
#include "engine/scene/node.h"
#include "mapeditor/io/use_map_cost_checker.h"
#include "mapeditor/io/use_map_data_resolver.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/units/use_map_unit_counter.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "mapeditor/view/use_map_unit_view.h"
#include "player/data_mngr.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

// The editor's panel hangs in the battle interface's layout; none outside a battle scene.
MapSettingMode* FindMapSettingMode() {
    const UI::UIMngr* uiMngr = UI::UIMngr::instance();
    Node* node = uiMngr ? uiMngr->mapSetting.get() : nullptr;
    return node ? node->GetComponent<MapSettingMode>() : nullptr;
}

}  // namespace

using Setting::UseMapUnitData;

// Construction makes no makers; MakeUnitMakers or MakeUnitMakersAsync has to run afterwards. The
// panel is looked up once here, so a panel that appears later is not picked up.
UseMapUnitMakerMngr::UseMapUnitMakerMngr(Setting::UseMapSettingData* settingData,
                                         Setting::DefenseSetting* defenseSetting, UseMapUnitView* unitView,
                                         UseMapUiMngr* uiMngr, Setting::StageMapIO* stageMapIO)
    : _settingData(settingData),
      _defenseSetting(defenseSetting),
      _costChecker(std::make_unique<UseMapCostChecker>(uiMngr)),
      _unitView(unitView),
      _mapSettingMode(FindMapSettingMode()) {
    _costChecker->Init(settingData, stageMapIO);
}

// Defined here, where the owned types are complete, because the header only forward-declares them.
// Members are destroyed in reverse order of declaration, so the counters go before the cost
// checker they were given.
UseMapUnitMakerMngr::~UseMapUnitMakerMngr() = default;

UseMapUnitMaker* UseMapUnitMakerMngr::GetUnitMaker(const UseMapUnitData* data) const {
    if (!data) return nullptr;
    const auto found = _unitMakerDic.find(data);
    return found == _unitMakerDic.end() ? nullptr : found->second;
}

int UseMapUnitMakerMngr::GetBtnCount() const {
    return _settingData ? static_cast<int>(_settingData->deployableObjPrefabs.size()) : 0;
}

// Gives null for every id until the first button maker is built, and afterwards for a slot whose
// palette entry was null.
UseMapUnitMaker* UseMapUnitMakerMngr::GetBtnUnitMaker(int btnId) const {
    if (btnId < 0 || btnId >= static_cast<int>(_btnUnitMakers.size())) return nullptr;
    return _btnUnitMakers[static_cast<size_t>(btnId)];
}

const std::vector<Handle<UseMapUnitData>>* UseMapUnitMakerMngr::GetBtnUnitDataArr() const {
    return _settingData ? &_settingData->deployableObjPrefabs : nullptr;
}

// A maker with a range of its own (exclusive, or of the default set) takes a slot of its own; the makers of one
// non-zero set share the slot of the first of them.
UseMapUnitMaker* UseMapUnitMakerMngr::MakeUnitMaker(UseMapUnitData* data, UseMapUnitCounter* counter) {
    // Taken before the push, so it equals the new maker's index in _unitMakers. If set 3 first
    // appears when five makers exist, its slot is 5; a second entry of set 3 arriving at count 8
    // also gets 5, because try_emplace keeps the stored value, and slot 8 then goes to no one.
    const int nextSlot = GetUnitMakerCount();
    int slot = nextSlot;
    if (data && !data->exclusiveNoMoreTrapRange && data->noMoreTrapRangeSetId != 0)
        slot = _noMoreTrapCounterIndexDic.try_emplace(data->noMoreTrapRangeSetId, nextSlot).first->second;
    _unitMakers.push_back(std::make_unique<UseMapUnitMaker>(data, counter, slot));
    UseMapUnitMaker* maker = _unitMakers.back().get();
    // Overwrites without a check. The callers look the entry up first, which is what keeps it at
    // one maker per entry.
    _unitMakerDic[data] = maker;
    return maker;
}

// For pieces that have no count, level or button to track. An entry that already has a maker gets
// that one back, along with whatever counter it carries.
UseMapUnitMaker* UseMapUnitMakerMngr::MakeUncountedUnitMaker(UseMapUnitData* data) {
    if (!data) return nullptr;
    if (UseMapUnitMaker* maker = GetUnitMaker(data)) return maker;
    return MakeUnitMaker(data, nullptr);
}

UseMapUnitMaker* UseMapUnitMakerMngr::MakeUnitCounterAndMaker(UseMapUnitData* data, bool& hasTrapId, int& trapId) {
    // Both outputs are reset before any return, so a caller never reads a trap id left from an
    // earlier entry.
    hasTrapId = false;
    trapId = 0;
    if (!data) return nullptr;
    // A repeated entry gets neither a second counter nor a second prefab registration, but its
    // trap id is still looked up so the caller can go on as it would for a new one.
    if (UseMapUnitMaker* maker = GetUnitMaker(data)) {
        hasTrapId = _useMapUnitDataResolver.TryGetTrapId(data, trapId);
        return maker;
    }
    // The resolver works on the entry before the counter and the maker are built from it, and
    // reports the trap id that the table lookup below needs.
    _useMapUnitDataResolver.InitData(data, nullptr, hasTrapId, trapId);
    _ownedCounters.push_back(std::make_unique<UseMapUnitCounter>(data, _costChecker.get(), nullptr));
    UseMapUnitCounter* counter = _ownedCounters.back().get();
    if (hasTrapId) {
        const auto type = static_cast<DbTrap_Type>(DbTrap::instance()->GetInt(trapId, DbTrap::Int::type));
        if (type == DbTrap_Type::Trap7) counter->SetUnitTrap(true);
        // A counter marked this way takes its level from the wave base through UpdateTrapButtons;
        // UpdateBtnMaker leaves its level alone.
        if (type == DbTrap_Type::Trap8) counter->SetUseWaveBaseLevel(true);
    }
    UseMapUnitMaker* maker = MakeUnitMaker(data, counter);
    if (_unitView) _unitView->RegisterUnitPrefab(data);
    return maker;
}

void UseMapUnitMakerMngr::MakeWyvelSelectorMaker() {
    if (!_settingData) return;
    _wyvelSelectorMaker = MakeUncountedUnitMaker(_settingData->wyvelSelector);
}

// Unlike the other preset pieces, the wave base gets a counter and a trap id, since
// UpdateWaveBaseLevel compares its level with the owned trap's. The position only decides whether
// the map has a wave base; the entry comes from the prefab.
void UseMapUnitMakerMngr::MakeWaveBaseMaker() {
    if (!_settingData || !_settingData->waveBasePrefab || !_settingData->waveBasePos) return;
    bool hasTrapId = false;
    int trapId = 0;
    _waveBaseMaker = MakeUnitCounterAndMaker(_settingData->waveBasePrefab, hasTrapId, trapId);
    if (_waveBaseMaker && hasTrapId) _waveBaseMaker->SetTrapId(trapId);
}

// The entry is the UseMapUnitData component on the scene node itself. A null entry passes through
// and leaves the maker null.
void UseMapUnitMakerMngr::MakeCastleMaker() {
    if (!_defenseSetting || !_defenseSetting->castlePos) return;
    _castleMaker = MakeUncountedUnitMaker(_defenseSetting->castlePos->GetComponent<UseMapUnitData>());
}

void UseMapUnitMakerMngr::MakeHeroMaker() {
    if (!_defenseSetting || !_defenseSetting->heroPos) return;
    _heroMaker = MakeUncountedUnitMaker(_defenseSetting->heroPos->GetComponent<UseMapUnitData>());
}

void UseMapUnitMakerMngr::MakeBtnUnitMaker(int buttonIndex) {
    const int btnCount = GetBtnCount();
    if (buttonIndex < 0 || buttonIndex >= btnCount) return;
    // Without setting data the count is 0 and the range check above rejects every index, so
    // _settingData is not null here.
    UseMapUnitData* entry = _settingData->deployableObjPrefabs[static_cast<size_t>(buttonIndex)];
    if (!entry) return;
    // Both arrays get their full size at the first button, because building starts from the
    // highest index. Slots of null entries stay null, which keeps each index equal to the palette
    // position.
    if (_counters.empty()) {
        _counters.assign(static_cast<size_t>(btnCount), nullptr);
        _btnUnitMakers.assign(static_cast<size_t>(btnCount), nullptr);
    }
    bool hasTrapId = false;
    int trapId = 0;
    UseMapUnitMaker* maker = MakeUnitCounterAndMaker(entry, hasTrapId, trapId);
    if (!maker) return;
    UseMapUnitCounter* counter = maker->GetCounter();
    // Stored before the switch, so an entry that leaves early there, such as a trap with no id,
    // still has its maker in the slot and only lacks a button.
    _btnUnitMakers[static_cast<size_t>(buttonIndex)] = maker;
    _counters[static_cast<size_t>(buttonIndex)] = counter;
    switch (entry->unitType) {
        case UseMapUnitData::UnitType::Trap:
            if (!hasTrapId) return;
            maker->SetTrapId(trapId);
            break;
        case UseMapUnitData::UnitType::DeathFall:
            _deathFallMaker = maker;
            if (!hasTrapId) return;
            maker->SetTrapId(trapId);
            break;
        case UseMapUnitData::UnitType::Ground:
            _groundMaker = maker;
            // Ground is placed under trap id 0 whatever the resolver reported, and the button
            // below is made with the same 0.
            trapId = 0;
            maker->SetTrapId(0);
            break;
        default: return;
    }
    // The button test covers an entry listed twice. If indices 5 and 2 hold the same entry, index
    // 5 is built first and makes the button; index 2 finds the same maker and counter and adds no
    // second one.
    if (counter && !counter->GetButton() && _mapSettingMode)
        counter->SetButton(_mapSettingMode->MakeTrapButton(buttonIndex, trapId, entry, maker->GetIngameData()));
}

// Has to run after all palette makers exist. A variant that is also a palette entry then already
// has its own counter; made here first, it would be tied to the source's counter, and
// MakeBtnUnitMaker would find that counter's button and make none.
void UseMapUnitMakerMngr::MakeUnitChangers() {
    for (int index = static_cast<int>(_btnUnitMakers.size()) - 1; index >= 0; --index) {
        UseMapUnitMaker* maker = _btnUnitMakers[static_cast<size_t>(index)];
        AddUnitChanger(maker, true);
        AddUnitChanger(maker, false);
    }
}

// A variant entry gets a maker on the source's counter, so that a trap and all its turns and changes share one count,
// one level and one button. A chain of rotated entries closes into a ring: the walk stops at a maker it has made.
void UseMapUnitMakerMngr::AddUnitChanger(UseMapUnitMaker* maker, bool forRotatedMaker) {
    // Null makers from empty slots end here, so MakeUnitChangers can pass slots unchecked. For
    // rotated entries A to B to C to A, the call for A makes B, the call for B makes C, and the
    // call for C finds A's maker, links it and returns, which ends the recursion.
    if (!maker || !maker->GetData()) return;
    UseMapUnitData* source = maker->GetData();
    UseMapUnitData* variant = forRotatedMaker ? source->rotatedUnitInfo.get() : source->changedUnitInfo.get();
    if (!variant) return;
    UseMapUnitMaker* existing = GetUnitMaker(variant);
    if (existing) {
        if (forRotatedMaker)
            maker->SetRotatedMaker(existing);
        else
            maker->SetChangedMaker(existing);
        return;
    }
    // The variant is filled from its source before its maker is built; this path does not run
    // InitData on it.
    UseMapUnitDataResolver::CopyData(variant, source);
    UseMapUnitMaker* made = MakeUnitMaker(variant, maker->GetCounter());
    if (_unitView) _unitView->RegisterUnitPrefab(variant);
    if (forRotatedMaker)
        maker->SetRotatedMaker(made);
    else
        maker->SetChangedMaker(made);
    // The new maker may have variants of its own in both directions, and it is not in
    // _btnUnitMakers, so the loop in MakeUnitChangers would not reach it.
    AddUnitChanger(made, true);
    AddUnitChanger(made, false);
}

// Takes the same steps in the same order as MakeUnitMakers, with a yield between them. Until the
// task finishes, preset getters and button slots may still be null, and this object must outlive
// the task because each resumed step uses its members.
Task UseMapUnitMakerMngr::MakeUnitMakersAsync(CoroutineTimer* timer) {
    WorkSlice slice(timer);
    co_await slice.Yield();
    MakeWyvelSelectorMaker();
    co_await slice.Yield();
    MakeWaveBaseMaker();
    co_await slice.Yield();
    MakeCastleMaker();
    co_await slice.Yield();
    MakeHeroMaker();
    // With three entries the order is 2, 1, 0. The order decides the slots: the highest-indexed
    // entry of a range set is built first and fixes the slot for the others.
    for (int index = GetBtnCount() - 1; index >= 0; --index) {
        co_await slice.Yield();
        MakeBtnUnitMaker(index);
    }
    co_await slice.Yield();
    MakeUnitChangers();
}

void UseMapUnitMakerMngr::MakeUnitMakers() {
    MakeWyvelSelectorMaker();
    MakeWaveBaseMaker();
    MakeCastleMaker();
    MakeHeroMaker();
    for (int index = GetBtnCount() - 1; index >= 0; --index) MakeBtnUnitMaker(index);
    MakeUnitChangers();
}

// A null argument would match any preset that was not built; the callers pass owned makers, which
// are not null.
bool UseMapUnitMakerMngr::IsPresetMaker(const UseMapUnitMaker* maker) const {
    return maker == _wyvelSelectorMaker || maker == _waveBaseMaker || maker == _castleMaker || maker == _heroMaker;
}

// Null means nothing was built, while an empty map means no maker passed the filters, as when only
// presets exist.
std::unique_ptr<std::map<int, UseMapUnitMaker*>> UseMapUnitMakerMngr::MakeUnitIdToMakerDic() const {
    if (_unitMakers.empty()) return nullptr;
    auto dic = std::make_unique<std::map<int, UseMapUnitMaker*>>();
    for (const auto& maker : _unitMakers) {
        if (IsPresetMaker(maker.get()) || !maker->GetIngameData()) continue;
        const int id = maker->GetUnitDataId();
        // A negative id is left out. When two makers share an id, the one made later replaces the
        // earlier, so a variant wins over the palette entry it came from.
        if (id < 0) continue;
        (*dic)[id] = maker.get();
    }
    return dic;
}

std::unique_ptr<std::map<const UseMapUnitData*, UseMapUnitMaker*>> UseMapUnitMakerMngr::MakeUnitPrefabToMakerDic()
    const {
    if (_unitMakers.empty()) return nullptr;
    auto dic = std::make_unique<std::map<const UseMapUnitData*, UseMapUnitMaker*>>();
    for (const auto& maker : _unitMakers) {
        if (IsPresetMaker(maker.get()) || !maker->GetData()) continue;
        (*dic)[maker->GetData()] = maker.get();
    }
    return dic;
}

void UseMapUnitMakerMngr::UpdateCounterView() {
    // The empty test comes first, so PopCountDirty is not called while there are no palette
    // counters to refresh.
    if (_counters.empty() || !_costChecker || !_costChecker->PopCountDirty()) return;
    for (UseMapUnitCounter* counter : _counters)
        if (counter) counter->UpdateStack();
}

}  // namespace Ostrevan::Ingame::UseMap

namespace Ostrevan::Ingame::UseMap {

namespace {

DataStore<int>* GetSeenTraps() {
    DataMngr* dataMngr = DataMngr::instance();
    return dataMngr ? dataMngr->cachedTraps.get() : nullptr;
}

// The result points into the map, so it is valid only as long as userTraps is. UpdateTrapButtons
// holds the map for its whole pass.
const Trap* FindOwnedTrap(const UseMapUnitMakerMngr::UserTrapDic& userTraps, int trapId) {
    if (!userTraps) return nullptr;
    const auto found = userTraps->find(trapId);
    return found == userTraps->end() ? nullptr : &found->second;
}

}  // namespace

// True when the operation must end here: outside start-up a new wave-base level is a new map tier.
bool UseMapUnitMakerMngr::UpdateWaveBaseLevel(bool forInit, const UserTrapDic& userTraps, bool& levelChanged) {
    // Needs _waveBaseMaker to be set; UpdateTrapButtons checks that. With the maker at level 3 and
    // the owned trap at 4, start-up sets the maker to 4 and reports levelChanged, while a later
    // pass with a panel calls ChangeTier(4), returns true and leaves the maker at 3.
    levelChanged = false;
    const int trapId = _waveBaseMaker->GetTrapId();
    if (DataStore<int>* seenTraps = GetSeenTraps()) seenTraps->Save(trapId);
    const Trap* owned = FindOwnedTrap(userTraps, trapId);
    if (!owned || owned->level == _waveBaseMaker->GetLevel()) return false;
    const int level = owned->level;
    if (!forInit && _mapSettingMode) {
        _mapSettingMode->ChangeTier(level);
        return true;
    }
    _waveBaseMaker->SetHasNextLevel(UseMapDataResolver::HasNextTrapLevel(trapId, level));
    _waveBaseMaker->SetLevel(level, UseMapDataResolver::CanTrapLevelUp(trapId, level));
    levelChanged = true;
    return false;
}

void UseMapUnitMakerMngr::UpdateBtnMaker(UseMapUnitMaker* maker, const UserTrapDic& userTraps) {
    // Types outside the shop mask do not depend on ownership, so they count as had and show their
    // button without a lookup.
    if (!maker->IsUnitType(UseMapUnitMaker::TypeMask_OnTrapShop)) {
        maker->SetHasTrap(true);
        maker->ShowButton(true, false);
        return;
    }
    const int trapId = maker->GetTrapId();
    const Trap* owned = FindOwnedTrap(userTraps, trapId);
    if (!owned) {
        maker->SetHasTrap(false);
        maker->ShowButton(false, true);
        return;
    }
    UseMapUnitCounter* counter = maker->GetCounter();
    const int level = owned->level;
    // Skips counters that follow the wave base, whose level the player's own trap level must not
    // overwrite, and counters already at the owned level.
    if (counter && !counter->DoesUseWaveBaseLevel() && counter->GetLevel() != level) {
        maker->SetHasNextLevel(UseMapDataResolver::HasNextTrapLevel(trapId, level));
        maker->SetLevel(level, UseMapDataResolver::CanTrapLevelUp(trapId, level));
    }
    maker->SetHasTrap(true);
    maker->ShowButton(true, false);
}

// Does nothing while the store is clean. With new ids present the store is saved as it stands;
// otherwise it is given exactly the owned ids, for example 4 and 9, or an empty set when the
// player has no traps.
void UseMapUnitMakerMngr::SaveSeenTraps(const UserTrapDic& userTraps) {
    DataStore<int>* seenTraps = GetSeenTraps();
    if (!seenTraps || !seenTraps->IsDirty()) return;
    if (seenTraps->NewCount() > 0) {
        seenTraps->Save(true);
        return;
    }
    std::set<int> ownedIds;
    if (userTraps)
        for (const auto& [trapId, trap] : *userTraps) ownedIds.insert(trapId);
    seenTraps->Set(&ownedIds);
}

void UseMapUnitMakerMngr::UpdateTrapButtons(bool forInit) {
    const UserTrapDic userTraps = UseMapDataResolver::GetUserTrapDic();
    // The wave base goes first because its level feeds the counters and because a tier change ends
    // the pass here, before any button, the grid or the seen ids are touched.
    if (_waveBaseMaker) {
        bool levelChanged = false;
        if (UpdateWaveBaseLevel(forInit, userTraps, levelChanged)) return;
        // At start-up the level is pushed even if it did not change, since the counters have not
        // received it yet.
        if (!_counters.empty() && (forInit || levelChanged)) {
            const int waveBaseLevel = _waveBaseMaker->GetLevel();
            for (auto it = _counters.rbegin(); it != _counters.rend(); ++it)
                if (*it) (*it)->UpdateWithWaveBaseLevel(waveBaseLevel);
        }
    }
    for (auto it = _btnUnitMakers.rbegin(); it != _btnUnitMakers.rend(); ++it)
        if (*it) UpdateBtnMaker(*it, userTraps);
    // Follows the loop because the ShowButton calls there settle which buttons are shown.
    if (_mapSettingMode) _mapSettingMode->ResetTrapGrid();
    SaveSeenTraps(userTraps);
}

}  // namespace Ostrevan::Ingame::UseMap
