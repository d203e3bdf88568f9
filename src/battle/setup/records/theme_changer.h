#pragma once

#include <unordered_map>

#include "battle/setup/records/theme_setting.h"

namespace Ostrevan::Ingame::Setting {

class MapData;
class MapSetting;
class UseMapSettingData;
struct UnitPrefab;

// The parts of a stage that a theme dresses, as the battle builder holds them. Any of them may be missing.
class IThemedStage {
public:
    virtual MapData* GetFirstMapData() const = 0;
    virtual Node* GetPortalDataRoot() const = 0;
    virtual UseMapSettingData* GetUseMapSettingData() const = 0;
    virtual MapSetting* GetMapSetting() const = 0;

protected:
    ~IThemedStage() = default;
};

// An authoring aid that swaps the templates of a stage for those in the same slots of another theme.
class ThemeChanger : public Component {
public:
    std::vector<Handle<ThemeObjSet>> _themes;
    bool _changeRandom = false;
    int _themeIndex = 0;

    OSV_FIELDS(_themes, _changeRandom, _themeIndex)
    OSV_METHODS(Change)

    // Changes the stage in the loaded scene.
    void Change();
    void ChangeTheme(IThemedStage* ingameMaker);

private:
    void SelectTheme();
    void MakeObjDic();
    // The template itself when the target theme has no version of it.
    Node* GetTargetObj(Node* changeFrom) const;
    void ChangeObjs(UnitPrefab& objs) const;
    void ChangeFieldMobs(Node* fieldMobsRoot) const;
    void ChangeTriggers(Node* triggersRoot) const;
    void ChangeMapData(MapData* mapData) const;
    void ChangeUseMapUnitData(Handle<UseMapUnitData>& useMapUnitData) const;
    void ChangeUseMapSettingData(UseMapSettingData* useMapSettingData) const;

    std::unordered_map<const Node*, size_t> _objDic;  // Each template's slot.
    Handle<ThemeObjSet> _targetTheme;
};

}  // namespace Ostrevan::Ingame::Setting
