#pragma once

#include <array>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/methods.h"

namespace Ostrevan::Ingame::Setting {
class UseMapUnitData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class UseMapAnimEventHandler;

// Drives an editor unit's animator through five boolean parameters, one for each of its clips, whose names the unit's
// data gives. One of UseMap, Up, Floating and Down plays at a time; Off (the malfunction) lies over them. Added to the
// animator's node on first use and kept with the pooled object.
//
// An animator forgets parameters set while its object is inactive, and resets them when it is switched on again, so
// the view calls RestoreAnimState after showing a unit; it also settles a rise into floating and a landing into the
// placed state, as the animator's own transitions would have.
class UseMapAnimCtrl : public Component {
public:
    enum class ClipType : int { UseMap = 0, Off = 1, Up = 2, Floating = 3, Down = 4, Size = 5 };
    static constexpr int ClipCount = static_cast<int>(ClipType::Size);

    void SetEventHandler(std::weak_ptr<UseMapAnimEventHandler> handler) { _eventHandler = std::move(handler); }
    void SetUseMapUnitData(Setting::UseMapUnitData* data);

    void SetAnimBoolParam(ClipType clipType, bool onOff);
    void PlayAnim(ClipType clipType);
    void PlayAttached();
    void PlayDetached();
    void StartAnim();
    void StopAnim();
    void SetMalfunctioning(bool onOff, bool reset);
    void RestoreAnimState();

    bool IsPlaying() const { return _onPlaying; }
    ClipType GetCurClipType() const { return _curClipType; }
    bool IsMalfunctioning() const { return _malfunctioning; }

    // The clip event: shakes the board by the data's shake entry of that index.
    void ShakeUseMap(int paramElem);

    OSV_FIELDS()
    OSV_METHODS(ShakeUseMap)

private:
    static int Index(ClipType clipType) { return static_cast<int>(clipType); }

    std::weak_ptr<UseMapAnimEventHandler> _eventHandler;  // the unit view's; the pooled object may outlive it
    Handle<Setting::UseMapUnitData> _data;
    ClipType _curClipType = ClipType::UseMap;
    bool _onPlaying = false;
    bool _malfunctioning = false;
    std::array<bool, ClipCount> _hasAnimHashs{};
    std::array<int, ClipCount> _animHashs{};
};

}  // namespace Ostrevan::Ingame::UseMap
