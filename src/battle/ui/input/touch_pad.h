#pragma once

#include <optional>

#include "battle/ui/input/drag_handler.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Ingame::UI {

// The touch surface of a defence battle. It is either picking, when taps choose units and drags pan the map, or
// placing, when the finger carries a summon over the blocks. Its three sticks are only sources of touches.
class TouchPad : public Component {
public:
    // It uses the seven that concern touches.
    void SetHandlers(const View::DefenseInputHandlers& handlers);
    // The camera is the battle's: set none before it goes.
    void SetUseMapCam(UseMap::UseMapCam* useMapCam);
    void SetMapSetting(Setting::MapSetting* mapSetting);

    void ResetTouchPad();
    void EnableSummonPosSelector(bool onOff);
    void EnableTouchPad(bool /*onOff*/) {}
    void OnClickRotate();
    // Whether a finger, or the keys that pan, holds the map now, or the pad places something on it.
    bool Held() const { return _curPicker || (_summoner && _summoner->node()->IsActiveInTree()); }

    Handle<Joystick> _movePicker;
    Handle<Joystick> _rotatePicker;  // Picks, but does not pan.
    Handle<Joystick> _summoner;
    Handle<Outgame::ButtonHandler> _rotateButton;
    OSV_FIELDS(Optional(_movePicker), Optional(_rotatePicker), Optional(_summoner), Optional(_rotateButton))

private:
    void OnCreate() override;
    void OnLateUpdate() override { HandleTouch(); }
    void OnDisable() override { _curPicker = nullptr; }
    void OnApplicationPause(bool paused) override;

    void HandleTouch();
    // A drag of the map, by a finger or by the keys that would walk a leader elsewhere: the player may be trying to
    // steer the hero, and is told that he fights on his own.
    void NoteDrag();
    void NoteHeroNotSteered();
    bool MayPick(const Joystick* joystick) const { return joystick && (!_curPicker || _curPicker == joystick); }
    void OnPickerPressed(Joystick* joystick);
    void OnPickerReleased(Joystick* joystick);
    void OnPickerClicked(Joystick* joystick);
    void OnSummonerPressed(Joystick* joystick);
    void OnSummonerReleased(Joystick* joystick);
    void OnSummonerClicked(Joystick* joystick);

    View::DefenseInputHandlers _handlers;
    UseMap::UseMapCam* _useMapCam = nullptr;
    Handle<Setting::MapSetting> _mapSetting;
    // Made by the first reset.
    std::optional<PickerDragHandler> _pickerDragHandler;
    std::optional<SummonerDragHandler> _summonerDragHandler;

    Handle<Joystick> _curPicker;
    Vec2 _pickPixel{0};
    Vec2 _summonPixel{0};
    bool _dragNoted = false;            // The picker's touch has been taken for a drag.
    std::optional<float> _heroNotedAt;  // In real seconds.
};

}  // namespace Ostrevan::Ingame::UI
