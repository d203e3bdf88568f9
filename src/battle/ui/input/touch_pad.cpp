/*
 * Turns the touches of three sticks into the pixel reports of the battle's input handlers, and
 * pans or places through two drag handlers once a frame. The sticks' callbacks, bound on creation,
 * report presses, releases and clicks, while the late update polls the drag handlers and then
 * moves the camera. The camera, the map setting and the handlers may be set before the first
 * reset, which makes the drag handlers and passes the stored values on. Until then the frame step
 * does nothing.
 */
#include "battle/ui/input/touch_pad.h"

#include "battle/setup/records/map_setting.h"
#include "battle/view/camera/cam_mngr.h"
#include "battle/view/common/view_handler.h"
#include "engine/scene/time.h"
#include "mapeditor/camera/use_map_cam.h"

namespace Ostrevan::Ingame::UI {

namespace {

constexpr int kHeroNotSteeredText = 24024;
constexpr const char* kHeroNotSteeredDefault =
    "Your hero fights on his own and cannot be steered: build towers and barracks to hold the castle";
constexpr float kHeroNoteTime = 3.5f;
constexpr float kHeroNoteEvery = 10;  // real seconds, so that one who pans the map is not told it at every drag

// By value, since a report may replace the handlers.
void Report(View::DefenseInputHandlers::TouchCallback callback, Vec2 pixel) {
    if (callback) callback(pixel);
}

}  // namespace

void TouchPad::OnCreate() {
    // The stick passes itself as the argument left open, so one method serves both pickers and can
    // tell them apart.
    const auto bind = [this](void (TouchPad::*report)(Joystick*)) { return std::bind_front(report, this); };
    for (Joystick* picker : {_movePicker, _rotatePicker}) {
        if (!picker) continue;
        picker->SetHandlers(bind(&TouchPad::OnPickerPressed), bind(&TouchPad::OnPickerReleased),
                            bind(&TouchPad::OnPickerClicked));
    }
    if (_summoner) {
        _summoner->SetHandlers(bind(&TouchPad::OnSummonerPressed), bind(&TouchPad::OnSummonerReleased),
                               bind(&TouchPad::OnSummonerClicked));
    }
    Outgame::SetClickHandler(_rotateButton, [this] { OnClickRotate(); });
}

void TouchPad::SetHandlers(const View::DefenseInputHandlers& handlers) {
    _handlers = handlers;
    if (_summonerDragHandler) _summonerDragHandler->SetOnPosChanged(handlers.onSummonPosChanged);
}

void TouchPad::SetUseMapCam(UseMap::UseMapCam* useMapCam) {
    _useMapCam = useMapCam;
    if (_pickerDragHandler) _pickerDragHandler->SetUseMapCam(useMapCam);
    if (_summonerDragHandler) _summonerDragHandler->SetUseMapCam(useMapCam);
}

void TouchPad::SetMapSetting(Setting::MapSetting* mapSetting) {
    _mapSetting = mapSetting;
    if (_summonerDragHandler) _summonerDragHandler->SetMapSetting(mapSetting);
}

// Both drag handlers are made together here and never destroyed singly, so elsewhere a test of the
// picker's stands for both. Each reset ends in picking.
void TouchPad::ResetTouchPad() {
    if (_pickerDragHandler) {
        _pickerDragHandler->ResetHandler();
        _summonerDragHandler->ResetHandler();
    } else {
        _pickerDragHandler.emplace(_movePicker);
        _summonerDragHandler.emplace(_summoner).SetOnPosChanged(_handlers.onSummonPosChanged);
        SetUseMapCam(_useMapCam);
        SetMapSetting(_mapSetting);
    }
    EnableSummonPosSelector(false);
}

// Picking and placing exclude each other: one drag handler's touch goes off as the other's goes
// on. Without a summoner nothing changes.
void TouchPad::EnableSummonPosSelector(bool onOff) {
    if (!_summoner) return;
    if (_pickerDragHandler) _pickerDragHandler->SetCanTouch(!onOff);
    if (_summonerDragHandler) _summonerDragHandler->SetCanTouch(onOff);
    SetActive(_summoner, onOff);
}

void TouchPad::OnApplicationPause(bool paused) {
    if (!paused || !_pickerDragHandler) return;
    _pickerDragHandler->TouchEnd();
    _summonerDragHandler->TouchEnd();
}

void TouchPad::HandleTouch() {
    if (!_pickerDragHandler || !(_pickerDragHandler->CanTouch() || _summonerDragHandler->CanTouch())) return;
    if (_useMapCam) _useMapCam->UpdateBounds();
    // Placing goes first: while it has the touch, any pan is ended, so the map does not slide
    // under the summon.
    if (_summonerDragHandler->HandleTouch()) {
        _pickerDragHandler->TouchEnd();
    } else if (_pickerDragHandler->HandleTouch()) {
        NoteDrag();
    } else {
        _dragNoted = false;
    }
    if (!_useMapCam) return;
    _useMapCam->UpdateZoomByPinch();
    _useMapCam->UpdateCam();
}

void TouchPad::NoteDrag() {
    // The stick's own measure, from where the finger went down: a key presses and moves it within one frame.
    if (_dragNoted || !_movePicker ||
        SqrLength(_movePicker->GetRestrictedTouchTotalDelta()) <= DragHandler::DragThresholdSqr)
        return;
    // Set before the time check, so a drag begun too soon after a message stays silent however
    // long it is held.
    _dragNoted = true;
    NoteHeroNotSteered();
}

void TouchPad::NoteHeroNotSteered() {
    auto* view = View::ViewHandler::instance();
    // With a message at 50 s, a drag at 59 s shows none and one at 60 s does. Without a view no
    // time is stored, so the wait does not start.
    if (!view || (_heroNotedAt && Time::RealNow() - *_heroNotedAt < kHeroNoteEvery)) return;
    _heroNotedAt = Time::RealNow();
    view->ShowMessage(kHeroNotSteeredText, kHeroNotSteeredDefault, kHeroNoteTime);
}

// The first stick pressed holds the pick until its release, and the other's presses are ignored
// meanwhile.
void TouchPad::OnPickerPressed(Joystick* joystick) {
    if (!MayPick(joystick) || !joystick->touch()) return;
    _curPicker = joystick;
    _pickPixel = joystick->touch()->position;
    Report(_handlers.onPickerPressed, _pickPixel);
}

void TouchPad::OnPickerReleased(Joystick* joystick) {
    if (!MayPick(joystick)) return;
    // Cleared before the report, so a handler that asks `Held` no longer counts this touch.
    _curPicker = nullptr;
    // This is the pixel of the press, not where the finger lifted.
    Report(_handlers.onPickerReleased, _pickPixel);
}

void TouchPad::OnPickerClicked(Joystick* joystick) {
    if (MayPick(joystick)) Report(_handlers.onPickerClicked, _pickPixel);
}

void TouchPad::OnSummonerPressed(Joystick* joystick) {
    if (!joystick || !joystick->touch()) return;
    _summonPixel = joystick->touch()->position;
    Report(_handlers.onSummonerPressed, _summonPixel);
}

void TouchPad::OnSummonerReleased(Joystick* joystick) {
    if (!joystick) return;
    // Unlike a pick, a summon's release reports the drag handler's pixel, and the pressed one only
    // before the first reset.
    Report(_handlers.onSummonerReleased, _summonerDragHandler ? _summonerDragHandler->GetTouchPixel() : _summonPixel);
}

void TouchPad::OnSummonerClicked(Joystick* joystick) {
    if (joystick) Report(_handlers.onSummonerClicked, _summonPixel);
}

void TouchPad::OnClickRotate() {
    View::CamMngr* cam = View::CamMngr::instance();
    if (!cam) return;
    cam->StartChangeCamAngle();
    cam->ChangeCamAngle(-1, 0);
}

}  // namespace Ostrevan::Ingame::UI
