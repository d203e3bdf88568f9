/*
 * Runs the trigger of a zone on a single timer, with _countdown, _cool and _tilesUp telling which
 * period it is measuring. UpdateTouch starts or cancels the countdown as enemies come and go, and
 * CountTimer moves on from one period to the next. The sinking plate is optional and follows
 * along.
 */
#include "battle/model/zones/zone_mine.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/common/timer.h"
#include "battle/setup/records/zone_param.h"

namespace Ostrevan::Ingame::Model {

using Setting::ZoneParam;

void ZoneMine::Init(TileViewPool& tileViewPool) {
    Clear(tileViewPool);
    _timer = ModelHandler::instance()->MakeTimer();
    // Clear leaves these flags alone, so a reused mine is armed here.
    _countdown = _cool = _tilesUp = false;
}

void ZoneMine::Clear(TileViewPool& tileViewPool) {
    if (_timer) std::exchange(_timer, nullptr)->Destroy();
    ReleaseTileView(tileViewPool);
    _countdownFx.Hide();
}

void ZoneMine::MakeTileView(int worldMask, const ZoneParam& zoneParam, const Vec3& rectPosA, const Vec3& rectPosB,
                            const Vec3& rectPosC, const Vec3& rectPosD, TileViewPool& tileViewPool) {
    ReleaseTileView(tileViewPool);
    _tileView = tileViewPool.MakeItem();
    _tileView->Set(worldMask, zoneParam, rectPosA, rectPosB, rectPosC, rectPosD);
}

void ZoneMine::ReleaseTileView(TileViewPool& tileViewPool) {
    if (!_tileView) return;
    _tileView->Clear();
    tileViewPool.Add(std::exchange(_tileView, nullptr));
}

void ZoneMine::UpdateTouch(bool touch, const ZoneParam& zoneParam) {
    // Touch is ignored while the mine cools or its tiles rise, and an unchanged touch does not
    // restart the countdown.
    if (touch == _countdown || !CanTouch() || !_timer) return;
    if (touch) {
        StartCountdown(zoneParam);
        if (_tileView) _tileView->StartDown(zoneParam);
    } else {
        StopCountdown();
        // After a cancelled countdown _tilesUp stays false, so the plate can be pressed again
        // while it is still rising.
        if (_tileView) _tileView->StartUp();
    }
}

void ZoneMine::StartCountdown(const ZoneParam& zoneParam) {
    _countdown = true;
    _timer->Start(zoneParam.mineTime);
    _countdownFx.Show(zoneParam.mineCountdownFx);
}

void ZoneMine::StopCountdown() {
    _countdown = false;
    _timer->Stop();
    _countdownFx.Hide();
}

// One timer runs the three periods in turn, and the overrun of each is taken off the next.
bool ZoneMine::CountTimer(float elapsedTime, const ZoneParam& zoneParam) {
    // This comes before the timer check because a cancelled plate rises with the timer stopped.
    if (_tileView) _tileView->CountTimer(elapsedTime);
    if (!_timer || !_timer->IsOnCount()) return false;
    _timer->CountTimer(elapsedTime);
    if (_timer->IsOnCount()) return false;

    // Read before the timer is stopped or restarted. It is 0 or negative: -0.03 turns a cooldown
    // of 2 into 1.97.
    const float overrun = _timer->GetRestTime();
    if (_countdown) {
        StopCountdown();
        if (!zoneParam.oneShotMine) StartCool(overrun + zoneParam.mineCoolTime, zoneParam);
        return true;
    }
    _tilesUp = false;
    if (_cool) EndCool(overrun, zoneParam);
    return false;
}

void ZoneMine::StartCool(float duration, const ZoneParam& zoneParam) {
    // An overrun longer than the whole cooldown is carried on into the rise time.
    if (duration <= 0) return EndCool(duration, zoneParam);
    _cool = true;
    _timer->Start(duration);
}

void ZoneMine::EndCool(float overrun, const ZoneParam& zoneParam) {
    _cool = false;
    // Without a plate there is nothing to raise, so the mine is armed again at once.
    if (!_tileView) return;
    _tileView->StartUp();
    const float riseTime = overrun + zoneParam.mineTileUpTime;
    _tilesUp = riseTime > 0;
    if (_tilesUp) _timer->Start(riseTime);
}

}  // namespace Ostrevan::Ingame::Model
