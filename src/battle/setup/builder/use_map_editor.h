#pragma once

#include <functional>

#include "engine/scene/handle.h"
#include "engine/scene/task.h"

namespace Ostrevan::inline Engine {
class Node;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::inline Tool {
class CoroutineTimer;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan::Ingame::Setting {
class DefenseSetting;
class MapSetting;
class UseMapSettingData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::Control {

// The map editor's updater, as the battle builder holds it while the editor is open on its stage.
class IUseMapEditorUpdater {
public:
    // Takes the editor's pieces off the board before a battle is built on the same stage.
    virtual void DestroyAllUnits() = 0;

protected:
    ~IUseMapEditorUpdater() = default;
};

// What the battle builder asks of the map editor, which stands on a higher floor. The editor supplies it when it
// registers its components; without one, a map-setting stage opens as a plain battle and no user map is placed.
class IUseMapEditor {
public:
    using PlayButtonHandler = std::function<void(bool tutorialBuffs)>;
    using IntCallback = std::function<void(int)>;

    static IUseMapEditor* instance() { return _instance; }
    static void Supply(IUseMapEditor* editor) { _instance = editor; }

    // Adds the editor's updater to `updaterObj` and starts opening the editor on the stage. `playButtonHandler` is
    // called when the player presses play; the stage's records outlive the editor.
    virtual Handle<IUseMapEditorUpdater> OpenEditor(Node* updaterObj, int mapTier, Setting::MapSetting* mapSetting,
                                                    Setting::UseMapSettingData* settingData,
                                                    Setting::DefenseSetting* defenseSetting, Node* ingameMakerObj,
                                                    PlayButtonHandler playButtonHandler) = 0;

    // Builds the saved user map into the battle (the opponent's when `enemyData`, else the player's own or the copy
    // being edited) through the map input and output that lives on `ingameMakerObj`, and reports the boss card dot id
    // and every trap uid that it placed.
    virtual Task ApplySaveDataToIngameAsync(Node* ingameMakerObj, Setting::MapSetting* mapSetting,
                                            Setting::UseMapSettingData* settingData,
                                            Setting::DefenseSetting* defenseSetting, Node* monsterRootTr,
                                            bool enemyData, bool canChangeTheme, IntCallback setBossCardDotId,
                                            IntCallback addUsedTrapUid, CoroutineTimer* timer) = 0;

protected:
    ~IUseMapEditor() = default;

private:
    static inline IUseMapEditor* _instance = nullptr;
};

}  // namespace Ostrevan::Ingame::Control
