/*
 * Builds the asset paths of a stage's map from its file name and carries the stage's settings
 * objects beside them. The two path getters share one helper and differ only in the ending. Saving
 * and loading have empty bodies, so calling them changes nothing.
 */
#pragma once

#include <string>
#include <string_view>

#include "battle/setup/records/defense_setting.h"
#include "battle/setup/records/map_data.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/use_map_setting_data.h"

namespace Ostrevan::Ingame::UseMap {

// Where the map editor would keep a stage's map while it is being authored. The game itself passes none.
class StageMapIO {
public:
    static constexpr std::string_view AssetDirectory = "Assets/SavedStageMapData/";
    static constexpr std::string_view TextAssetPathPostfix = "_text.txt";
    static constexpr std::string_view MobPrefabPathPostfix = "_mob.prefab";
    static constexpr std::string_view MonsterRootName = "StartMob&Object";

    StageMapIO(std::string fileName, Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData,
               Setting::DefenseSetting* defenseSetting, Setting::MapData* mapData, bool saveLoadTextOnly)
        : _fileName(std::move(fileName)),
          _mapSetting(mapSetting),
          _settingData(settingData),
          _defenseSetting(defenseSetting),
          _mapData(mapData),
          _saveLoadTextOnly(saveLoadTextOnly) {}

    std::string GetTextAssetPath() const { return GetPath(TextAssetPathPostfix); }
    std::string GetMobPrefabPath() const { return GetPath(MobPrefabPathPostfix); }
    // Null when no map data was given or when that data has no monster root, so a caller has to
    // check the result.
    Node* GetMonsterRootTr() const { return _mapData ? _mapData->monsterRoot.get() : nullptr; }
    bool DoesSaveLoadTextOnly() const { return _saveLoadTextOnly; }

    // Stages are authored as text, so there is nothing to write or read.
    void Save(Node* /*castle*/, Node* /*hero*/) {}
    void Load() {}
    void LoadText() {}

private:
    // For the file name stage1 the text path is Assets/SavedStageMapData/stage1_text.txt. The
    // directory already ends in a slash and the endings start with an underscore, so nothing is
    // put between the parts.
    std::string GetPath(std::string_view postfix) const {
        // The constants are views, so an owning string is made from the directory first and the
        // other parts are appended to it.
        return std::string(AssetDirectory).append(_fileName).append(postfix);
    }

    std::string _fileName;
    Handle<Setting::MapSetting> _mapSetting;
    Handle<Setting::UseMapSettingData> _settingData;
    Handle<Setting::DefenseSetting> _defenseSetting;
    Handle<Setting::MapData> _mapData;
    bool _saveLoadTextOnly;
};

}  // namespace Ostrevan::Ingame::UseMap
