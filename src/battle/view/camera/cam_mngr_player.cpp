// What the player does to the camera: distance, angles and the pull-back.
#include "battle/setup/records/shared_system_data.h"
#include "battle/view/camera/cam_mngr.h"
#include "engine/scene/time.h"
#include "engine/services/preferences.h"

namespace Ostrevan::Ingame::View {

using Setting::SharedSystemData;

void CamMngr::SetCamDist(float dist) {
    Preferences::SetFloat(CamDistKey, dist);
    _defaultCamLocalLength = dist;
    _forceUpdateCam = true;
}

void CamMngr::SetCamDistScale(float scale) {
    // Scales the current distance, so calls compound: 1.1 twice asks for 1.21 times the first
    // distance, as far as GetValidCamDist lets it through.
    if (const SharedSystemData* settings = SharedSystemData::instance())
        SetCamDist(settings->GetValidCamDist(_defaultCamLocalLength * scale));
}

void CamMngr::ChangeCamAngle(float move_x, float move_y) {
    const SharedSystemData* settings = SharedSystemData::instance();
    // The permission is spent before the other checks, so a drag refused because a change is still
    // running uses it up too.
    if (!std::exchange(_canUserCamAngle, false) || !settings) return;
    if (_userCamAngle_x.IsMoving() || _userCamAngle_y.IsMoving()) return;
    _forceUpdateCam = true;

    if (std::abs(move_y) > std::abs(move_x)) {
        _userCamAngle_x.StartChange(move_y < 0 ? settings->userCamUpDownAngle : -settings->userCamUpDownAngle);
        return;
    }

    const std::vector<float>& presets = settings->userCamLeftRightAngles;
    const int count = static_cast<int>(presets.size());
    if (count == 0) return;
    const int direction = move_x < 0 ? -1 : 1;
    const float from = presets[_userCamAngleIndex_y % count];
    // Adding count keeps the index from going negative: a step left from 0 of 4 gives 3.
    _userCamAngleIndex_y = (_userCamAngleIndex_y + direction + count) % count;
    const float delta = presets[_userCamAngleIndex_y] - from;
    // Keeps the turn in the direction of the drag across the 360 seam: going right from 270 to a
    // preset of 0, -270 becomes 90; going left from 0 to 270, 270 becomes -90.
    _userCamAngle_y.StartChange(delta * direction < 0 ? delta + 360 * direction : delta);
}

void CamMngr::StartLongTapMove() {
    _onLongTapMove = true;
    _onLongTapMovePaused = false;
}

void CamMngr::StopLongTapMove() {
    _onLongTapMove = _onLongTapMovePaused = false;
}

void CamMngr::AutoLongTapMoveOnOff(bool onOff) {
    _onLongTapMoveAuto = onOff;
    _onLongTapMoveAutoPaused = false;
}

void CamMngr::InitLongTap() {
    _camLongTapMoveDist = 0;
    StopLongTapMove();
    AutoLongTapMoveOnOff(false);
}

// Either switch alone is enough to move the distance to its maximum, and it goes back to 0 when
// both are off.
void CamMngr::UpdateLongTapMove(const SharedSystemData& settings) {
    if (_onLongTapMovePaused && _onLongTapMoveAutoPaused) return;
    const bool goingOut = _onLongTapMove || _onLongTapMoveAuto;
    const float goal = goingOut ? settings.camLongTapMoveDistMax : 0;
    _camLongTapMoveDist = MoveTowards(_camLongTapMoveDist, goal, settings.camLongTapMoveSpeed * Time::DeltaTime());
    if (std::abs(goal - _camLongTapMoveDist) > FloatToler) return;

    // Each switch that has got what it asked for rests.
    _camLongTapMoveDist = goal;
    // With one switch on, that one rests at the maximum and the other does not; with both off,
    // both rest at 0 and later updates return early.
    if (_onLongTapMove == goingOut) _onLongTapMovePaused = true;
    if (_onLongTapMoveAuto == goingOut) _onLongTapMoveAutoPaused = true;
}

}  // namespace Ostrevan::Ingame::View
