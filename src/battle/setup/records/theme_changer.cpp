/*
 * Redresses a stage by looking up the slot of each template it uses and putting the target theme's
 * template from that slot in its place. Change finds the stage in the current world, and
 * ChangeTheme picks the target, builds the lookup, then walks the stage's parts. The walks over
 * templates rewrite handles in place through GetTargetObj, which reads both the target and the
 * lookup, so those two have to be ready first.
 */
#include "battle/setup/records/theme_changer.h"

#include "battle/setup/records/map_data.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/trigger_data.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "engine/math/random.h"
#include "engine/scene/world.h"

namespace Ostrevan::Ingame::Setting {

void ThemeChanger::Change() {
    ChangeTheme(World::Current().FindComponent<IThemedStage>());
}

void ThemeChanger::ChangeTheme(IThemedStage* ingameMaker) {
    if (!ingameMaker) return;
    SelectTheme();
    if (!_targetTheme) return;
    MakeObjDic();

    ChangeMapData(ingameMaker->GetFirstMapData());
    ChangeTriggers(ingameMaker->GetPortalDataRoot());
    ChangeUseMapSettingData(ingameMaker->GetUseMapSettingData());
    const MapSetting* mapSetting = ingameMaker->GetMapSetting();
    // A theme is itself a block maker, so the target serves directly as the source of the block
    // pieces.
    if (mapSetting && mapSetting->mapBlockMaker) mapSetting->mapBlockMaker->CopyBlockPrefabsFrom(_targetTheme);
}

void ThemeChanger::SelectTheme() {
    const int count = static_cast<int>(_themes.size());
    const int index = _changeRandom ? Random::Range(0, count) : _themeIndex;
    // An index outside the list, or an empty list, gives no target, and the stage then stays as it
    // is.
    _targetTheme = index >= 0 && index < count ? _themes[index] : nullptr;
}

// A template that is listed twice keeps its first slot in the first theme.
void ThemeChanger::MakeObjDic() {
    // Every theme goes in, not just one, so a stage can be changed whichever listed theme its
    // templates come from.
    _objDic.clear();
    for (const ThemeObjSet* theme : _themes) {
        for (size_t slot = 0; theme && slot < theme->objPrefabs.size(); ++slot) {
            if (const Node* prefab = theme->objPrefabs[slot]) _objDic.try_emplace(prefab, slot);
        }
    }
}

// Null, or a template that no theme lists, isn't in the lookup and comes back unchanged. So does
// one whose slot is empty in the target or past its end: a template in slot 2 stays if the target
// lists only two.
Node* ThemeChanger::GetTargetObj(Node* changeFrom) const {
    const auto entry = _objDic.find(changeFrom);
    const std::vector<Handle<Node>>& targets = _targetTheme->objPrefabs;
    const bool replaced = entry != _objDic.end() && entry->second < targets.size() && targets[entry->second];
    return replaced ? targets[entry->second].get() : changeFrom;
}

void ThemeChanger::ChangeObjs(UnitPrefab& objs) const {
    for (Handle<Node>& obj : objs.prefabs) obj = GetTargetObj(obj);
}

void ThemeChanger::ChangeFieldMobs(Node* fieldMobsRoot) const {
    if (!fieldMobsRoot) return;
    for (FieldMob* fieldMob : fieldMobsRoot->GetComponentsInChildren<FieldMob>()) ChangeObjs(fieldMob->unitPrefab);
}

void ThemeChanger::ChangeTriggers(Node* triggersRoot) const {
    if (!triggersRoot) return;
    for (TriggerData* trigger : triggersRoot->GetComponentsInChildren<TriggerData>()) {
        ChangeObjs(trigger->onePrefabDead);
        ChangeObjs(trigger->allPrefabDead);
    }
}

void ThemeChanger::ChangeMapData(MapData* mapData) const {
    if (!mapData) return;
    // The monster and player object roots are walked once for field mobs and once more for
    // triggers.
    ChangeFieldMobs(mapData->monsterRoot);
    ChangeFieldMobs(mapData->playerMapObjectRoot);
    ChangeTriggers(mapData->triggerRoot);
    ChangeTriggers(mapData->monsterRoot);
    ChangeTriggers(mapData->playerMapObjectRoot);
}

void ThemeChanger::ChangeUseMapUnitData(Handle<UseMapUnitData>& useMapUnitData) const {
    if (!useMapUnitData) return;
    // The handle refers to a component, so the swap goes through its node. A replacement node
    // without a UseMapUnitData leaves the handle as it was.
    if (auto* replacement = GetTargetObj(useMapUnitData->node())->GetComponent<UseMapUnitData>())
        useMapUnitData = replacement;
}

void ThemeChanger::ChangeUseMapSettingData(UseMapSettingData* useMapSettingData) const {
    if (!useMapSettingData) return;
    for (Handle<UseMapUnitData>& prefab : useMapSettingData->deployableObjPrefabs) ChangeUseMapUnitData(prefab);
    for (UseMapSettingData::TrapPrefabPos& trap : useMapSettingData->initTraps) ChangeUseMapUnitData(trap.prefab);
}

}  // namespace Ostrevan::Ingame::Setting
