/*
 * Moves an orb through its burst, its wait and its flight to the leader, and applies what it
 * gives. UpdatePhy advances one phase per step and writes the next position, which UpdateView then
 * shows. On contact Pull hands the MarbleGet over to the caller's list, and Apply later turns it
 * into a heal or SP. An orb that nobody takes expires and keeps its MarbleGet until Clear returns
 * it to the pool.
 */
#include "battle/model/marbles/marble.h"

#include <utility>

#include "battle/model/common/model_handler.h"
#include "battle/model/marbles/marble_summary.h"
#include "battle/model/units/sp.h"
#include "battle/model/units/unit.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/units/unit_view.h"
#include "core/go_pool.h"
#include "engine/math/random.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Model {

namespace {

const Setting::SharedSystemData& Tuning() {
    return *Setting::SharedSystemData::instance();
}

Vec3 RandomBurstDir() {
    // Only x and z are centred on zero; y is not, which makes the orb burst upward. A draw without
    // a direction falls back to straight up.
    const float x = Random::Value() - 0.5f;
    const float y = Random::Value();
    const float z = Random::Value() - 0.5f;
    const Vec3 dir = Normalized(Vec3(x, y, z));
    return dir == kZero3 ? kUp : dir;
}

// Keeps the orb from showing below height zero: a start at -0.5 with a rise of 0.2 gives 0, not
// -0.3.
Vec3 AboveZero(const Vec3& pos) {
    return {pos.x, std::max(pos.y, 0.0f), pos.z};
}

}  // namespace

void MarbleGet::Set(int worldMask, bool hpUp, int upValue) {
    _worldMask = worldMask;
    _hpUp = hpUp;
    _upValue = upValue;
}

void MarbleGet::Apply(Unit* unit, float marbleSpUpRatio) const {
    if (!unit) return;
    View::UnitView* view = unit->GetView();
    float value = static_cast<float>(_upValue);
    if (_hpUp) {
        ModelHandler::instance()->ApplyHeal(unit, value, unit->GetTeamId(), /*isCri=*/false, /*isDot=*/false);
        view->StartHpMarbleAbsorbFx(_marbleViewDir);
        return;
    }
    if (Sp* sp = unit->GetSp()) {
        // The ratio raises SP only, not heals: 10 with a ratio of 0.5 adds 15, and the view shows
        // the raised value.
        value *= 1 + marbleSpUpRatio;
        sp->AddSp(value);
    }
    view->ShowSpChange(value);
    view->StartSpMarbleAbsorbFx(_marbleViewDir);
}

void Marble::Set(int worldMask, bool hpUp, const MarbleInfo& info, const Vec3& pos, int soundId,
                 LinkedListNodePool<MarbleGet>& marbleGetPool) {
    // The orb gives its MarbleGet away when absorbed, so a reused orb may need a new one.
    if (!_marbleGet) _marbleGet = marbleGetPool.MakeItem();
    _marbleGet->Set(worldMask, hpUp, info.upValue);
    EnterPhase(Phase::Spread, pos);
    const Vec3 dir = RandomBurstDir();
    _spreadMotion = dir * Tuning().GetMarbleSpreadDist();
    _alive = true;
    _finalView = false;

    // Only the address is kept, so the info must outlive the orb: Clear needs it to stop the sound
    // and to find the object's pool.
    _info = &info;
    _soundId = soundId;
    // Without an object the orb still runs its phases, since its position is kept in _viewObj.
    Node* obj = info.objPool ? info.objPool->GetItem() : nullptr;
    if (obj) {
        obj->SetPosition(pos);
        obj->SetForward(dir);
        obj->SetActive(true);
        if (info.soundParam) View::ViewHandler::instance()->StartSound(soundId, info.soundParam, obj);
    }
    _viewObj.SetTr(obj);
    _viewObj.SetLastPos(pos);
    _viewObj.SetLastForwardNorm(dir);
}

void Marble::Clear(LinkedListNodePool<MarbleGet>& marbleGetPool) {
    marbleGetPool.Add(std::exchange(_marbleGet, nullptr));
    const MarbleInfo* info = std::exchange(_info, nullptr);
    _viewObj.ShowObj(false);
    Node* obj = _viewObj.PopTr();
    // An object can only have come from the info's pool, so `info` is not null beyond this point.
    if (!obj) return;
    if (info->soundParam) View::ViewHandler::instance()->StopSound(_soundId, info->soundParam);
    GoPool::Pooling(obj, info->objPool);
}

void Marble::EnterPhase(Phase phase, const Vec3& startPos) {
    _phase = phase;
    _phaseTime = 0;
    _phaseStartPos = startPos;
}

void Marble::UpdatePhy(float interval, const std::optional<Vec3>& leaderNextPos, LinkedList<MarbleGet>& marbleGetList) {
    // Last step's target becomes the current position before a new one is set. This also runs for
    // an orb that is no longer alive, so that it reaches its final place.
    _viewObj.UpdateToNextPos();
    _viewObj.UpdateToNextForward();
    if (!_alive) return;
    _phaseTime += interval;
    if (_phase == Phase::Spread) {
        Spread();
    } else if (_phase == Phase::Wait) {
        Wait(leaderNextPos);
    } else if (leaderNextPos) {
        Pull(interval, *leaderNextPos, marbleGetList);
    } else {
        // When the leader is gone, the orb stops where it is and its waiting time starts again
        // from zero.
        EnterPhase(Phase::Wait, _viewObj.GetLastPos());
    }
}

void Marble::Spread() {
    if (_phaseTime >= Tuning().GetMarbleSpreadDuration()) {
        // EnterPhase replaces _phaseStartPos with the landing point, which the next line then
        // uses.
        EnterPhase(Phase::Wait, AboveZero(_phaseStartPos + _spreadMotion));
        _viewObj.SetNextPos(_phaseStartPos);
        return;
    }
    const EaseUtil::EaseFunc ease = Tuning().GetMarbleSpreadFunc();
    const float t = _phaseTime * Tuning().GetMarbleSpreadDurationInv();
    const Vec3 motion(ease(0, _spreadMotion.x, t), ease(0, _spreadMotion.y, t), ease(0, _spreadMotion.z, t));
    _viewObj.SetNextPos(AboveZero(_phaseStartPos + motion));
}

void Marble::Wait(const std::optional<Vec3>& leaderNextPos) {
    // The leader is checked before the time limit, so an orb about to expire can still be caught
    // in that step. Height does not count towards the distance.
    if (leaderNextPos && SqrLengthXZ(*leaderNextPos - _phaseStartPos) <= Tuning().GetMarbleAbsorbSqrDist()) {
        EnterPhase(Phase::Pull, _phaseStartPos);
    } else if (_phaseTime >= Tuning().marbleWaitDuration) {
        _alive = false;
        // An expired orb is not drawn again, whereas an absorbed one leaves this false and gets
        // one more view update to reach the leader.
        _finalView = true;
    }
}

void Marble::Pull(float interval, const Vec3& leaderNextPos, LinkedList<MarbleGet>& marbleGetList) {
    const Vec3 toLeader = leaderNextPos - _viewObj.GetLastPos();
    const Vec3 dir = Normalized(toLeader);
    const float step = Tuning().GetMarblePullDist(_phaseTime, interval);
    // A step of 0.5 with 0.4 left counts as contact, and the orb is set on the leader's position
    // instead of beyond it.
    if (step >= Length(toLeader)) {
        _marbleGet->SetMarbleViewDir(_viewObj.GetLastForwardNorm());
        marbleGetList.Add(std::exchange(_marbleGet, nullptr));
        _alive = false;
        _viewObj.SetNextPos(leaderNextPos);
    } else {
        _viewObj.SetNextPos(_viewObj.GetLastPos() + dir * step);
    }
    // An orb already at the leader's position has no direction to fly in and keeps its facing.
    if (dir != kZero3) _viewObj.SetNextForwardNorm(dir);
}

bool Marble::UpdateView(float timeRatio) {
    if (_finalView) return false;
    // The orb is still drawn on the call that notices its end; the call after that returns false.
    _finalView = !_alive;
    _viewObj.UpdateView(timeRatio);
    return true;
}

}  // namespace Ostrevan::Ingame::Model
