#pragma once

#include "battle/view/common/battle_ui.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::View {

// The view resources of one battle side. The side owns it and registers it with the view.
class TeamResource {
public:
    Node* GetBossRoomFx() const { return _bossRoomFx; }
    void SetBossRoomFx(Node* obj) { _bossRoomFx = obj; }

private:
    Handle<Node> _bossRoomFx;
};

// Everything that the model wants seen or heard. Every operation fails soft: with no UI, camera or map it does nothing.
class IViewHandler : public IViewToUi, public IHudRequests {
public:
    // The world and the map.
    virtual Node* GetIngameRootTr() = 0;
    virtual UnitMeshCombiner* GetUnitMeshCombiner() = 0;
    virtual bool IsDefenseMode() = 0;
    virtual bool IsInMyWorld(int worldMask) = 0;
    virtual void GetBlockIdRange(int worldMask, Vec3 pos, float radius, int& blockIdMin_x, int& blockIdMax_x,
                                 int& blockIdMin_z, int& blockIdMax_z) = 0;
    virtual float GetPosY(int worldMask, Vec3 pos) = 0;
    virtual std::optional<ArmyFight> FindMyArmyFight() = 0;
    virtual void FindWatched(Watched& watched) = 0;
    virtual TeamResource* GetTeamResource(int teamId) = 0;
    virtual void SetTeamResource(int teamId, TeamResource* teamRes) = 0;
    virtual void SetBossRoomFx(int teamId, Node* bossRoomFx) = 0;
    virtual void ActivateBossRoomFx(int teamId, bool onOff) = 0;
    virtual void SetTrapInBlock(Vec3 pos, bool onOff) = 0;
    // The height of moving ground under a circle: falling blocks first, then mine tiles.
    virtual bool TryGetGroundUpDown(int worldMask, Vec3 pos, float radius, float& upDown) = 0;
    // False while no ground anywhere can move, when every circle would be answered false.
    virtual bool HasMovingGround() = 0;
    virtual MineTileView* MakeMineTileView(int worldMask, int tilesMin_x, int tilesMax_x, int tilesMin_z,
                                           int tilesMax_z) = 0;

    // HUD requests that the view rewords for the UI.
    virtual void StartStage() = 0;
    virtual void ShowLeaderHp(float hp, float hpRatio) = 0;
    virtual void ShowBossHp(float hp, float hpRatio) = 0;
    virtual void ShowFireElemental(float ratio) = 0;
    virtual void ShowWaterElemental(float ratio) = 0;
    virtual void ShowLightningElemental(float ratio) = 0;

    // The camera.
    virtual Node* GetMainCamTr(int worldMask) = 0;
    virtual Node* GetMinimapCamTr(int worldMask) = 0;
    virtual void CameraBlackOut(int worldMask) = 0;
    virtual void ClearCameraBlackOut(int worldMask) = 0;
    virtual void CameraShake(int worldMask, float duration, float power, int curveIndex) = 0;
    virtual void CameraZoom(int worldMask, float duration, float power, int curveIndex) = 0;
    virtual void CameraNoMoreZoom(int worldMask) = 0;
    virtual void CameraDamping(int worldMask, bool onOff) = 0;
    virtual void SetCameraDefaultTarget(Node* target) = 0;
    virtual bool SetCameraTempTarget(Node* target, float duration, bool damping) = 0;
    // A boss that the camera keeps clear of the counters as he comes into sight.
    virtual void SetCameraBoss(Node* boss) = 0;

    // The arena's shrinking: its shake and rumble, and the fall of one block.
    virtual void StartMapBlockOffFx(Vec3 startPos, float totalDuration) = 0;
    virtual void StartMapBlockOffFx(int blockId_x, int blockId_z) = 0;

    // The placement cursor of defence battles.
    virtual Setting::DefenseCursor* MakeCursor(Setting::DefenseCursor* cursorPrefab) = 0;
    virtual void ShowCursor(Setting::DefenseCursor* cursor, Vec3 pos, bool canSummon) = 0;
    virtual void HideCursor() = 0;

    // Effects, music and sound. Records are told apart by address and must outlive what they start.
    virtual FxCtrl* MakeFxCtrl(UnitParts* unitParts) = 0;
    virtual void StartFx(int makerIngameId, const std::vector<Setting::FxParam>& fxParams, Vec3 pos, Vec3 hitDir) = 0;
    virtual FxDupHandler* GetFxDupHandler() = 0;
    virtual void PlayMusic(AudioSource* prefab, bool isDefault) = 0;
    virtual void PlayMusic(const Asset<AudioClip>& clip, bool isDefault) = 0;
    virtual IngameSoundCtrl* MakeIngameSoundCtrl(UnitParts* unitParts) = 0;
    virtual void StartSound(int makerIngameId, const Setting::SoundParam* soundParam, Vec3 pos) = 0;
    virtual void StartSound(int makerIngameId, const Setting::SoundParam* soundParam, Node* anchor) = 0;
    virtual void StopSound(int makerIngameId, const Setting::SoundParam* soundParam) = 0;
    virtual SoundDupHandler* GetSoundDupHandler() = 0;

protected:
    ~IViewHandler() = default;
};

// Holds the view of the running battle; none outside a battle.
class ViewHandler {
public:
    ViewHandler() = delete;

    static IViewHandler* instance() { return _instance; }
    static void SetInstance(IViewHandler* iViewHandler) { _instance = iViewHandler; }

private:
    static inline IViewHandler* _instance = nullptr;
};

}  // namespace Ostrevan::Ingame::View
