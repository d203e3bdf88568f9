#pragma once

#include "battle/model/tilemap/move_route.h"

namespace Ostrevan::Ingame::Model {

// One step of a mover toward a goal. It uses up the step's distance leg by leg, through as many zones as that
// reaches, and writes the mover's next position and facing.
class MoveStep {
public:
    MoveStep(TileMap& map, IMoverInTileMap& mover, bool toEnemy, const Vec3& toPos, float speed, float duration,
             const TrapRange* targetTrap);

    void Run();

private:
    void WalkPath();
    void UpdateMovePosOnStraightLine();
    void UpdateMovePosInDstZone(const TileZone& dstZone);
    void UpdatePathlessMovePos();
    void SlideTowardGoal(const Vec3& dir);
    Vec3 GetTurnPos(const TileLink& link) const;
    float GetTurnPoint(float linkMin, float linkMax, float pos) const;
    bool IsDstAtZoneBoundary(float zoneMin, float zoneMax, float& toPoint) const;
    // Brings a body that reaches out of the zone back inside, when the leg toward `legEnd` would otherwise drag that
    // part into a wall. True when that takes the whole step.
    bool StepBackIntoZone(const TileZone& zone, const Vec3& legEnd);

    // Walks a leg that lies within this step.
    void PassThrough(const Vec3& point);
    // Ends the step there, plus whatever an escalator adds.
    void RecordNextMovePos(Vec3 pos, const Vec3& rootForwardXZNorm);
    void KeepZones(int zoneId, int targetZoneId);

    TileMap& _map;
    IMoverInTileMap& _mover;
    const TrapRange* _targetTrap;
    MoveRoute _route;
    bool _toNonTrapEnemy;
    float _duration;
    float _radius;

    Vec3 _pos;
    float _moveDist;  // Still to go in this step.
};

}  // namespace Ostrevan::Ingame::Model
