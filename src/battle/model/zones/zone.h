#pragma once

#include <cstdint>

#include "battle/model/common/model_fwd.h"
#include "battle/model/geometry/hit_circle.h"
#include "battle/model/units/dealer.h"
#include "battle/model/units/unit_cache.h"
#include "battle/model/units/unit_flag.h"
#include "battle/model/zones/zone_item_pool.h"
#include "battle/view/common/view_obj.h"

namespace Ostrevan::inline Tool {
class GoPool;
}

namespace Ostrevan::Ingame::View {
class AlertAbstract;
}

namespace Ostrevan::Ingame::Model {

// An area effect on the map. While it lives it reserves a deal over its area every step or every tick. Its authored
// switches combine freely: it may move, turn, grow and follow a unit; be a shield, an escalator or a mine; change the
// tiles under it; and be bound to its maker's life, skill or surviving cards.
//
// The physics step moves it, and the next timer step deals where it has arrived. Touch tests and shields are in
// zone_touch.cpp, placement in zone_phy.cpp.
class Zone : public LinkedListNode<Zone> {
public:
    // Units that are off the ground or part of the map neither set off mines nor ride escalators.
    static constexpr uint64_t NoTouchMask =
        UnitFlag::State_NonAlive | UnitFlag::State_UnmovableAir | UnitFlag::Mask_AirMover | UnitFlag::Inborn_NoMove;

    // A `survivalCardCount` below 0 binds the zone to no count.
    void Set(int targetWorldMask, Unit& maker, Unit* target, const Setting::ZoneParam& zoneParam, const Vec3& targetPos,
             int survivalCardCount, ZoneItemPool& pool, BuffIdMaker& buffIdMaker);
    void CountTimer(float elapsedTime, LinkedList<ZoneKnockback>& knockbackList, ZoneItemPool& pool,
                    bool& newDeathFall);
    void UpdatePhy(float interval);
    // False for a dead zone.
    bool UpdateView(float timeRatio);
    void Clear(ZoneItemPool& pool);

    bool HasMine() const { return _alive && _mine; }
    bool HasEscalator() const;
    bool HasShield() const;
    bool HasShieldMissile() const;

    // Marks the units inside as shielded or riding, and tells the mine whether enemies stand on it.
    void CheckTouchZone(ZoneMine::TileViewPool& tileViewPool);
    // Null unless this is a round shield of another alliance in that world.
    const GeoMath::HitCircle* GetShieldCircle(int worldMask, int ignoreAllianceId);
    const GeoMath::HitCircle* GetShieldMissileCircle(int worldMask, int ignoreAllianceId);

private:
    static constexpr float FloatToler = 1e-4f;

    // The linear change of one dimension of the area.
    struct SizeChange {
        bool running = false;
        float restTime = 0;
        float speed = 0;

        void Set(bool changes, float start, float end, float time);
        // True in the step in which it ends.
        bool Advance(float interval, float end, float& size);
    };

    void MakeView(const Unit& maker);
    GoPool* GetViewPool() const;

    void Place(const Vec3& targetPos, ZoneItemPool& pool);
    bool CacheMakerPosDir();
    bool CacheTargetPos();
    void CalcPosDir(bool forInit);
    bool UpdateSize(float interval);
    void UpdateHitDir();

    bool IsBindingLost() const;
    void PlaceKnockback(bool& newDeathFall);
    void CountDeals(float elapsedTime);
    void Deal();
    void SetOffMine(ZoneItemPool& pool);
    void ReleaseMine(ZoneItemPool& pool);

    template <class Area>
    bool CheckUnitsInZone(const Area& area, const Vec3& areaDirXZNorm, bool touchMine, bool escalator);
    template <class Area>
    bool CheckEnemiesInZone(const Area& area, const Vec3& areaDirXZNorm, bool updateEscalator);
    template <class Area>
    void CheckAllianceInZone(const Area& area, const Vec3& areaDirXZNorm, bool updateEscalator, bool updateShield);
    void MakeMineTileView(const Vec3& dirXZNorm, ZoneMine::TileViewPool& tileViewPool);
    const GeoMath::HitCircle* GetZoneCircle();

    // Fixed when the zone is set.
    Dealer _dealer;
    UnitCache _makerCache;
    UnitCache _targetCache;
    const Setting::ZoneParam* _zoneParam = nullptr;
    int64_t _buffIdMin = 0;
    int _skillIndex = -1;
    int _survivalCardCount = -1;
    Vec3 _startDirNorm{};

    // Life and deals.
    bool _alive = false;
    bool _hasTime = false;
    float _restTime = 0;
    bool _hasTick = false;
    float _restTick = 0;
    HistoryRecorder* _hitRecorder = nullptr;  // Without a tick, each unit is hit once.

    // Placement.
    Vec3 _cachedMakerPos{};
    Vec3 _cachedMakerForwardXZNorm{};
    Vec3 _cachedTargetPos{};
    Vec3 _pos{};
    Vec3 _dirNorm{};
    Vec3 _hitDir{};
    DealAreaSize _areaSize;      // In force for this step's deals and touch tests.
    DealAreaSize _nextAreaSize;  // Reached by the last physics step.
    bool _hasSizeChange = false;
    SizeChange _radiusOrLengthChange;
    SizeChange _angleOrWidthChange;
    bool _movePhaseDirty = false;
    bool _sizePhaseDirty = false;
    Vec3 _prevPhasePos{};
    Vec3 _nextPhasePos{};
    GeoMath::HitCircle _zoneCircle{kZero3, 0, 0};
    bool _badZoneCircle = true;

    // Optional parts.
    ZoneMove* _move = nullptr;
    ZoneRotate* _rot = nullptr;
    ZoneMine* _mine = nullptr;
    ZoneKnockback* _knockback = nullptr;
    bool _badKnockback = false;

    // What is shown.
    View::ViewObj _viewObj;
    Handle<View::AlertAbstract> _alert;
    Vec3 _alertPos{};
    BodyFx _startFxInBody;
    bool _badView = false;
};

}  // namespace Ostrevan::Ingame::Model
