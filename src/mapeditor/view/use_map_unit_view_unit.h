#pragma once

#include <memory>
#include <vector>

#include "core/linked_list.h"
#include "mapeditor/view/use_map_anim_event_handler.h"
#include "mapeditor/view/use_map_unit_view.h"
#include "outgame/shell/widgets/render_queue.h"

namespace Ostrevan::inline Tool {
class GoPool;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan::inline Engine {
class ParticleSystem;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::UseMap {

class UseMapAnimCtrl;

// What all records of one unit view share: the grid for ground heights, the board's shaker, and the pools of the
// placement marks and of the warning effect (each absent without its template).
class UseMapUnitView::UnitCommon {
public:
    UnitCommon(Setting::MapSetting* mapSetting, const Setting::UseMapSettingData* settingData, Node* objsRoot);
    ~UnitCommon();
    UnitCommon(const UnitCommon&) = delete;
    UnitCommon& operator=(const UnitCommon&) = delete;

    // 0 without a grid.
    float GetGroundHeight(const Vec3& pos) const;
    bool HasMapSetting() const { return _mapSetting != nullptr; }

    Handle<Setting::MapSetting> _mapSetting;
    std::shared_ptr<UseMapAnimEventHandler> _animEventHandler;
    Handle<GoPool> _attachablePool;
    Handle<GoPool> _unattachablePool;
    Handle<GoPool> _noMoreTrapWarningPool;
};

// The view of one unit: the object it holds, what is wanted of it and what must still be applied.
class UseMapUnitView::Unit : public LinkedListNode<Unit> {
public:
    void Make(UnitCommon* unitCommon, Setting::UseMapUnitData* key, GoPool* pool, Node* tr);
    void Clear();
    bool IsAlive() const { return _alive; }
    bool IsDirty() const { return _dirty != 0; }

    // Each sets the dirty bits; the caller lists the record.
    void SetDirty(int bits) { _dirty |= bits; }
    // Changes a wanted bit; false when it already had that value.
    bool SetFlag(int bit, bool onOff);

    void UpdateView();

    // Fields are public to the view's own classes, which are its only users.
    UnitCommon* _unitCommon = nullptr;
    Handle<Setting::UseMapUnitData> _objPoolKey;
    Handle<GoPool> _unitObjPool;
    Handle<GoPool> _changedObjPool;
    Handle<Node> _tr;
    Handle<Setting::UseMapUnitData> _unitData;
    Handle<UseMapAnimCtrl> _animCtrl;
    Outgame::RenderQueueChanger::Changers _renderQueueChangers;
    Handle<Node> _attachableFxTr;
    Handle<Node> _unattachableFxTr;
    Handle<Node> _noMoreTrapWarningFxTr;
    std::vector<Handle<ParticleSystem>> _noMoreTrapWarningParticles;
    Vec3 _pos{};
    Handle<Node> _parent;
    bool _parentSet = false;  // a new object stays under its pool until a parent is asked for
    Quat _rot{1, 0, 0, 0};
    AnimState _nextAnimState = AnimState::None;
    bool _alive = false;
    int _flag = 0;
    int _dirty = 0;
    Unit* _nextDirtyUnit = nullptr;
    bool _onDirtyList = false;
    Unit* _nextNoMoreTrapWarningUnit = nullptr;
    bool _onNoMoreTrapWarningList = false;

private:
    void SetTr(Node* tr);
    void ClearTr();
    void ApplyObjChange();
    void ApplyTransform(int dirty);
    void ApplyPlacementMarks();
    void ApplyWarning();
    void ApplyAnim();
    void RaiseOrLower(bool raise);
    void ReleaseFx(Handle<Node>& fx, GoPool* pool);
    Node* WarningAnchor() const;
};

// The records of one unit view, in the order they were made, with their free list and the two stacks threaded
// through them: the records to refresh and the records that show a warning.
class UseMapUnitView::UnitList : public LinkedList<Unit> {
public:
    UnitList(Setting::MapSetting* mapSetting, const Setting::UseMapSettingData* settingData, Node* objsRoot,
             UseMapUnitViewPool* unitPool);

    // None without a pool or an object for the key.
    Unit* MakeUnit(Setting::UseMapUnitData* key);
    Unit* MakeUnit(Setting::UseMapUnitData* key, GoPool* pool, Node* tr);
    void ClearUnit(Unit* unit);
    void AddDirtyUnit(Unit* unit);
    void AddNoMoreTrapWarningUnit(Unit* unit);

    void UpdateUnits();
    void UpdateList();
    void HideNoMoreTrapWarning();
    void ChangeUnitObjs();
    void DisableShake();

    UnitCommon* GetUnitCommon() { return &_unitCommon; }
    UseMapUnitViewPool* GetUnitPool() const { return _unitPool; }

private:
    LinkedListNodePool<Unit> _pool;
    UseMapUnitViewPool* _unitPool = nullptr;
    UnitCommon _unitCommon;
    bool _hasRemovedUnits = false;
    Unit* _dirtyUnits = nullptr;
    Unit* _noMoreTrapWarningUnits = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
