#pragma once

#include <vector>

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/model/units/i_roaming.h"
#include "battle/setup/records/field_mob.h"

namespace Ostrevan::Ingame::Model {

// A patrol: a loop of waypoints with a turn on the spot at each, or, for what cannot walk, the turns alone.
class Roaming final : public Pooled<Roaming>, public IRoaming {
public:
    using Waypoints = std::vector<Handle<Node>>;
    using WaypointTurns = std::vector<Setting::FieldMob::WaypointTurn>;

    static constexpr float FloatToler = 0.0001f;
    static constexpr float ContinuousTurnTime = 10.0f;

    void SetUnit(Unit* unit, const Waypoints& waypoints, const WaypointTurns& waypointTurns, bool activeInBossRoom);

    bool IsOnRoaming() const override { return _onRoaming; }
    // After the delay the unit forgets the fight and walks back to its first waypoint.
    void ResvStart(float delay) override;
    bool TryContinueRoaming() override;
    void UpdatePhy(float interval) override;
    void LeaderMeetsBoss() override;
    void Destroy() override;

private:
    void Restart();
    // These answer whether they gave the unit something to do.
    bool UpdateMove();
    bool UpdateTurn();
    bool StartMove();
    bool StartTurn();
    bool ContinueTurn();
    bool GoOn();

    Unit* _owner = nullptr;
    Waypoints _waypoints;
    WaypointTurns _waypointTurns;
    bool _activeInBossRoom = false;
    bool _onRoaming = false;
    int _nextWaypointIndex = 0;

    bool _onTurn = false;
    bool _hasTurnDuration = false;
    float _turnAnglePerSec = 0.0f;  // Of an instant turn, its whole angle.
    float _restTurnTime = 0.0f;
    bool _continuousTurn = false;

    bool _resvStart = false;
    float _startRestTime = 0.0f;
    bool _onReturn = false;
    bool _hasInitForwardXZNorm = false;
    Vec3 _initForwardXZNorm;
};

// Gives units their patrols.
class RoamingMngr {
public:
    // Attaches nothing when the unit has neither waypoints that it can walk nor turns.
    void MakeCtrl(Unit* unit, const Roaming::Waypoints& waypoints, const Roaming::WaypointTurns& waypointTurns,
                  bool activeInBossRoom);

private:
    LinkedListNodePool<Roaming> _pool;
};

}  // namespace Ostrevan::Ingame::Model
