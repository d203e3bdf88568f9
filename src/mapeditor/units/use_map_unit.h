#pragma once

#include <memory>

#include "battle/setup/records/floor_info.h"
#include "battle/setup/records/map_json_util.h"
#include "core/linked_list.h"
#include "engine/math/shapes.h"
#include "engine/scene/handle.h"
#include "mapeditor/ui/use_map_unit_change.h"
#include "mapeditor/view/use_map_unit_view.h"

namespace Ostrevan::inline Engine {
class Camera;
class Node;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::Setting {
class MapSetting;
class UseMapUnitData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class NoMoreTrapRange;
class UseMapUnitMaker;

// One thing placed on the editor's board: ground, a death fall, a trap or a preset piece. It holds the piece's editing
// state (where it stands, whether it is attached or lies loose, whether it is paid for, how to put it back) and owns
// no scene object: everything the player sees goes through its view handle. Units are pooled by the unit manager and
// come back for a new life through Set, so a unit keeps its view handle and pop-up state object across lives.
class UseMapUnit final : public LinkedListNode<UseMapUnit>,
                         public IUseMapUnitUI,
                         public IUseMapUnitMakerUI,
                         public Setting::MapJsonUtil::IPosData {
public:
    using UnitHandle = UseMapUnitView::UnitHandle;

    UseMapUnit();
    ~UseMapUnit();
    UseMapUnit(const UseMapUnit&) = delete;
    UseMapUnit& operator=(const UseMapUnit&) = delete;

    UseMapUnitMaker* GetMaker() const { return _maker; }
    int GetUnitType() const { return _unitType; }
    const Vec3& GetPos() const { return _pos; }
    const Quat& GetRot() const { return _rot; }
    int GetBlockX() const override { return _blockX; }
    int GetBlockZ() const override { return _blockZ; }
    const Setting::FloorInfo* GetFloorInfo() const { return _floorInfo.get(); }
    bool CanRollback() const { return _canRollback; }
    int GetRollbackBlockX() const { return _rollbackBlockX; }
    int GetRollbackBlockZ() const { return _rollbackBlockZ; }
    int GetRollbackRotCount() const { return _rollbackRotCount; }
    bool IsAttached() const { return _attached; }
    bool IsAttachable() const { return _attachable; }
    bool HasNoAttachableBlock() const { return _hasNoAttachableBlock; }
    bool IsUnderDetachedUnits() const { return _underDetachedUnits; }
    bool IsPopupOn() const { return _popupOn; }
    bool IsInBossRoomWall() const override { return _inBossRoomWall; }
    bool IsAlive() const { return _alive; }
    UnitHandle* GetView() const { return _view.get(); }
    UseMapPopupInfo* GetTrapPopupInfo() const override { return _popupInfo.get(); }

    bool IsUnitType(int mask) const { return (_unitType & mask) != 0; }
    // A piece in the boss-room wall counts as paid, though its maker is never charged for it.
    bool IsPaid() const { return _paid || _inBossRoomWall; }
    bool NoDestroy() const;
    bool CanDelete() const;
    UseMapTrapName* GetTrapName() const override;
    UseMapTrapCtrlInfo* GetTrapCtrlInfo() const override;
    const Setting::UseMapUnitData* GetData() const override;
    Node* GetSignAnchor() const override;
    Node* GetTr() const;
    int GetRotationCount() const override;
    const NoMoreTrapRange* GetNoMoreTrapRange() const;
    bool IsNoMoreTrapBlock(int blockX, int blockZ) const;

    // Picking. The box is recomputed before every use, since the view may have moved or changed its piece.
    Vec3 GetBoundsCenter(const Vec3& pos) const;
    void UpdateBoundsSize();
    void UpdateBounds();
    Vec3 GetBoundsExtents();
    const Bounds& GetBounds() const { return _bounds; }
    bool IntersectRay(const Ray& ray, float& dist);
    bool IsTouched(const Camera* camera, const Vec2& touchPixel);

    void SetPos(const Vec3& pos);
    void SetParentTr(Node* parent, Setting::MapSetting* mapSetting);
    void SetRot(const Quat& rot);
    void Rotate();
    void SetRotationCount(int count);
    void SetBlock(int blockX, int blockZ);
    void RecordFloorInfo(const Setting::FloorInfo* floorInfo);
    void ClearRollbackInfo() { _canRollback = false; }
    void RecordRollbackInfo();

    void Pay(bool onOff);
    void SetInBossRoomWall(bool onOff);

    void SetAttached(bool underDetachedUnits);
    void SetDetached(bool attachable);
    void SetPopupOnOff(bool onOff);
    void SetUnderDetachedUnits(bool onOff);
    void SetAttachable(bool onOff);
    void SetHasNoAttachableBlock(bool onOff);
    void SetAlive(bool onOff) { _alive = onOff; }
    void UpdateView();
    void SetConnectedToGround(bool onOff);
    void StartAnim();
    void StartAnimDown();
    void MoveSound();

    void SetAnchorInBossRoomWall(const UseMapUnit* anchorUnit);
    Node* GetAnchorInBossRoomWall() const { return _anchorInBossRoomWall.get(); }

    UnitHandle* MakeView(UseMapUnitView* unitView);
    void Set(UseMapUnitMaker* maker, const Vec3& pos, const Quat& rot, int blockX, int blockZ, Node* fieldMobTr);
    void Clear();

private:
    bool CanAttachShown() const;

    UseMapUnitMaker* _maker = nullptr;
    int _unitType = 0;
    Vec3 _pos{};
    Quat _rot{1, 0, 0, 0};
    Bounds _bounds{};
    int _blockX = 0;
    int _blockZ = 0;
    std::unique_ptr<Setting::FloorInfo> _floorInfo;
    bool _canRollback = false;
    int _rollbackBlockX = 0;
    int _rollbackBlockZ = 0;
    int _rollbackRotCount = 0;
    bool _paid = false;
    bool _attached = false;
    bool _popupOn = false;
    bool _underDetachedUnits = false;
    bool _attachable = false;
    bool _hasNoAttachableBlock = false;
    bool _inBossRoomWall = false;
    bool _alive = false;
    Handle<Node> _anchorInBossRoomWall;
    std::unique_ptr<UnitHandle> _view;
    std::unique_ptr<UseMapPopupInfo> _popupInfo;
};

}  // namespace Ostrevan::Ingame::UseMap
