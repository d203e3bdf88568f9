#pragma once

#include <cstdint>

#include "battle/model/common/model_fwd.h"
#include "battle/model/missiles/missile_curve.h"
#include "battle/model/units/dealer.h"
#include "battle/model/units/unit_cache.h"
#include "battle/model/units/unit_flag.h"
#include "battle/view/common/view_obj.h"
#include "core/linked_list.h"
#include "engine/scene/handle.h"

namespace Ostrevan::Ingame::View {
class AlertAbstract;
class WeaponTrailCtrl;
}  // namespace Ostrevan::Ingame::View

namespace Ostrevan::Ingame::Model {

// One projectile. Each step it sweeps its move against enemy shields, units, the ground and walls, in that order, each
// test shortening the move for the next, and reserves a deal where it hits.
//
// A straight missile with a ground warning sweeps its whole remaining flight instead, so that the warning always lies
// where it will land. A missile keeps a snapshot of its thrower and flies on when that unit is gone.
class Missile : public LinkedListNode<Missile> {
public:
    static constexpr uint64_t UnhitMask =
        UnitFlag::State_Die | UnitFlag::State_Freefall | UnitFlag::State_SummoningUndetected | UnitFlag::Inborn_NoHit;

    void Set(int targetWorldMask, Unit& thrower, Unit* target, const Setting::MissileParam& missileParam,
             const Vec3& targetPos, BuffIdMaker& buffIdMaker, bool buttonClickFx);
    void UpdatePhy(float interval);
    // False once the missile has ended and its end effects have been shown.
    bool UpdateView(float restPhyUpdateTime, float timeRatio);
    void Clear();

private:
    static constexpr float FloatToler = 1e-4f;

    // What stopped a step's move.
    struct Outcome {
        bool hitUnit = false;
        bool hitGround = false;  // Or a wall.
        bool spent = false;      // Out of time, or stopped by a shield.
    };

    // Launch.
    Vec3 GetStartPos(Unit& thrower, const Vec3& targetPos, int& worldMask) const;
    Vec3 GetInitDirNorm(Unit& thrower, Unit* target, const Vec3& targetPos, bool& hasStartToTarget,
                        Vec3& startToTarget);
    void MakeAlert(const Unit& thrower);
    void MakeView();
    void Fire();

    // Flight.
    Vec3 GetGuidedDirNorm() const;
    void UpdateFireDelay(float interval);
    Outcome FlyOneStep(float interval, Vec3& move);
    Outcome FlyToAlert(float interval, const Vec3& move);
    void Settle(const Outcome& outcome);
    void DropSummoned(const Vec3& lastMove);
    void SetAlertPos(const Vec3& pos);
    void ShowEnd();

    // Hits. Each test takes the part of `delta` that is left in `ratio`, and may lower it.
    bool TryGetHitEnemyShield(const Vec3& delta, float& ratio);
    bool TryGetMoveEndByHitUnit(const Vec3& delta, float& ratio);
    bool TryGetHitGround(const Vec3& delta, float& ratio) const;
    bool TryGetHitGroundOrWall(const Vec3& delta, float& ratio) const;
    bool DoesMissileHitWall(const Vec3& delta, float& hitRatio) const;
    bool IsIgnoredUnit(const Unit& unit) const;
    void Deal(Unit* unit, const Vec3& hitPos);

    Dealer _dealer;
    UnitCache _throwerCache;
    UnitCache _targetCache;
    const Setting::MissileParam* _missileParam = nullptr;
    int64_t _buffIdMin = 0;
    Unit* _summoned = nullptr;                // Rides the missile, and is placed where it ends.
    HistoryRecorder* _hitRecorder = nullptr;  // Piercing missiles only.

    bool _alive = false;
    float _restTime = 0;
    Vec3 _cachedMakerPos{};
    Vec3 _pos{};
    Vec3 _dirNorm{};
    bool _needCheckHitWall = false;
    const Setting::FloorInfo* _floorLimit = nullptr;
    Vec3 _aimOffsetFromTarget{};
    MissileCurve _curve;
    bool _inEnemyShield = false;  // Still inside the shield in which it started.

    Handle<View::AlertAbstract> _alert;
    Vec3 _alertPos{};
    float _alertTime = 0;
    float _alertRestTime = 0;
    bool _beforeFire = false;
    float _fireTime = 0;
    bool _badFireTime = false;  // The delay has yet to be rounded to whole steps.

    View::ViewObj _viewObj;
    Handle<View::WeaponTrailCtrl> _trailCtrl;
    Vec3 _lastViewedPos{};
    bool _buttonClickFx = false;
    bool _finalView = false;
};

}  // namespace Ostrevan::Ingame::Model
