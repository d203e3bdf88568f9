#pragma once

#include <functional>

#include "battle/setup/builder/use_map_editor.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Tool {
class CoroutineTimer;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan::Ingame::Setting {
class DefenseSetting;
class MapSetting;
class StageMapIO;
class UseMapSettingData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class UseMapSettingHandlerImpl;

// Opens the map editor on a loaded stage in place of a battle and drives it every frame. The editor's controller and
// all that its start-up makes hang under this component's node and go with it.
class UseMapSettingUpdater : public Component, public Control::IUseMapEditorUpdater {
public:
    using PlayButtonHandler = std::function<void(bool tutorialBuffs)>;

    // The interface is switched from the loading screen to the editor's panel only once the whole start-up is done.
    Task SetDataAsync(int mapTier, Setting::MapSetting* mapSetting, Setting::UseMapSettingData* useMapSettingData,
                      Setting::DefenseSetting* defenseSetting, Setting::StageMapIO* stageMapIO,
                      Handle<Node> ingameMakerObj, PlayButtonHandler playButtonHandler, CoroutineTimer* timer);
    void DestroyAllUnits() override;
    UseMapSettingHandlerImpl* GetHandler() const { return _handler; }

protected:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void GiveBottomUiRegion();

    Handle<UseMapSettingHandlerImpl> _handler;
};

}  // namespace Ostrevan::Ingame::UseMap
