#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/setup/records/map_block_setting.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "mapeditor/handler/use_map_working_data.h"

namespace Ostrevan::inline Tool {
class CoroutineTimer;
class TrapPosReader;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan {
struct CustomMap;
}  // namespace Ostrevan

namespace Ostrevan::Ingame::Setting {
class DefenseSetting;
class MapSetting;
class UseMapUnitData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class MapSettingMode;
class UseMapBoard;
class UseMapThemeMngr;
class UseMapUnit;
class UseMapUnitMaker;

// Between the editor board and the user-map strings, the one form in which a defence map is saved, carried across a
// test battle and placed into a battle.
//
// Nine texts of space-separated integers describe a map: ground and death-fall blocks, traps with the wave base, the
// wave-base and boss cards, and, only in the copies kept in memory, floors, slopes and the castle and hero markers.
// Every block in them is stored as the pivot block minus the block, and the pivot is a node made once a scene where
// the stage's wave base was authored, before any saved map moves it. So a map stays meaningful for any stage with
// the same pivot block and grid.
//
// Reading is forgiving: a record that does not parse, or names a turn outside 0..3, a block outside the grid or an
// id without a maker, is skipped and reading goes on with the next. A stored map is outside input, and nothing in it
// may index before or past an array.
//
// The editor opens through Load (or its time-sliced form), saves through Save and keeps its working copy across a
// test battle through WriteWorkingData; a battle on a user map is built by ApplySaveDataToIngameAsync.
class UseMapIO : public Component {
public:
    using BlockType = Setting::MapBlockSetting::BlockType;
    using IntCallback = std::function<void(int)>;
    using SuccessFailDelegate = std::function<void(bool success)>;
    using TrapUidConverter = std::map<int, int>;
    using UnitIdToMakerDic = std::map<int, UseMapUnitMaker*>;
    using UnitPrefabToMakerDic = std::map<const Setting::UseMapUnitData*, UseMapUnitMaker*>;
    using BodyRadiusDic = std::map<const Node*, float>;

    static constexpr std::string_view Version = "0.0.2";
    static constexpr int DefaultThemeId = 1;
    // The league's defence map: the only kind written and looked up.
    static constexpr int LeagueMapType = 1;
    static constexpr std::string_view PivotName = "Pivot";

    // A quarter-turn count that a stored map may carry.
    static bool IsValidRotationCount(int rotationCount);
    // The first league map of the list that this version reads, or null.
    static const CustomMap* FindSavedMap(const std::vector<CustomMap>& maps);
    // A stored theme of 1 or less reads as 1.
    static int ReadThemeId(int storedThemeId);

    // Writers. Each gives the empty text without its map setting, board or panel.
    std::string GetTerrainString(BlockType blockType, Setting::MapSetting* mapSetting);
    std::string GetTrapString(Setting::MapSetting* mapSetting, UseMapBoard* board);
    std::string GetWaveBaseCardString();
    std::string GetWyvelCardString();
    std::string GetFloorString(Setting::MapSetting* mapSetting);
    std::string GetSlopeString(Setting::MapSetting* mapSetting);
    std::string GetUnitString(Setting::MapSetting* mapSetting, const UseMapUnit* unit);
    std::string GetCastleString(Setting::MapSetting* mapSetting, UseMapBoard* board);
    std::string GetHeroString(Setting::MapSetting* mapSetting, UseMapBoard* board);
    int GetThemeId();

    // Hands a record of the board to the data manager, which answers `saveResponse`.
    void Save(int mapTier, Setting::MapSetting* mapSetting, UseMapBoard* board, SuccessFailDelegate saveResponse);
    void WriteWorkingData(int mapTier, Setting::MapSetting* mapSetting, UseMapBoard* board,
                          std::function<void()> callback);
    void SetInitData(int mapTier, int themeId, Setting::MapSetting* mapSetting, UseMapBoard* board);
    // Against the saved map, else the initial copy; changed when there is neither.
    bool IsUseMapChanged(int mapTier, Setting::MapSetting* mapSetting, UseMapBoard* board);
    // Removes the saved defence maps and the working copy.
    void Delete();
    // What the editor opens with: the working copy, else the saved map unless the map tutorial can start, else the
    // initial copy; none the first time.
    std::optional<UseMapWorkingData::DataSet> LoadMapData(int mapTier);

    // Rebuilds the board from the working copy, the saved map, the initial copy or the scene's own layout.
    void Load(int mapTier, Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData,
              Setting::DefenseSetting* defenseSetting, UseMapBoard* board, Node* monsterRootTr);
    // The same work as Load, spread over frames; what the editor runs when it opens.
    Task LoadAsync(int mapTier, Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData,
                   Setting::DefenseSetting* defenseSetting, UseMapBoard* board, Node* monsterRootTr, bool isFirstLoad,
                   CoroutineTimer* timer);

    // There is no local map file.
    void SaveToFile() {}
    bool ReadFile(int /*mapTier*/) { return false; }

    // The parts of a load.
    void InitPivot(Setting::UseMapSettingData* settingData);
    void GetPivotBlock(Setting::MapSetting* mapSetting, int& pivotX, int& pivotZ);
    void ApplyTrapString(UseMapBoard* board, TrapPosReader* reader);
    // One saved trap; false when it was skipped.
    bool ApplyTrapString(int blockX, int blockZ, int unitDataId, int rotationCount, UseMapBoard* board,
                         const UnitIdToMakerDic& unitMakerDic);
    Task ApplyTrapStringAsync(UseMapBoard* board, TrapPosReader* trapPosReader, CoroutineTimer* timer);
    void MakeInitTraps(Setting::UseMapSettingData* settingData, UseMapBoard* board);
    bool MakeInitTrap(const Setting::UseMapSettingData::TrapPrefabPos& initTrap, UseMapBoard* board,
                      const UnitPrefabToMakerDic& prefabToMakerDic);
    Task MakeInitTrapsAsync(Setting::UseMapSettingData* settingData, UseMapBoard* board, CoroutineTimer* timer);
    void SetNoChangeByUser(Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData);
    void ClearNoTrapByUserForInitTraps(Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData);
    bool NeedGuaranteePath(Node* monsterRootTr);
    UseMapThemeMngr* GetThemeMngr();
    MapSettingMode* GetMapSettingMode();

    // Moves and turns the wave base, the Wyvel selector, the boss room's objects and trigger to where the saved trap
    // text puts the wave base, and lays the boss room's blocks out again around it.
    void ApplyWaveBasePosString(Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData,
                                TrapPosReader* trapPosReader);

    // Builds a battle's stage from a user map: the working copy in a test battle, else the player's saved map, or
    // with `enemyData` the opponent's of the league attack. The wave base, its cards, the boss card and the traps
    // become field mobs under `monsterRootTr`. `addUsedTrapUid` hears the stored id of the wave base and of every
    // trap placed; `setBossCardDotId` the boss card's instance id.
    Task ApplySaveDataToIngameAsync(Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData,
                                    Setting::DefenseSetting* defenseSetting, Node* monsterRootTr, bool enemyData,
                                    bool canChangeTheme, IntCallback setBossCardDotId, IntCallback addUsedTrapUid,
                                    CoroutineTimer* timer);
    Task ApplyWyvelCardStringToIngame(Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData,
                                      Node* monsterRootTr, std::string wyvelCardString, bool enemyData,
                                      IntCallback setBossCardDotId);
    // The wave base, the traps and the minions of a minion trap, as field mobs of a battle.
    Task ApplyWaveBaseCardsToIngame(Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData,
                                    Node* monsterRootTr, std::vector<Handle<Node>> waveBaseCardPrefabs, bool enemyData,
                                    std::optional<TrapUidConverter> trapUidConverter, IntCallback addUsedTrapUid);
    Task ApplyTrapStringToIngameAsync(Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData,
                                      Node* monsterRootTr, TrapPosReader* trapPosReader,
                                      std::vector<Handle<Node>> waveBaseCardPrefabs,
                                      std::optional<TrapUidConverter> trapUidConverter, IntCallback addUsedTrapUid,
                                      CoroutineTimer* timer);
    Task MakeFieldMobsForCardsAsync(std::vector<Handle<Node>> waveBaseCardPrefabs, Vec3 pos, Quat rot,
                                    Node* monsterRootTr, float blockLen_x, float blockLen_z,
                                    BodyRadiusDic bodyRadiusDic, CoroutineTimer* timer);

private:
    Handle<Node> _pivotTr;
    Handle<UseMapThemeMngr> _themeMngr;
    Handle<MapSettingMode> _mapSettingMode;
};

}  // namespace Ostrevan::Ingame::UseMap
