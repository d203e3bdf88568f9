/*
 * Joins the views of a battle to its managers, camera, UI and model: views reach it through
 * ViewHandler::instance(), and it passes their calls on. It holds the managers of effects, sounds,
 * mine tiles, blocked-off map blocks and cursors, while the camera and the UI are only looked up,
 * in ResetHandler, so camera calls do nothing before that. Questions about the world go to the
 * model given by SetModelToView, and have a fixed answer while there is none. Each frame needs
 * both UpdateTileView and UpdateView, as the mine tiles are advanced only by the first.
 */
#include "battle/view/view_handler_impl.h"

#include "battle/setup/records/map_setting.h"
#include "battle/view/camera/cam_mngr.h"
#include "battle/view/resources/unit_mesh_combiner.h"
#include "battle/view/sound/ingame_sound_mngr.h"
#include "engine/render/camera.h"

namespace Ostrevan::Ingame::View {

using namespace Setting;

ViewHandlerImpl::ViewHandlerImpl(MapSetting* mapSetting, Node* ingameRootTr)
    : _mapSetting(mapSetting),
      _ingameRootTr(ingameRootTr),
      _soundMngr(Node::Create("SoundMngr", ingameRootTr)->AddComponent<IngameSoundMngr>()),
      _mineTileViewMngr(mapSetting),
      _mapBlockOffFxMngr(mapSetting, Node::Create("MapBlockOffFx", ingameRootTr)),
      _cursorMngr(Node::Create("Cursor", ingameRootTr)),
      _unitMeshCombiner(Node::Create("UnitMeshCombiner", ingameRootTr)->AddComponent<UnitMeshCombiner>()) {
    // Done last, when the members are built, as from here on any view can reach this object
    // through ViewHandler::instance(). It takes the place of a handler that was registered before.
    ViewHandler::SetInstance(this);
}

ViewHandlerImpl::~ViewHandlerImpl() {
    // When the next battle has begun already, the UI is bound to that one.
    if (ViewHandler::instance() != this) return;
    ViewHandler::SetInstance(nullptr);
    if (!ui()) return;
    // The UI outlives this object, so it must not keep pointers to it or to its model.
    ui()->SetModel(nullptr);
    ui()->SetView(nullptr);
}

void ViewHandlerImpl::SetModelToView(IModelToView* modelToView) {
    _modelToView = modelToView;
    // The UI gets null if the model is null or does not implement IModelToUi. A handler that is no
    // longer the current one keeps the model for itself and leaves the UI alone.
    if (ui() && ViewHandler::instance() == this) ui()->SetModel(dynamic_cast<IModelToUi*>(modelToView));
}

void ViewHandlerImpl::SetMyTeamPoolSet(GoPoolSet* poolSet) {
    _mapBlockOffFxMngr.SetMyTeamPoolSet(poolSet);
}

void ViewHandlerImpl::ResetHandler() {
    // The camera and the UI outlive battles, so even the first reset finds them as the last battle left them.
    _camMngr = CamMngr::instance();
    if (_camMngr) {
        _camMngr->Reset();
        // Both pivots start at the camera. SetCameraDefaultTarget later moves the one for effects,
        // so after a reset it has to be called again.
        GetFxDupHandler()->SetPivot(_camMngr->camRoot());
        GetSoundDupHandler()->SetPivot(_camMngr->camRoot());
        _soundMngr->AttachListener(_camMngr->camRoot());
    }

    if (ui()) ui()->Reset();
    _uiMngr = IBattleUi::instance();
    if (ui()) {
        // Bound after the UI's own reset. A model that was set before the UI could be found
        // reaches it here.
        ui()->SetModel(dynamic_cast<IModelToUi*>(_modelToView));
        ui()->SetView(this);
    }

    _fxMngr.ResetMngr();
    _soundMngr->ResetMngr();
    _mineTileViewMngr.ResetMngr();
    _mapBlockOffFxMngr.ResetMngr();
    _cursorMngr.ResetMngr();
}

void ViewHandlerImpl::UpdateTileView(float elapsedTime) {
    _mineTileViewMngr.UpdateView(elapsedTime);
}

void ViewHandlerImpl::UpdateView(float elapsedTime) {
    _mapBlockOffFxMngr.UpdateView(elapsedTime);
    _fxMngr.UpdateView(elapsedTime);
    if (_soundMngr) _soundMngr->UpdateView(elapsedTime);
    if (ui()) ui()->UpdateIngameView();
}

Node* ViewHandlerImpl::GetIngameRootTr() {
    return _ingameRootTr;
}

UnitMeshCombiner* ViewHandlerImpl::GetUnitMeshCombiner() {
    return _unitMeshCombiner;
}

bool ViewHandlerImpl::IsDefenseMode() {
    return _modelToView && _modelToView->IsDefenseMode();
}

bool ViewHandlerImpl::IsInMyWorld(int worldMask) {
    return _modelToView && _modelToView->IsInMyWorld(worldMask);
}

void ViewHandlerImpl::GetBlockIdRange(int worldMask, Vec3 pos, float radius, int& blockIdMin_x, int& blockIdMax_x,
                                      int& blockIdMin_z, int& blockIdMax_z) {
    // Set first, so that without a model the caller reads -1 in all four and not what its
    // variables held before.
    blockIdMin_x = blockIdMax_x = blockIdMin_z = blockIdMax_z = -1;
    if (_modelToView)
        _modelToView->GetBlockIdRange(worldMask, pos, radius, blockIdMin_x, blockIdMax_x, blockIdMin_z, blockIdMax_z);
}

float ViewHandlerImpl::GetPosY(int worldMask, Vec3 pos) {
    // The 0 given without a model looks the same as ground at height 0, so it cannot serve as a
    // test for one.
    return _modelToView ? _modelToView->GetPosY(worldMask, pos) : 0;
}

TeamResource* ViewHandlerImpl::GetTeamResource(int teamId) {
    // Null for a negative id, for one past the end and for a gap in the list. std::ssize is
    // signed, which keeps the comparison with an int free of unsigned conversion.
    return teamId >= 0 && teamId < std::ssize(_teamResList) ? _teamResList[teamId] : nullptr;
}

void ViewHandlerImpl::SetTeamResource(int teamId, TeamResource* teamRes) {
    if (teamId < 0) return;
    // Ids may come in any order: with an empty list, team 2 makes it three long and leaves 0 and 1
    // null until they are set.
    if (teamId >= std::ssize(_teamResList)) _teamResList.resize(teamId + 1);
    _teamResList[teamId] = teamRes;
}

void ViewHandlerImpl::SetBossRoomFx(int teamId, Node* bossRoomFx) {
    // Without a resource for the team the effect is dropped, so SetTeamResource has to come first.
    if (TeamResource* team = GetTeamResource(teamId)) team->SetBossRoomFx(bossRoomFx);
}

void ViewHandlerImpl::ActivateBossRoomFx(int teamId, bool onOff) {
    if (const TeamResource* team = GetTeamResource(teamId)) SetActive(team->GetBossRoomFx(), onOff);
}

void ViewHandlerImpl::SetTrapInBlock(Vec3 pos, bool onOff) {
    if (_mapSetting) _mapSetting->ChangeTrapOnOff(pos, onOff);
}

bool ViewHandlerImpl::TryGetGroundUpDown(int worldMask, Vec3 pos, float radius, float& upDown) {
    // Blocks go before mine tiles: the tiles are asked only where the block manager has no height
    // to give, and they look at the position alone, without world or radius.
    return _mapBlockOffFxMngr.TryGetHeight(worldMask, pos, radius, upDown) ||
           _mineTileViewMngr.TryGetGroundUpDown(pos, upDown);
}

bool ViewHandlerImpl::HasMovingGround() {
    // Asks the same two managers as TryGetGroundUpDown but for no position: true means that some
    // ground may move, not that it moves under a given unit.
    return _mapBlockOffFxMngr.HasGoneBlocks() || _mineTileViewMngr.HasViews();
}

MineTileView* ViewHandlerImpl::MakeMineTileView(int /*worldMask*/, int tilesMin_x, int tilesMax_x, int tilesMin_z,
                                                int tilesMax_z) {
    return _mineTileViewMngr.MakeMineTileView(tilesMin_x, tilesMax_x, tilesMin_z, tilesMax_z);
}

void ViewHandlerImpl::StartMapBlockOffFx(Vec3 startPos, float totalDuration) {
    _mapBlockOffFxMngr.StartMapBlockOffFx(startPos, totalDuration);
}

// Starts a single block by its ids, where the overload above takes a starting point and a total
// duration.
void ViewHandlerImpl::StartMapBlockOffFx(int blockId_x, int blockId_z) {
    _mapBlockOffFxMngr.StartFx(blockId_x, blockId_z);
}

DefenseCursor* ViewHandlerImpl::MakeCursor(DefenseCursor* cursorPrefab) {
    return _cursorMngr.MakeCursor(cursorPrefab);
}

void ViewHandlerImpl::ShowCursor(DefenseCursor* cursor, Vec3 pos, bool canSummon) {
    _cursorMngr.ShowCursor(cursor, pos, canSummon);
}

void ViewHandlerImpl::HideCursor() {
    _cursorMngr.HideCursor();
}

// Looked up at each call, so it follows a change of the main camera; null while there is none.
Node* ViewHandlerImpl::GetMainCamTr(int /*worldMask*/) {
    Camera* camera = Camera::main();
    return camera ? camera->node() : nullptr;
}

// There is no such camera here, so callers must be ready for null.
Node* ViewHandlerImpl::GetMinimapCamTr(int /*worldMask*/) {
    return nullptr;
}

void ViewHandlerImpl::CameraBlackOut(int /*worldMask*/) {
    if (_camMngr) _camMngr->BlackOut();
}

void ViewHandlerImpl::ClearCameraBlackOut(int /*worldMask*/) {
    if (_camMngr) _camMngr->ClearBlackOut();
}

void ViewHandlerImpl::CameraShake(int /*worldMask*/, float duration, float power, int curveIndex) {
    if (_camMngr) _camMngr->Shake(duration, power, curveIndex);
}

void ViewHandlerImpl::CameraZoom(int /*worldMask*/, float duration, float power, int curveIndex) {
    if (_camMngr) _camMngr->Zoom(duration, power, curveIndex);
}

void ViewHandlerImpl::CameraNoMoreZoom(int /*worldMask*/) {
    if (_camMngr) _camMngr->NoMoreZoom();
}

void ViewHandlerImpl::CameraDamping(int /*worldMask*/, bool onOff) {
    if (_camMngr) _camMngr->CameraDamping(onOff);
}

void ViewHandlerImpl::SetCameraDefaultTarget(Node* target) {
    if (_camMngr) _camMngr->SetDefaultTarget(target);
    // Effects are now judged from the target instead of the camera, even when no camera manager
    // was found. The pivot for sounds stays at the camera's root.
    GetFxDupHandler()->SetPivot(target);
}

std::optional<ArmyFight> ViewHandlerImpl::FindMyArmyFight() {
    return _modelToView ? _modelToView->FindMyArmyFight() : std::nullopt;
}

void ViewHandlerImpl::FindWatched(Watched& watched) {
    if (_modelToView) return _modelToView->FindWatched(watched);
    // The caller may pass the same object again and again, so without a model it is emptied;
    // otherwise the finds of an earlier call would still be read.
    watched.foes.clear();
    watched.army.clear();
    watched.goldBox.reset();
}

void ViewHandlerImpl::SetCameraBoss(Node* boss) {
    if (_camMngr) _camMngr->SetBoss(boss);
}

bool ViewHandlerImpl::SetCameraTempTarget(Node* target, float duration, bool damping) {
    // False without a camera manager, or when the manager itself says so. UnitView::Die uses this
    // for the boss's fall and does not look at the result.
    return _camMngr && _camMngr->SetTempTarget(target, duration, damping);
}

}  // namespace Ostrevan::Ingame::View
