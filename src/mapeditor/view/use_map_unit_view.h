#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Setting {
class MapSetting;
class UseMapSettingData;
class UseMapUnitData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class UseMapUnitViewPool;

// Shows every unit that the editor puts on the board with a pooled object, one view record a unit.
//
// A unit model drives its record only through its UnitHandle, and every change it asks for is only queued: the
// record remembers what is wanted (position, parent, turn, body, impact area, placement marks, warning, sound,
// animation, malfunction) and UpdateView, once a frame, applies to each queued record the aspects that changed. A
// theme change swaps each record's object for its counterpart of the new theme at that same update. Cleared records
// stay in the list, dead, until the end of the update, so a handle never sees its record reused within a frame.
class UseMapUnitView {
public:
    // Wanted states (flag) and pending refreshes (dirty). Position, parent, turn, sound and animation are dirty only.
    static constexpr int Bit_Pos = 1;
    static constexpr int Bit_Parent = 2;
    static constexpr int Bit_Rot = 4;
    static constexpr int Bit_Body = 8;
    static constexpr int Bit_ImpactArea = 16;
    static constexpr int Bit_Attachable = 32;
    static constexpr int Bit_Unattachable = 64;
    static constexpr int Bit_NoMoreTrapWarning = 128;
    static constexpr int Bit_MoveSound = 256;
    static constexpr int Bit_Anim = 512;
    static constexpr int Bit_Malfunctioning = 1024;
    // What a new record applies on its first update: everything it shows starts hidden.
    static constexpr int Dirty_NewUnit =
        Bit_Body | Bit_ImpactArea | Bit_Attachable | Bit_Unattachable | Bit_NoMoreTrapWarning;
    // A held object's drawing order: low on the board, high while it floats over it.
    static constexpr int RenderQueue_Low = 2000;
    static constexpr int RenderQueue_High = 3010;

    enum class AnimState : int { None = 0, Start = 1, StartDown = 2, Attached = 3, Detached = 4 };

    class Unit;
    class UnitCommon;
    class UnitList;

    // One unit model's way to its view. The record behind it changes each time the unit is made again.
    class UnitHandle {
    public:
        explicit UnitHandle(UnitList* list) : _list(list) {}
        UnitHandle(const UnitHandle&) = delete;
        UnitHandle& operator=(const UnitHandle&) = delete;

        // For a unit that stands in the scene as it is: `tr` is hidden for good and a pooled copy takes its place.
        void MakeUnit(Setting::UseMapUnitData* data, Node* tr);
        void MakeUnit(Setting::UseMapUnitData* data, const Vec3& pos);
        void ClearUnit();
        bool HasUnit() const { return _unit != nullptr; }

        Setting::UseMapUnitData* GetData() const;
        Node* GetTr() const;
        Node* GetSignAnchor() const;
        Vec3 GetBoundsCenter(const Vec3& pos) const;

        void SetPos(const Vec3& pos);
        void SetParent(Node* parent);
        void SetRotation(const Quat& rot);
        void ShowBody(bool onOff);
        void ShowImpactArea(bool onOff);
        void SetMalfunctioning(bool onOff);
        void ShowAttachable(bool onOff, bool canAttach);
        // Until the next UseMapUnitView::HideNoMoreTrapWarning.
        void ShowNoMoreTrapWarning();
        void MoveSound();
        void StartAnim();
        void StartAnimDown();
        void PlayAttached();
        void PlayDetached();
        // Applies what is queued at once, for a unit that has just been set up.
        void UpdateView();

    private:
        void Queue(int bits);
        void QueueFlag(int bit, bool onOff);
        void SetNextAnimState(AnimState state);

        UnitList* _list = nullptr;
        Unit* _unit = nullptr;
    };

    UseMapUnitView(Setting::MapSetting* mapSetting, const Setting::UseMapSettingData* settingData, Node* objsRoot,
                   UseMapUnitViewPool* unitPool);
    ~UseMapUnitView();
    UseMapUnitView(const UseMapUnitView&) = delete;
    UseMapUnitView& operator=(const UseMapUnitView&) = delete;

    void RegisterUnitPrefab(Setting::UseMapUnitData* data);
    std::unique_ptr<UnitHandle> MakeUnitHandle();
    void UpdateView();
    void HideNoMoreTrapWarning();
    void ChangeTheme(int themeId);
    void DisableShake();

    UnitList* GetList() const { return _list.get(); }

private:
    UseMapUnitViewPool* _unitPool = nullptr;
    std::unique_ptr<UnitList> _list;
};

}  // namespace Ostrevan::Ingame::UseMap
