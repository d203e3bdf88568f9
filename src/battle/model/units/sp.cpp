/*
 * Keeps a point amount that grows by timed ticks. Changes to the amount end in UpdateSp, which
 * clamps it, switches ticking on or off and marks the view stale; UpdateView later shows it once.
 */
#include "battle/model/units/sp.h"

#include "battle/view/common/view_handler.h"

namespace Ostrevan::Ingame::Model {

void Sp::Set(int maxSp, float spTick, float spUpAtTick, int initSp) {
    *this = {};
    _maxSp = Fixed(maxSp);
    _spTick = spTick;
    _spUpAtTick = spUpAtTick;
    _sp = Fixed(initSp);
    UpdateSp();
}

int Sp::GetMaxSp() const {
    return _maxSp.ToInt();
}

int Sp::GetSp() const {
    return _sp.ToInt();
}

bool Sp::HasEnoughSp(int sp) const {
    return Fixed(sp) <= _sp;
}

void Sp::AddSp(float sp) {
    _sp += Fixed(sp);
    UpdateSp();
}

void Sp::SetSpAfterRevival(float sp) {
    _sp = Fixed(sp);
    // Lets UpdateSp keep an amount above the maximum this one time.
    _canOverMax = true;
    UpdateSp();
}

void Sp::ConvertTimeToSp(float time) {
    if (!AddTickSp(time)) return;
    _canOverMax = true;
    UpdateSp();
}

float Sp::Recover() {
    if (_sp >= _maxSp) return 0;
    const float added = (_maxSp - _sp).ToFloat();
    _sp = _maxSp;
    UpdateSp();
    return added;
}

void Sp::CountTimer(float elapsedTime) {
    if (_onTick && !_pauseTick && AddTickSp(elapsedTime)) UpdateSp();
}

void Sp::UpdateView(bool myLeaderSp) {
    if (!myLeaderSp || !_badView) return;
    _badView = false;
    if (View::IViewHandler* view = View::ViewHandler::instance()) view->ShowLeaderSp(GetSp(), _spRatio, _maxSp <= _sp);
}

void Sp::UpdateSp() {
    _badView = true;
    _sp = std::max(_sp, Fixed());
    if (_sp > Fixed() && _sp >= _maxSp) {
        if (!_canOverMax) _sp = _maxSp;
        // The permission lasts while the amount is above: 12 of 10 stays 12, but spending 3 leaves
        // 9 and ends it.
        _canOverMax = _sp > _maxSp;
        _spRatio = 1;
        _onTick = false;
        return;
    }

    _canOverMax = false;
    _spRatio = (_sp / _maxSp).ToFloat();
    // Ticking that starts again waits a full interval; ticking already under way keeps its
    // remaining time.
    if (!_onTick) _nextTickRestTime = _spTick;
    _onTick = true;
}

bool Sp::AddTickSp(float elapsedTime) {
    constexpr float kMinTick = 1e-4f;
    if (_spTick < kMinTick) return false;
    _nextTickRestTime -= elapsedTime;
    if (_nextTickRestTime > 0) return false;

    // One long step may hold several ticks: interval 2, rest 0.5 and 5 elapsed give three gains
    // and leave 1.5.
    while (_nextTickRestTime <= 0) {
        _nextTickRestTime += _spTick;
        _sp += Fixed(_spUpAtTick);
    }
    return true;
}

}  // namespace Ostrevan::Ingame::Model
