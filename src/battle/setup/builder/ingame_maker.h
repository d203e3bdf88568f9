#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/setup/builder/battle_request.h"
#include "battle/setup/builder/use_map_editor.h"
#include "battle/setup/records/deck.h"
#include "battle/setup/records/theme_changer.h"
#include "battle/view/common/view_fwd.h"
#include "core/from_to_byte.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Tool {
class CoroutineTimer;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan::Ingame::Setting {
class DefenseWaveData;
class MapData;
class TutorialData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::Model {
class IngameUpdater;
class ModelHandlerImpl;
class Team;
}  // namespace Ostrevan::Ingame::Model

namespace Ostrevan::Ingame::View {
class ViewHandlerImpl;
}  // namespace Ostrevan::Ingame::View

namespace Ostrevan::Ingame::Control {

// Turns a fresh instance of a stage's template into a running battle. It stands on a child of the stage's root and
// builds over several frames: the map, the layout, the view, the model and its teams, the loop and the goals. All that
// it makes lives under the root and goes with it.
class IngameMaker : public Component, public Setting::IThemedStage {
public:
    static constexpr float TutorialMyTeamHpBuffVal = 0.5f;
    static constexpr float TutorialMyTeamDmgBuffVal = -0.5f;

    Handle<Setting::UseMapSettingData> _useMapSettingData;  // of stages that host user maps
    std::vector<Handle<Setting::MapData>> _mapData;
    Handle<Setting::MapSetting> _mapSetting;
    Handle<Node> _portalDataRoot;
    Handle<Setting::TutorialData> _tutorialData;
    Handle<Node> _bossRoomFx;
    Setting::Deck _deck;
    bool loadDeckFromServer = true;  // play the profile's deck in place of the authored one
    Handle<Setting::DefenseSetting> _defenseSetting;
    Handle<Setting::DefenseWaveData> _defenseWaveData;

    OSV_FIELDS(Optional(_useMapSettingData), _mapData, _mapSetting, Optional(_portalDataRoot), Optional(_tutorialData),
               Optional(_bossRoomFx), _deck, loadDeckFromServer, Optional(_defenseSetting), Optional(_defenseWaveData))

    // A second call only resets the battle that the first one built.
    void StartGame(bool tutorialBuffs);
    bool IsBuilding() const { return _build.IsRunning(); }
    Model::ModelHandlerImpl* GetModel() const { return _model; }

    Setting::MapData* GetFirstMapData() const override { return _mapData.empty() ? nullptr : _mapData[0].get(); }
    Node* GetPortalDataRoot() const override { return _portalDataRoot; }
    Setting::UseMapSettingData* GetUseMapSettingData() const override { return _useMapSettingData; }
    Setting::MapSetting* GetMapSetting() const override { return _mapSetting; }

    // The editor's camera, which the explorer borrows.
    void SwitchToUseMapCam();
    void SwitchToPlayCam();

    // The builder's references into the encoded layout.
    static FromToByte MakeEncodedBytes() { return FromToByte(FromToByte::EncodedClassIdSize); }
    FromToByte EncodeObjs(ClassToId<Node>& objs);
    void DecodeObjs(FromToByte* encoded, const std::vector<Handle<Node>>& objs);

protected:
    void OnCreate() override;
    // In the map editor's play types the editor opens first, and the battle is built when the player presses play.
    void OnStart() override;
    // The main camera outlives the battle, which may end while the explorer has it hidden.
    void OnDestroy() override { SwitchToPlayCam(); }

private:
    struct Teams {
        Model::Team* mine;
        Model::Team* monsters;
    };

    Task InitIngameAsync();
    Task BuildMapAsync(CoroutineTimer& timer);
    Task PlaceMapContentAsync(CoroutineTimer& timer);
    void OpenUseMapEditor(IUseMapEditor& editor);
    void DestroyUseMapEditor();
    Node* GetMonsterRoot() const;
    Task BuildBattleAsync(CoroutineTimer& timer);
    void MakeModelHandler(std::shared_ptr<View::ViewHandlerImpl> view);
    Teams MakeTeams();
    void ReadDeck();
    void MakeIngameUpdater();

    void StartExplorer();
    void OnCloseExplorer();
    void ExitIngameOnExplorer();
    static void DoExit(bool success);

    BattleRequest _request;
    StepHandle _build;
    Handle<Model::ModelHandlerImpl> _model;
    Handle<Model::IngameUpdater> _ingameUpdater;
    // While the map editor is open on this stage.
    Handle<IUseMapEditorUpdater> _useMapSettingUpdater;
    Handle<Node> _useMapSettingUpdaterObj;
    Handle<Camera> _ingameCamMain;  // while the editor's camera is shown
};

}  // namespace Ostrevan::Ingame::Control
