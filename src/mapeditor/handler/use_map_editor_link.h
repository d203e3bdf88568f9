#pragma once

#include "battle/setup/builder/use_map_editor.h"

namespace Ostrevan::Ingame::UseMap {

// How the battle builder, which stands below the editor, opens the editor on a stage and places a user map in a
// battle. The editor supplies the one instance when it registers its components.
class UseMapEditorLink : public Control::IUseMapEditor {
public:
    static UseMapEditorLink& Get();

    Handle<Control::IUseMapEditorUpdater> OpenEditor(Node* updaterObj, int mapTier, Setting::MapSetting* mapSetting,
                                                     Setting::UseMapSettingData* settingData,
                                                     Setting::DefenseSetting* defenseSetting, Node* ingameMakerObj,
                                                     PlayButtonHandler playButtonHandler) override;
    Task ApplySaveDataToIngameAsync(Node* ingameMakerObj, Setting::MapSetting* mapSetting,
                                    Setting::UseMapSettingData* settingData, Setting::DefenseSetting* defenseSetting,
                                    Node* monsterRootTr, bool enemyData, bool canChangeTheme,
                                    IntCallback setBossCardDotId, IntCallback addUsedTrapUid,
                                    CoroutineTimer* timer) override;
};

}  // namespace Ostrevan::Ingame::UseMap
