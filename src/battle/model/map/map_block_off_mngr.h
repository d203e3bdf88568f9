#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/map/map_block_off.h"
#include "battle/model/units/unit_flag.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// Shrinks the arena: after a delay its blocks fall away, from the far end toward a start position, taking the
// units on them along. The boss room stays.
class MapBlockOffMngr {
public:
    static constexpr uint64_t NoDeathFallMask =
        UnitFlag::State_UnmovableAir | UnitFlag::State_Summoning | UnitFlag::Mask_AirMover;

    explicit MapBlockOffMngr(Setting::MapSetting* mapSetting) : _mapSetting(mapSetting) {}

    // Once a battle; further calls are ignored.
    void StartOff(const Vec3& startPos);
    // A pause holds back the start, but not a shrink that is under way.
    void Pause(bool pause) { _paused = pause; }
    // A map with such a trigger starts every attempt paused.
    void SetHasTrigger(bool onOff);
    void CountTimer(float elapsedTime);
    void ResetMngr();

private:
    void CountStartDelay(float elapsedTime);
    void ScheduleOff();
    void ApplyDeathFall();
    bool IsOverFallenBlock(const Unit& unit) const;

    Setting::MapSetting* _mapSetting;
    MapBlockOffGrid _offArr;
    LinkedList<MapBlockOff> _list;  // The blocks that have yet to fall.
    bool _canOff = true;
    float _restTime = 0.0f;
    bool _hasRestTime = false;
    bool _paused = false;
    bool _hasTrigger = false;
    bool _armyFallTold = false;  // the player has been told, this attempt, that his army falls with the ground
    Vec3 _startPos;
};

}  // namespace Ostrevan::Ingame::Model
