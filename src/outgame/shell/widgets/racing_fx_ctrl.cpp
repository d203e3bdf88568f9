/*
 * Fires a muzzle effect at random intervals and answers each shot with an explosion from a fixed
 * pool. Pool indexes travel from idle to waiting to showing and back to idle, and the frame update
 * moves at most one index out of each timed queue. Disabling the component silences everything and
 * returns the whole pool to idle.
 */
#include "outgame/shell/widgets/racing_fx_ctrl.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Ostrevan::Outgame {

namespace {

int TakeFirst(std::deque<int>& indexes) {
    const int first = indexes.front();
    indexes.pop_front();
    return first;
}

}  // namespace

void RacingFxCtrl::ReadBooms() {
    // A differing size means that the list of booms was replaced, so the old indexes and times no
    // longer fit it and are rebuilt.
    if (_boomStartTime.size() != _booms.size()) StopAllBooms();
}

void RacingFxCtrl::StopAllBooms() {
    _offBoomIndexs = _resvBoomIndexs = _onBoomIndexs = {};
    _boomStartTime.assign(_booms.size(), 0);
    for (int index = static_cast<int>(_booms.size()) - 1; index >= 0; --index) {
        _offBoomIndexs.push_back(index);
        SetActive(_booms[index], false);
    }
}

void RacingFxCtrl::Silence() {
    SetActive(_muzzle, false);
    if (_muzzleSound) _muzzleSound->Stop();
    StopAllBooms();
}

void RacingFxCtrl::OnEnable() {
    // Taking the minimum off lets the first shot come early: with intervals of 1 to 3 it falls 0
    // to 2 seconds after enabling.
    _nextMuzzleTime =
        Time::SinceSceneLoad() + _random.Range(_muzzleIntervalMin, _muzzleIntervalMax) - _muzzleIntervalMin;
}

void RacingFxCtrl::OnUpdate() {
    const float now = Time::SinceSceneLoad();
    // Every shot adds the same delay, so the front of the queue is due first and the rest need no
    // check.
    if (!_resvBoomIndexs.empty() && now >= _boomStartTime[_resvBoomIndexs.front()])
        Explode(TakeFirst(_resvBoomIndexs), now);
    if (!_onBoomIndexs.empty() && now >= _boomStartTime[_onBoomIndexs.front()] + _boomDuration) {
        _offBoomIndexs.push_back(TakeFirst(_onBoomIndexs));
        SetActive(_booms[_offBoomIndexs.back()], false);
    }
    if (_muzzle && now >= _nextMuzzleTime) Shoot(now);
}

void RacingFxCtrl::Shoot(float now) {
    SetActive(_muzzle, true);
    _muzzle->Play();
    if (_muzzleSound) _muzzleSound->Play();
    ReadBooms();
    // With no idle boom left, the shot has its flash and sound but no explosion.
    if (!_offBoomIndexs.empty()) {
        _resvBoomIndexs.push_back(TakeFirst(_offBoomIndexs));
        _boomStartTime[_resvBoomIndexs.back()] = now + _boomStartDelay;
    }
    _nextMuzzleTime = now + _random.Range(_muzzleIntervalMin, _muzzleIntervalMax);
}

void RacingFxCtrl::Explode(int index, float now) {
    // The slot held the time at which the boom was due; from here it holds the time at which it
    // began, from which its duration is counted.
    _boomStartTime[index] = now;
    _onBoomIndexs.push_back(index);
    Node* boom = _booms[index];
    if (!boom) return;
    const Vec3 place = node()->TransformPoint(
        {_random.Range(_boomRegionMin.x, _boomRegionMax.x), _random.Range(_boomRegionMin.y, _boomRegionMax.y), 0});
    boom->SetPosition({place.x, place.y, boom->Position().z});
    boom->SetActive(true);
}

}  // namespace Ostrevan::Outgame
