/*
 * Turns the map being edited into texts and moves those texts between the board, the user's saved
 * maps and two local copies, the working copy and the starting copy. The text writers read live
 * state from the board, the panel and the theme manager, and saving, copying and comparing are all
 * built on them, so a change to the form of a text also affects how it compares with what was
 * stored earlier. LoadMapData works in the other direction and picks the stored set that the
 * loader receives. The theme manager and the panel are looked up on first use and then cached.
 */
#include <algorithm>
#include <array>

#include "battle/setup/records/map_setting.h"
#include "battle/ui/manager/ui_mngr.h"
#include "core/int_arr_converter.h"
#include "core/trap_pos_text.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_board.h"
#include "mapeditor/handler/use_map_theme_mngr.h"
#include "mapeditor/handler/use_map_working_data.h"
#include "mapeditor/io/use_map_io.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "mapeditor/units/use_map_unit_mngr.h"
#include "player/data_mngr.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using Setting::MapSetting;

User* GetUser() {
    const DataMngr* dataMngr = DataMngr::instance();
    return dataMngr ? dataMngr->user() : nullptr;
}

}  // namespace

std::string UseMapIO::GetTrapString(MapSetting* mapSetting, UseMapBoard* board) {
    const UseMapBlockArr* blockArr = board ? board->GetBlockArr() : nullptr;
    if (!mapSetting || !blockArr || !blockArr->HasBlocks()) return {};
    int pivotX = 0, pivotZ = 0;
    GetPivotBlock(mapSetting, pivotX, pivotZ);

    TrapPosWriter writer(pivotX, pivotZ);
    const auto& blocks = blockArr->GetBlocks();
    // Blocks are walked from last to first, and records are written in that order. IsUseMapChanged
    // compares whole strings, so another order would make an unchanged map look changed. The test
    // `i-- > 0` checks before decrementing, which keeps the unsigned index from wrapping and lets
    // an empty list pass straight through.
    for (size_t i = blocks.size(); i-- > 0;) {
        const UseMapBlock* block = blocks[i].get();
        const UseMapUnit* unit = block ? block->GetAttachedUnit() : nullptr;
        const UseMapUnitMaker* maker = unit ? unit->GetMaker() : nullptr;
        if (!maker) continue;
        // A trap cut off from the ground is not saved; the units that cannot be deleted always are.
        if (!block->IsConnectedToGround() && unit->CanDelete()) continue;
        const int unitDataId = maker->GetUnitDataId();
        // A negative id marks a unit that has no record to write, so it is left out of the text.
        if (unitDataId < 0) continue;
        writer.Write(block->GetX(), block->GetZ(), unitDataId, unit->GetRotationCount());
    }
    return writer.ToString();
}

std::string UseMapIO::GetWaveBaseCardString() {
    MapSettingMode* panel = GetMapSettingMode();
    return panel ? IntArrConverter::ConvertIntArrToString(panel->GetWaveBaseCardIds()) : std::string();
}

std::string UseMapIO::GetWyvelCardString() {
    MapSettingMode* panel = GetMapSettingMode();
    return panel ? IntArrConverter::ConvertIntArrToString(panel->GetWyvelIds()) : std::string();
}

// Writes a single unit in the same form as a trap record. The unit id is a fixed 0, because the
// castle and the hero each have a text of their own and need no id to tell them apart. A missing
// unit gives an empty text.
std::string UseMapIO::GetUnitString(MapSetting* mapSetting, const UseMapUnit* unit) {
    if (!mapSetting || !unit) return {};
    int pivotX = 0, pivotZ = 0;
    GetPivotBlock(mapSetting, pivotX, pivotZ);
    TrapPosWriter writer(pivotX, pivotZ);
    writer.Write(unit->GetBlockX(), unit->GetBlockZ(), 0, unit->GetRotationCount());
    return writer.ToString();
}

std::string UseMapIO::GetCastleString(MapSetting* mapSetting, UseMapBoard* board) {
    return board ? GetUnitString(mapSetting, board->GetCastle()) : std::string();
}

std::string UseMapIO::GetHeroString(MapSetting* mapSetting, UseMapBoard* board) {
    return board ? GetUnitString(mapSetting, board->GetHero()) : std::string();
}

int UseMapIO::GetThemeId() {
    const UseMapThemeMngr* themeMngr = GetThemeMngr();
    return themeMngr ? themeMngr->GetThemeId() : DefaultThemeId;
}

// Builds the record from the live state at the moment of the call. Without a data manager or a
// user it returns at once, and saveResponse is not called.
void UseMapIO::Save(int mapTier, MapSetting* mapSetting, UseMapBoard* board, SuccessFailDelegate saveResponse) {
    DataMngr* dataMngr = DataMngr::instance();
    if (!dataMngr || !dataMngr->user()) return;
    CustomMap map;
    map.type = LeagueMapType;
    map.mainLevel = mapTier;
    map.version = Version;
    map.theme = GetThemeId();
    map.ground = GetTerrainString(BlockType::Ground, mapSetting);
    map.deathFall = GetTerrainString(BlockType::DeathFall, mapSetting);
    map.trap = GetTrapString(mapSetting, board);
    map.waveBaseCard = GetWaveBaseCardString();
    map.wyvelCard = GetWyvelCardString();
    // The data manager keeps the record once the server has taken it; the profile keeps no cached deck set.
    dataMngr->SaveMap(map, std::move(saveResponse));
}

void UseMapIO::WriteWorkingData(int mapTier, MapSetting* mapSetting, UseMapBoard* board,
                                std::function<void()> callback) {
    UseMapWorkingData::instance()->SetWorkingData(
        mapTier, GetThemeId(), GetTerrainString(BlockType::Ground, mapSetting),
        GetTerrainString(BlockType::DeathFall, mapSetting), GetTrapString(mapSetting, board), GetWaveBaseCardString(),
        GetWyvelCardString(), GetFloorString(mapSetting), GetSlopeString(mapSetting),
        GetCastleString(mapSetting, board), GetHeroString(mapSetting, board));
    if (!callback) return;
    const std::function<void()> done = callback;
    done();
}

// Stores the starting copy that IsUseMapChanged compares with when the user has no saved map, and
// that LoadMapData falls back to. The theme id is the caller's, not the theme manager's.
void UseMapIO::SetInitData(int mapTier, int themeId, MapSetting* mapSetting, UseMapBoard* board) {
    UseMapWorkingData::instance()->SetInitData(
        mapTier, themeId, GetTerrainString(BlockType::Ground, mapSetting),
        GetTerrainString(BlockType::DeathFall, mapSetting), GetTrapString(mapSetting, board), GetWaveBaseCardString(),
        GetWyvelCardString(), GetFloorString(mapSetting), GetSlopeString(mapSetting),
        GetCastleString(mapSetting, board), GetHeroString(mapSetting, board));
}

// Answers true when there is nothing to compare with, that is, without a user or with neither a
// saved map nor a starting copy.
bool UseMapIO::IsUseMapChanged(int /*mapTier*/, MapSetting* mapSetting, UseMapBoard* board) {
    const User* user = GetUser();
    if (!user) return true;

    // Each text is written only when the ones before it matched.
    using Writer = std::function<std::string()>;
    const std::array<Writer, 9> writers{
        [&] { return GetTerrainString(BlockType::Ground, mapSetting); },
        [&] { return GetTerrainString(BlockType::DeathFall, mapSetting); },
        [&] { return GetTrapString(mapSetting, board); },
        [&] { return GetWaveBaseCardString(); },
        [&] { return GetWyvelCardString(); },
        [&] { return GetFloorString(mapSetting); },
        [&] { return GetSlopeString(mapSetting); },
        [&] { return GetCastleString(mapSetting, board); },
        [&] { return GetHeroString(mapSetting, board); },
    };
    // Pairs the stored texts with the writers by position, so the order in each call must match
    // the array above. A shorter list checks just the first writers: the five texts of a saved map
    // use writers 0 to 4 and leave floor, slope, castle and hero out.
    const auto differs = [&](std::initializer_list<const std::string*> stored) {
        size_t i = 0;
        for (const std::string* text : stored) {
            if (*text != writers[i++]()) return true;
        }
        return false;
    };

    // A saved map takes precedence over the starting copy, which is consulted only if no saved map
    // is found.
    if (const CustomMap* saved = FindSavedMap(user->maps)) {
        // The stored theme goes through ReadThemeId here just as in LoadMapData, so loading and
        // comparing see the same id.
        if (ReadThemeId(saved->theme) != GetThemeId()) return true;
        return differs({&saved->ground, &saved->deathFall, &saved->trap, &saved->waveBaseCard, &saved->wyvelCard});
    }
    const UseMapWorkingData* copies = UseMapWorkingData::instance();
    if (!copies->HasInitData()) return true;
    const UseMapWorkingData::DataSet& init = copies->GetInitDataSet();
    if (init.theme != GetThemeId()) return true;
    return differs({&init.ground, &init.deathFall, &init.trap, &init.waveBaseCard, &init.wyvelCard, &init.floor,
                    &init.slope, &init.castle, &init.hero});
}

// Removes the maps of LeagueMapType from the user's list and then the working copy, which
// LoadMapData would otherwise still return ahead of anything else.
void UseMapIO::Delete() {
    if (User* user = GetUser())
        std::erase_if(user->maps, [](const CustomMap& map) { return map.type == LeagueMapType; });
    UseMapWorkingData::instance()->ClearWorkingData();
}

// Tries the working copy, then the saved map, then the starting copy, and gives nullopt if none
// exists. mapTier does not choose between them; it is just stored in the set built from a saved
// map.
std::optional<UseMapWorkingData::DataSet> UseMapIO::LoadMapData(int mapTier) {
    const UseMapWorkingData* copies = UseMapWorkingData::instance();
    if (copies->HasData()) return copies->GetDataSet();

    const User* user = GetUser();
    MapSettingMode* panel = GetMapSettingMode();
    // When the panel can start the tutorial, the saved map is passed over and the starting copy,
    // if there is one, is used.
    if (user && (!panel || !panel->CanStartTutorial())) {
        if (const CustomMap* saved = FindSavedMap(user->maps)) {
            UseMapWorkingData::DataSet data;
            // The four empty arguments are floor, slope, castle and hero, which are not taken from
            // the saved map.
            data.Set(mapTier, ReadThemeId(saved->theme), saved->ground, saved->deathFall, saved->trap,
                     saved->waveBaseCard, saved->wyvelCard, {}, {}, {}, {});
            return data;
        }
    }
    if (copies->HasInitData()) return copies->GetInitDataSet();
    return std::nullopt;
}

UseMapThemeMngr* UseMapIO::GetThemeMngr() {
    // The component is added if the node has none. Without a node the result stays null, and the
    // next call tries again.
    if (!_themeMngr && node()) _themeMngr = node()->GetOrAddComponent<UseMapThemeMngr>();
    return _themeMngr;
}

// Only a panel that was found is cached, so a call made before the UI exists returns null and a
// later one can still succeed.
MapSettingMode* UseMapIO::GetMapSettingMode() {
    if (_mapSettingMode) return _mapSettingMode;
    const UI::UIMngr* uiMngr = UI::UIMngr::instance();
    const Node* panelNode = uiMngr ? uiMngr->mapSetting.get() : nullptr;
    if (panelNode) _mapSettingMode = panelNode->GetComponent<MapSettingMode>();
    return _mapSettingMode;
}

}  // namespace Ostrevan::Ingame::UseMap
