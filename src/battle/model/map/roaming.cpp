/*
 * Keeps a unit on patrol by giving it one order at a time, a move or a turn, whenever
 * TryContinueRoaming is called while the patrol is on. UpdatePhy ends the patrol once a monster
 * knows its enemies, and after ResvStart it counts down the delay and restarts it. The waypoint
 * index and the turn flag hold the place in the loop, so an order that could not be given now is
 * tried again on a later call. Destroy unhooks the unit and returns the object to its pool.
 */
#include "battle/model/map/roaming.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/i_spawner.h"
#include "battle/model/units/unit.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Model {

void Roaming::SetUnit(Unit* unit, const Waypoints& waypoints, const WaypointTurns& waypointTurns,
                      bool activeInBossRoom) {
    _owner = unit;
    _waypoints = waypoints;
    _waypointTurns = waypointTurns;
    _activeInBossRoom = activeInBossRoom;
    _nextWaypointIndex = 0;
    // A lone turn without waypoints has no end: UpdateTurn skips its countdown and orders it anew
    // on each call.
    _continuousTurn = waypoints.empty() && waypointTurns.size() == 1;
    _onTurn = _onReturn = _hasInitForwardXZNorm = _resvStart = false;
    _onRoaming = true;
    unit->SetRoaming(this);
}

void Roaming::ResvStart(float delay) {
    _onRoaming = false;
    _startRestTime = delay;
    _resvStart = true;
}

void Roaming::UpdatePhy(float interval) {
    if (!_owner) return Destroy();
    // The facing is taken on the first step rather than in SetUnit; the unit turns back to it
    // after a restart.
    if (!std::exchange(_hasInitForwardXZNorm, true)) _initForwardXZNorm = _owner->GetPhy()->GetRootForwardXZNorm();

    if (!_onRoaming) {
        if (!_resvStart) return;
        // The restart comes in the step after the delay has run out: with a delay of 1 and an
        // interval of 0.5, two steps count down and the third restarts.
        if (_startRestTime > 0.0f) {
            _startRestTime -= interval;
            return;
        }
        Restart();
    }
    if (_owner->IsMonster() && _owner->DoesKnowEnemies()) _onRoaming = false;
}

void Roaming::Restart() {
    // UpdatePhy checks for known enemies right after this, and would end a monster's patrol again
    // if they were still known.
    _owner->SetKnowEnemies(false);
    if (ISpawner* spawner = _owner->GetSpawner()) spawner->SpawnOnOff(false, false);
    _owner->SetTarget(nullptr, false);
    _owner->SetMarkedTarget(nullptr, false);
    _owner->Combat(false, nullptr);

    _nextWaypointIndex = 0;
    _onTurn = _resvStart = false;
    _onReturn = _onRoaming = true;
}

bool Roaming::TryContinueRoaming() {
    if (!_onRoaming || !_owner || (_waypoints.empty() && _waypointTurns.empty())) return false;
    if (_onTurn) return UpdateTurn();
    return _waypoints.empty() ? StartTurn() : UpdateMove();
}

bool Roaming::UpdateMove() {
    const Node* waypoint = _waypoints[_nextWaypointIndex];
    UnitPhy* phy = _owner->GetPhy();
    // The tolerance is held against the squared distance, so the unit has arrived within about
    // 0.01 on the XZ plane. A null waypoint goes to StartMove, which ends the patrol.
    if (!waypoint || SqrLengthXZ(waypoint->Position() - phy->GetRootPos()) > FloatToler) return StartMove();

    // The first arrival after a restart only restores the facing; the waypoint's own turn waits
    // for the next call.
    if (std::exchange(_onReturn, false)) {
        phy->SetNextRootForwardXZNorm(_initForwardXZNorm);
        return true;
    }
    // There may be fewer turns than waypoints; a waypoint without one is passed at once.
    return _nextWaypointIndex < std::ssize(_waypointTurns) ? StartTurn() : GoOn();
}

bool Roaming::UpdateTurn() {
    const UnitPhy* phy = _owner->GetPhy();
    if (!_continuousTurn && phy->IsOnTurn()) {
        _restTurnTime -= phy->GetTurnTime();
        _onTurn = _restTurnTime > 0.0f;
    }
    return _onTurn ? ContinueTurn() : GoOn();
}

bool Roaming::GoOn() {
    const size_t count = _waypoints.empty() ? _waypointTurns.size() : _waypoints.size();
    // The count is not zero here, since TryContinueRoaming stops when both lists are empty. With
    // three waypoints, index 2 is followed by 0.
    _nextWaypointIndex = (_nextWaypointIndex + 1) % static_cast<int>(count);
    return _waypoints.empty() ? StartTurn() : StartMove();
}

bool Roaming::StartMove() {
    const Node* waypoint = _waypoints[_nextWaypointIndex];
    if (!waypoint) _onRoaming = false;
    if (!waypoint || _owner->IsNoAction() || _owner->IsFlagOn(UnitFlag::State_NoMove)) return false;

    const Vec3 pos = waypoint->Position();
    ModelHandler::instance()->StartMoveToPos(_owner, {pos.x, _owner->GetPhy()->GetRootPos().y, pos.z}, nullptr);
    return true;
}

bool Roaming::StartTurn() {
    const auto [duration, angle] = _waypointTurns[_nextWaypointIndex];
    _hasTurnDuration = duration > FloatToler;
    _restTurnTime = !_hasTurnDuration ? 0.0f : _continuousTurn ? ContinuousTurnTime : duration;
    // An angle of 90 over 2 seconds becomes 45 per second, while an instant turn keeps its whole
    // angle.
    _turnAnglePerSec = _hasTurnDuration ? angle / duration : angle;
    _onTurn = true;
    return ContinueTurn();
}

bool Roaming::ContinueTurn() {
    if (_owner->IsFlagOn(UnitFlag::State_NoMove)) return false;
    ModelHandler::instance()->StartTurn(_owner, _hasTurnDuration, _restTurnTime, _turnAnglePerSec);
    return true;
}

void Roaming::LeaderMeetsBoss() {
    if (!_owner || _activeInBossRoom) return;
    // This has to come before Destroy, which lets go of the owner.
    _owner->SetVegetable();
    Destroy();
}

void Roaming::Destroy() {
    if (Unit* owner = std::exchange(_owner, nullptr)) owner->SetRoaming(nullptr);
    _waypoints.clear();
    _waypointTurns.clear();
    ReturnToPool();
}

void RoamingMngr::MakeCtrl(Unit* unit, const Roaming::Waypoints& waypoints, const Roaming::WaypointTurns& waypointTurns,
                           bool activeInBossRoom) {
    if (!unit) return;
    if (!waypoints.empty() && waypoints.front() && !unit->IsFlagOn(UnitFlag::Inborn_NoMove)) {
        Roaming::Make(_pool)->SetUnit(unit, waypoints, waypointTurns, activeInBossRoom);
    } else if (!waypointTurns.empty()) {
        Roaming::Make(_pool)->SetUnit(unit, {}, waypointTurns, activeInBossRoom);
    }
}

}  // namespace Ostrevan::Ingame::Model
