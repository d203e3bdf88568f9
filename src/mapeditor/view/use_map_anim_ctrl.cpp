/*
 * Records which clip a unit should be in and whether it malfunctions, and turns both into boolean
 * parameters on the animator. SetUseMapUnitData must come first, since it looks up the parameter
 * ids; every write then goes through SetAnimBoolParam, which drops it when the clip has no
 * parameter or the animator is inactive. The fields are updated even when the write is dropped,
 * and RestoreAnimState works from them.
 */
#include "mapeditor/view/use_map_anim_ctrl.h"

#include "battle/setup/records/use_map_unit_data.h"
#include "engine/anim/animator.h"
#include "mapeditor/view/use_map_anim_event_handler.h"

namespace Ostrevan::Ingame::UseMap {

void UseMapAnimCtrl::SetUseMapUnitData(Setting::UseMapUnitData* data) {
    _data = data;
    _hasAnimHashs.fill(false);
    _animHashs.fill(0);
    if (data && data->animator) {
        // The order must follow ClipType, because the loop index becomes the slot: names[3] is the
        // floating name and Floating is 3. A clip with an empty name keeps false in _hasAnimHashs,
        // so later requests for it write nothing.
        const std::string* names[ClipCount] = {&data->useMapAnimParamName, &data->offAnimParamName,
                                               &data->upAnimParamName, &data->floatingAnimParamName,
                                               &data->downAnimParamName};
        for (int i = 0; i < ClipCount; ++i) {
            if (names[i]->empty()) continue;
            _hasAnimHashs[static_cast<size_t>(i)] = true;
            _animHashs[static_cast<size_t>(i)] = AnimId(*names[i]);
        }
    }
    SetAnimBoolParam(ClipType::Off, false);
    _malfunctioning = false;
}

void UseMapAnimCtrl::SetAnimBoolParam(ClipType clipType, bool onOff) {
    const auto index = static_cast<size_t>(Index(clipType));
    if (index >= _hasAnimHashs.size() || !_hasAnimHashs[index] || !_data) return;
    Animator* animator = _data->animator;
    // An inactive animator keeps nothing; RestoreAnimState puts the state back when it is shown again.
    if (!animator || !animator->node()->IsActiveInTree()) return;
    animator->SetBool(_animHashs[index], onOff);
}

void UseMapAnimCtrl::PlayAnim(ClipType clipType) {
    if (_onPlaying && _curClipType == clipType) return;
    // The old parameter is cleared before the new one is set, so two clips are not asked for at
    // once.
    if (_onPlaying) SetAnimBoolParam(_curClipType, false);
    SetAnimBoolParam(clipType, true);
    _curClipType = clipType;
    _onPlaying = true;
}

void UseMapAnimCtrl::PlayAttached() {
    if (!_onPlaying) return PlayAnim(ClipType::UseMap);
    // Only a raised unit has to land. From Up or Floating this plays Down; in UseMap, Off or Down
    // it changes nothing, so repeated calls do not restart the landing.
    if (_curClipType == ClipType::Up || _curClipType == ClipType::Floating) PlayAnim(ClipType::Down);
}

void UseMapAnimCtrl::PlayDetached() {
    if (!_onPlaying) return PlayAnim(ClipType::Floating);
    if (_curClipType == ClipType::UseMap || _curClipType == ClipType::Off || _curClipType == ClipType::Down) {
        PlayAnim(ClipType::Up);
    }
}

void UseMapAnimCtrl::StartAnim() {
    if (!_onPlaying) PlayAnim(ClipType::Floating);
}

void UseMapAnimCtrl::StopAnim() {
    SetAnimBoolParam(_curClipType, false);
    _onPlaying = false;
}

void UseMapAnimCtrl::SetMalfunctioning(bool onOff, bool reset) {
    // With reset the value is written even when it equals the recorded one, for an animator that
    // may have lost it.
    if (!reset && onOff == _malfunctioning) return;
    SetAnimBoolParam(ClipType::Off, onOff);
    _malfunctioning = onOff;
}

void UseMapAnimCtrl::RestoreAnimState() {
    if (!_onPlaying) return;
    SetAnimBoolParam(ClipType::Off, _malfunctioning);
    switch (_curClipType) {
        case ClipType::UseMap:
        case ClipType::Off: SetAnimBoolParam(ClipType::UseMap, true); break;
        case ClipType::Up:
            SetAnimBoolParam(ClipType::Up, false);
            SetAnimBoolParam(ClipType::Floating, true);
            break;
        case ClipType::Floating: SetAnimBoolParam(ClipType::Floating, true); break;
        case ClipType::Down:
            SetAnimBoolParam(ClipType::Down, false);
            SetAnimBoolParam(ClipType::UseMap, true);
            break;
        case ClipType::Size: break;
    }
}

void UseMapAnimCtrl::ShakeUseMap(int paramElem) {
    // The lock keeps the handler alive for the whole call; once its owner has gone, the clip event
    // does nothing.
    const std::shared_ptr<UseMapAnimEventHandler> handler = _eventHandler.lock();
    if (!handler || !_data || paramElem < 0 || paramElem >= static_cast<int>(_data->shakeParams.size())) return;
    const Setting::UseMapUnitData::ShakeParam& param = _data->shakeParams[static_cast<size_t>(paramElem)];
    handler->ShakeField(param.duration, param.power, param.curveIndex);
}

}  // namespace Ostrevan::Ingame::UseMap
