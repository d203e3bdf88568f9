/*
 * Forwards the battle builder's two requests to components on the nodes it passes in: an updater
 * for an editing session, and an IO component that puts a user map into a battle. Without a node,
 * either request does nothing. The link declares no fields, so one instance can serve every call.
 */
#include "mapeditor/handler/use_map_editor_link.h"

#include "engine/scene/node.h"
#include "mapeditor/handler/use_map_setting_updater.h"
#include "mapeditor/io/use_map_io.h"

namespace Ostrevan::Ingame::UseMap {

UseMapEditorLink& UseMapEditorLink::Get() {
    // Built on the first call and kept until the program exits, so the pointer given to Supply
    // stays valid.
    static UseMapEditorLink link;
    return link;
}

Handle<Control::IUseMapEditorUpdater> UseMapEditorLink::OpenEditor(
    Node* updaterObj, int mapTier, Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData,
    Setting::DefenseSetting* defenseSetting, Node* ingameMakerObj, PlayButtonHandler playButtonHandler) {
    if (!updaterObj) return nullptr;
    // The setup coroutine goes to StartStep and is not awaited here, so the caller may hold the
    // updater before its data is ready.
    auto* updater = updaterObj->AddComponent<UseMapSettingUpdater>();
    // The builder names no stage map tool and no timer.
    updater->StartStep(updater->SetDataAsync(mapTier, mapSetting, settingData, defenseSetting, nullptr, ingameMakerObj,
                                             std::move(playButtonHandler), nullptr));
    return updater;
}

Task UseMapEditorLink::ApplySaveDataToIngameAsync(Node* ingameMakerObj, Setting::MapSetting* mapSetting,
                                                  Setting::UseMapSettingData* settingData,
                                                  Setting::DefenseSetting* defenseSetting, Node* monsterRootTr,
                                                  bool enemyData, bool canChangeTheme, IntCallback setBossCardDotId,
                                                  IntCallback addUsedTrapUid, CoroutineTimer* timer) {
    if (!ingameMakerObj) co_return;
    // A second call on the same node finds the UseMapIO that the first one added.
    co_await ingameMakerObj->GetOrAddComponent<UseMapIO>()->ApplySaveDataToIngameAsync(
        mapSetting, settingData, defenseSetting, monsterRootTr, enemyData, canChangeTheme, std::move(setBossCardDotId),
        std::move(addUsedTrapUid), timer);
}

}  // namespace Ostrevan::Ingame::UseMap
