/*
 * Rebuilds an edited map on the board, either from stored texts or, when there are none, from the
 * presets in the setting data. Load drives the whole sequence: block data is filled first, then
 * come the theme, the terrain and preset units, the traps and last the panel's cards. One trap
 * text reader serves two steps, the wave base placement and the trap placement, so each rewinds it
 * before reading. When no stored data was found, the finished result is recorded as the starting
 * copy for later comparisons.
 */
#include "battle/setup/records/map_json_util.h"
#include "battle/setup/records/map_setting.h"
#include "core/int_arr_converter.h"
#include "core/trap_pos_text.h"
#include "mapeditor/board/use_map_board.h"
#include "mapeditor/handler/use_map_theme_mngr.h"
#include "mapeditor/handler/use_map_working_data.h"
#include "mapeditor/io/use_map_data_resolver.h"
#include "mapeditor/io/use_map_io.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/units/use_map_unit_maker_mngr.h"
#include "mapeditor/units/use_map_unit_mngr.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using Setting::MapSetting;
using Setting::UseMapSettingData;

// A missing link anywhere in the chain gives null, and both callers then place no traps.
UseMapUnitMakerMngr* GetMakerMngr(const UseMapBoard* board) {
    const UseMapUnitMngr* unitMngr = board ? board->GetUnitMngr() : nullptr;
    return unitMngr ? unitMngr->GetUnitMakerMngr() : nullptr;
}

}  // namespace

void UseMapIO::Load(int mapTier, MapSetting* mapSetting, UseMapSettingData* settingData,
                    Setting::DefenseSetting* defenseSetting, UseMapBoard* board, Node* monsterRootTr) {
    if (!mapSetting || !board || !settingData) return;
    InitPivot(settingData);
    int pivotX = 0, pivotZ = 0;
    GetPivotBlock(mapSetting, pivotX, pivotZ);

    const std::optional<UseMapWorkingData::DataSet> data = LoadMapData(mapTier);
    const int themeId = data ? data->theme : DefaultThemeId;
    // Whether the reader exists decides later between stored and preset traps. A stored map with
    // an empty trap text still has a reader, so it loads with no traps instead of falling back to
    // the presets.
    std::optional<TrapPosReader> reader;
    if (data) {
        Setting::MapJsonUtil::ApplyPosDataToDefenseSetting(data->castle, data->hero, defenseSetting, mapSetting,
                                                           _pivotTr ? _pivotTr->Position() : Vec3());
        // The reset must come before the wave base and the block texts, since it would wipe
        // whatever they had already written.
        mapSetting->ResetAllBlockData();
        reader.emplace(data->trap, pivotX, pivotZ);
        ApplyWaveBasePosString(mapSetting, settingData, &*reader);
        mapSetting->ApplyBlockTypeString(BlockType::Ground, data->ground, pivotX, pivotZ);
        mapSetting->ApplyBlockTypeString(BlockType::DeathFall, data->deathFall, pivotX, pivotZ);
        mapSetting->ApplyBlockFloorString(data->floor, pivotX, pivotZ);
        mapSetting->ApplyBlockSlopeString(data->slope, pivotX, pivotZ);
    }

    SetNoChangeByUser(mapSetting, settingData);
    if (UseMapThemeMngr* themeMngr = GetThemeMngr()) themeMngr->InitTheme(themeId, mapSetting, board);

    board->MakeInitTerrainUnits(settingData, NeedGuaranteePath(monsterRootTr));
    board->MakePresetAttachedUnit_WyvelSelector(settingData);
    board->MakePresetAttachedUnit_WaveBase(settingData);
    board->MakePresetAttachedUnit_Castle(defenseSetting);
    board->MakePresetAttachedUnit_Hero(defenseSetting);
    if (reader) {
        ApplyTrapString(board, &*reader);
    } else {
        MakeInitTraps(settingData, board);
    }

    if (MapSettingMode* panel = GetMapSettingMode()) {
        int sp = 0, interval = 0;
        UseMapDataResolver::GetWaveBaseSpAndInterval(false, settingData, sp, interval);
        const std::vector<int> waveBaseCardIds =
            data ? IntArrConverter::ConvertStringToIntArr(data->waveBaseCard) : std::vector<int>();
        const std::vector<int> wyvelCardIds =
            data ? IntArrConverter::ConvertStringToIntArr(data->wyvelCard) : std::vector<int>();
        // An empty card text reads as no ids, as when there is no data.
        panel->SetWaveBaseCardIds(waveBaseCardIds.empty() ? nullptr : &waveBaseCardIds, interval, sp);
        panel->SetWyvelCardId(wyvelCardIds.empty() ? nullptr : &wyvelCardIds);
    }

    mapSetting->ResetAllBlockViews();
    // This runs last because SetInitData reads the board and the panel back as text. Taken before
    // the traps or cards were set, the copy would lack them, and an untouched map would compare as
    // changed.
    if (!data) SetInitData(mapTier, DefaultThemeId, mapSetting, board);
}

void UseMapIO::ApplyTrapString(UseMapBoard* board, TrapPosReader* reader) {
    if (!board || !reader || !reader->HasData()) return;
    const UseMapUnitMakerMngr* makerMngr = GetMakerMngr(board);
    const auto unitMakerDic = makerMngr ? makerMngr->MakeUnitIdToMakerDic() : nullptr;
    if (!unitMakerDic) return;

    // ApplyWaveBasePosString has already read from this reader and may have stopped in the middle
    // of the text.
    reader->Rewind();
    // The return value and `more` are separate answers: a record that cannot be read is skipped,
    // while `more` alone ends the loop.
    for (bool more = reader->HasData(); more;) {
        int blockX = 0, blockZ = 0, unitDataId = 0, rotationCount = 0;
        if (reader->TryReadNext(blockX, blockZ, unitDataId, rotationCount, more))
            ApplyTrapString(blockX, blockZ, unitDataId, rotationCount, board, *unitMakerDic);
    }
}

bool UseMapIO::ApplyTrapString(int blockX, int blockZ, int unitDataId, int rotationCount, UseMapBoard* board,
                               const UnitIdToMakerDic& unitMakerDic) {
    // A stored turn outside a full circle would index before or past the maker's ranges.
    if (!board || !IsValidRotationCount(rotationCount)) return false;
    // An id that has no maker drops just this record; the caller ignores the result and goes on
    // with the next one.
    const auto maker = unitMakerDic.find(unitDataId);
    if (maker == unitMakerDic.end() || !maker->second) return false;
    return board->MakeSavedUnit(maker->second, blockX, blockZ, rotationCount, nullptr);
}

void UseMapIO::MakeInitTraps(UseMapSettingData* settingData, UseMapBoard* board) {
    if (!settingData || settingData->initTraps.empty() || !board) return;
    const UseMapUnitMakerMngr* makerMngr = GetMakerMngr(board);
    const auto prefabToMakerDic = makerMngr ? makerMngr->MakeUnitPrefabToMakerDic() : nullptr;
    if (!prefabToMakerDic) return;
    for (const UseMapSettingData::TrapPrefabPos& initTrap : settingData->initTraps)
        MakeInitTrap(initTrap, board, *prefabToMakerDic);
}

bool UseMapIO::MakeInitTrap(const UseMapSettingData::TrapPrefabPos& initTrap, UseMapBoard* board,
                            const UnitPrefabToMakerDic& prefabToMakerDic) {
    if (!board || !initTrap.prefab || !initTrap.pos) return false;
    // Makers are found by the prefab's pointer, so what counts is that it is the same prefab
    // object, not one that looks alike.
    const auto maker = prefabToMakerDic.find(initTrap.prefab.get());
    if (maker == prefabToMakerDic.end() || !maker->second) return false;
    return board->MakeSavedUnit(maker->second, initTrap.pos, initTrap.pos, nullptr);
}

// With a monster root given, the answer is false at once. Otherwise it is true unless the panel
// exists and can start the tutorial, so a missing panel counts as no tutorial.
bool UseMapIO::NeedGuaranteePath(Node* monsterRootTr) {
    if (monsterRootTr) return false;
    MapSettingMode* panel = GetMapSettingMode();
    return !panel || !panel->CanStartTutorial();
}

}  // namespace Ostrevan::Ingame::UseMap
