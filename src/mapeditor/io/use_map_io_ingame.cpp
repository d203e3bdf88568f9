/*
 * Builds a battle's stage from the texts of one user map, as a chain of coroutines.
 * ApplySaveDataToIngameAsync chooses the map, moves the wave base, lays the blocks, changes the
 * theme if allowed, then places the boss, the wave base with its cards and the traps, and
 * refreshes the block views last. The order matters, since later steps build on positions and
 * blocks set by earlier ones. Scene objects are held through handles and tested again after waits,
 * because any of them may vanish meanwhile.
 */
#include "battle/setup/loader/res_loader.h"
#include "battle/setup/records/defense_setting.h"
#include "battle/setup/records/field_mob.h"
#include "battle/setup/records/map_json_util.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "core/trap_pos_text.h"
#include "core/work_slice.h"
#include "mapeditor/handler/use_map_theme_mngr.h"
#include "mapeditor/handler/use_map_working_data.h"
#include "mapeditor/io/use_map_data_resolver.h"
#include "mapeditor/io/use_map_io.h"
#include "player/data_mngr.h"
#include "player/league.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using Setting::MapSetting;
using Setting::UseMapSettingData;

// The texts and theme of the map that a battle is fought on.
struct IngameMapData {
    int theme = UseMapIO::DefaultThemeId;
    // ChooseIngameMapData fills the struct by position from a working copy, so the order of these
    // members and of its list must stay the same.
    std::string ground, deathFall, trap, waveBaseCard, wyvelCard, floor, slope, castle, hero;
};

// The working copy in a test battle; otherwise the player's saved map or, in a league attack, the opponent's. The
// stored maps carry no floors, slopes, castle or hero.
std::optional<IngameMapData> ChooseIngameMapData(bool enemyData) {
    IngameMapData data;
    const UseMapWorkingData* copies = UseMapWorkingData::instance();
    // A working copy is taken as it is; the version is compared only for stored maps.
    if (!enemyData && copies->HasData()) {
        const UseMapWorkingData::DataSet& set = copies->GetDataSet();
        data = {set.theme,     set.ground, set.deathFall, set.trap,   set.waveBaseCard,
                set.wyvelCard, set.floor,  set.slope,     set.castle, set.hero};
        return data;
    }

    const DataMngr* dataMngr = DataMngr::instance();
    User* user = dataMngr ? dataMngr->user() : nullptr;
    if (!user) return std::nullopt;
    const CustomMap* map = nullptr;
    if (enemyData) {
        const LeagueLog* attackInfo = UseMapDataResolver::GetAttackInfo(user);
        if (!attackInfo) return std::nullopt;
        map = &attackInfo->map;
    } else {
        map = UseMapIO::FindSavedMap(user->maps);
    }
    // FindSavedMap has already compared the version, so that half of the test matters for the
    // opponent's map, which comes straight from the attack log.
    if (!map || map->version != UseMapIO::Version) return std::nullopt;
    // A stored theme of 0 or less keeps the default of 1, while 3 is taken over as 3.
    if (map->theme > 0) data.theme = map->theme;
    data.ground = map->ground;
    data.deathFall = map->deathFall;
    data.trap = map->trap;
    data.waveBaseCard = map->waveBaseCard;
    data.wyvelCard = map->wyvelCard;
    return data;
}

// Loads what of `uids` is not loaded yet; false when the loader is gone meanwhile.
Task LoadUnitPrefabs(std::vector<int> uids, bool& loaderLeft) {
    // Stays true when there was no loader to begin with, so callers also look up ResLoader
    // themselves. The reference points into the caller's frame, which lives on while the caller
    // awaits this task.
    loaderLeft = true;
    Handle<ResLoader> loader = ResLoader::instance();
    if (!loader || loader->IsUnitPrefabLoaded(uids)) co_return;
    co_await loader->LoadingUnitPrefabs(std::move(uids));
    loaderLeft = loader;
}

}  // namespace

Task UseMapIO::ApplySaveDataToIngameAsync(MapSetting* mapSettingArg, UseMapSettingData* settingDataArg,
                                          Setting::DefenseSetting* defenseSettingArg, Node* monsterRootArg,
                                          bool enemyData, bool canChangeTheme, IntCallback setBossCardDotId,
                                          IntCallback addUsedTrapUid, CoroutineTimer* timer) {
    // The stage may be unloaded while this waits: each wait is followed by a look at what it still has.
    const Handle<MapSetting> mapSetting = mapSettingArg;
    const Handle<UseMapSettingData> settingData = settingDataArg;
    const Handle<Setting::DefenseSetting> defenseSetting = defenseSettingArg;
    const Handle<Node> monsterRoot = monsterRootArg;
    const Handle<UseMapIO> self = this;
    // Losing the defense setting or the monster root does not end the work; those handles are
    // passed on as they are.
    const auto gone = [&] { return !self || !mapSetting || !settingData; };
    if (gone()) co_return;
    WorkSlice slice(timer);
    co_await slice.Yield();

    // Must come before ApplyWaveBasePosString moves the anchor. The pivot block worked out here
    // then serves every text below.
    InitPivot(settingData);
    int pivotX = 0, pivotZ = 0;
    GetPivotBlock(mapSetting, pivotX, pivotZ);
    const std::optional<IngameMapData> data = ChooseIngameMapData(enemyData);
    // Without a usable map the work ends before any block is reset, so the stage keeps its own
    // layout.
    if (!data) co_return;
    co_await slice.Yield();
    if (gone()) co_return;

    Setting::MapJsonUtil::ApplyPosDataToDefenseSetting(data->castle, data->hero, defenseSetting, mapSetting,
                                                       _pivotTr ? _pivotTr->Position() : Vec3());
    // Clears the blocks before the wave base and the block texts are applied; run later, it would
    // wipe their results.
    mapSetting->ResetAllBlockData();
    co_await slice.Yield();
    if (gone()) co_return;

    // One reader serves both the wave base position and, much later, the traps, so it has to live
    // until the traps are placed.
    TrapPosReader reader(data->trap, pivotX, pivotZ);
    co_await slice.Yield();
    if (gone()) co_return;

    ApplyWaveBasePosString(mapSetting, settingData, &reader);
    co_await slice.Yield();
    if (gone()) co_return;

    // The saved blocks go on after the wave base has moved, because that move lays the boss room's
    // blocks out again.
    mapSetting->ApplyBlockTypeString(BlockType::Ground, data->ground, pivotX, pivotZ);
    mapSetting->ApplyBlockTypeString(BlockType::DeathFall, data->deathFall, pivotX, pivotZ);
    mapSetting->ApplyBlockFloorString(data->floor, pivotX, pivotZ);
    mapSetting->ApplyBlockSlopeString(data->slope, pivotX, pivotZ);

    // Stays empty when the theme may not change, and is handed on to the wave base and the traps
    // in that state.
    std::optional<TrapUidConverter> converter;
    if (canChangeTheme) {
        const Handle<UseMapThemeMngr> themeMngr = GetThemeMngr();
        co_await slice.Yield();
        if (themeMngr) co_await themeMngr->InitThemeAsync(data->theme, mapSetting, nullptr);
        co_await slice.Yield();
        if (gone()) co_return;
        if (themeMngr) themeMngr->ChangeStartWall(data->theme, DefaultThemeId, monsterRoot);
        co_await slice.Yield();
        // The target theme comes first: for a map of theme 3 this leads from the unit ids of theme
        // 1 to those of theme 3.
        converter = UseMapDataResolver::MakeTrapUidConverter(data->theme, DefaultThemeId);
        co_await slice.Yield();
        if (gone()) co_return;
    }

    // The map setting can be null here because the callee does not use it.
    co_await ApplyWyvelCardStringToIngame(nullptr, settingData, monsterRoot, data->wyvelCard, enemyData,
                                          setBossCardDotId);
    co_await slice.Yield();
    if (gone()) co_return;

    // Stays empty if there is no loader, no owned card or no prefab; the wave base and the traps
    // are still placed.
    std::vector<Handle<Node>> cardPrefabs;
    if (ResLoader::instance()) {
        const std::optional<std::vector<int>> uids =
            UseMapDataResolver::GetWaveBaseCardUids(data->waveBaseCard, enemyData, nullptr);
        if (uids && !uids->empty()) {
            co_await slice.Yield();
            bool loaderLeft = true;
            co_await LoadUnitPrefabs(*uids, loaderLeft);
            co_await slice.Yield();
            // Looked up afresh after the waits, since a pointer taken before them might no longer
            // be valid.
            const ResLoader* loader = ResLoader::instance();
            const auto bundle = loaderLeft && loader ? loader->GetUnitPrefabs(*uids) : std::nullopt;
            if (bundle && !bundle->prefabs.empty()) cardPrefabs = bundle->prefabs;
            co_await slice.Yield();
            if (gone()) co_return;
        }
    }

    co_await ApplyWaveBaseCardsToIngame(mapSetting, settingData, monsterRoot, cardPrefabs, enemyData, converter,
                                        addUsedTrapUid);
    if (gone()) co_return;
    if (settingData->startPoint) settingData->startPoint->node()->SetActive(false);
    co_await ApplyTrapStringToIngameAsync(mapSetting, settingData, monsterRoot, &reader, cardPrefabs, converter,
                                          addUsedTrapUid, slice.timer());
    if (gone()) co_return;
    // Comes last, so the views are rebuilt from blocks that no later step here changes.
    co_await mapSetting->ResetAllBlockViewsAsync(slice.timer());
}

Task UseMapIO::ApplyWyvelCardStringToIngame(MapSetting* /*mapSetting*/, UseMapSettingData* settingDataArg,
                                            Node* monsterRootArg, std::string wyvelCardString, bool enemyData,
                                            IntCallback setBossCardDotId) {
    const Handle<UseMapSettingData> settingData = settingDataArg;
    const Handle<Node> monsterRoot = monsterRootArg;
    if (!settingData || !settingData->wyvelSelector) co_return;
    Node* selector = settingData->wyvelSelector->node();
    // Switched off before the checks that can end the work, so the selector is hidden even when no
    // boss card can be placed.
    selector->SetActive(false);
    if (!ResLoader::instance()) co_return;

    // The callback is used up here, so it can hear the card's instance id before the prefab is
    // loaded, and even if no boss is made in the end.
    const std::optional<std::vector<int>> uids =
        UseMapDataResolver::GetWaveBaseCardUids(wyvelCardString, enemyData, std::move(setBossCardDotId));
    if (!uids || uids->empty()) co_return;
    bool loaderLeft = true;
    co_await LoadUnitPrefabs(*uids, loaderLeft);
    const ResLoader* loader = ResLoader::instance();
    if (!loaderLeft || !loader || !settingData || !settingData->wyvelSelector) co_return;

    const std::optional<Setting::UnitPrefab> bundle = loader->GetUnitPrefabs(*uids);
    if (!bundle) co_return;
    // Fetched again through the handle instead of reusing `selector`, a plain pointer from before
    // the wait. The boss takes this node's position and turn, so ApplyWaveBasePosString must
    // already have moved it.
    const Node* selectorNode = settingData->wyvelSelector->node();
    Setting::FieldMob* boss =
        Setting::FieldMob::Instantiate(&*bundle, selectorNode->Position(), selectorNode->Rotation(),
                                       settingData->wyvelSelector->monsterAdFxOn, monsterRoot, false);
    if (boss) boss->boss = true;
}

}  // namespace Ostrevan::Ingame::UseMap
