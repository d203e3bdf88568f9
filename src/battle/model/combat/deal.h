/*
 * Carries a hit as stored values from the moment it is reserved until it takes effect. A setter
 * must run before Apply, and Clear gives back what the deal owns. Dealer and target are looked up
 * by id when the deal is applied, so either may be gone by then; the stored dealer still supplies
 * team, alliance and world mask. Selection passes each chosen unit with its role to
 * ApplyImpactData, and ApplyBuffSum follows for the unit's team.
 */
#pragma once

#include <cstdint>

#include "battle/model/common/model_fwd.h"
#include "battle/model/units/dealer.h"
#include "battle/model/units/unit_flag.h"
#include "battle/setup/records/impact_type.h"
#include "core/linked_list.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Setting {
struct ImpactData;
struct ImpactParam;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::Model {

class PosRangeXZ;
class Team;

// One reserved hit: who dealt it, what it does and where. Applying it first selects the units it reaches and the role
// of each (deal_area.cpp), then runs the impacts that fit that role (deal_impact.cpp, deal_damage.cpp).
class Deal : public LinkedListNode<Deal> {
public:
    // The role in which a unit is hit.
    enum class DealedUnitType {
        Target,
        Enemy,
        Caster,
        Teammate,
        EnemyMapObject,
        TeamMapObject,
        // One role for a unit that is both, so that it is hit once and not twice.
        CasterAndTarget,
        TargetTeammate,
    };

    // An effect that holds only inside an area lasts this long and is renewed every step.
    static constexpr float KeepImpactsOnlyInArea_ImpactDuration = 0.1f;

    // `hitPos` matters for the shapes aimed at a target; the others start from the dealer's
    // position and forward.
    void Set(Unit& dealer, Unit* target, const Setting::ImpactData& impactData, int64_t buffIdMin, const Vec3& hitPos);
    void SetByHit(Unit& dealer, const Dealer& dealerInfo, Unit* target, const Setting::ImpactData& impactData,
                  int64_t buffIdMin, const Vec3& hitPos);
    // Takes pivot and direction as given. The recorder may be null, and a null `changedAreaSize`
    // leaves the size of the impact data.
    void Set(Unit& dealer, Unit* target, HistoryRecorder* ignoreRecorder, const Setting::ImpactData& impactData,
             int64_t buffIdMin, const Vec3& pivotPos, const Vec3& areaDir, const DealAreaSize* changedAreaSize,
             int dealOption);
    void SetByMissile(const Dealer& dealer, Unit* target, HistoryRecorder* ignoreRecorder,
                      const Setting::ImpactData& impactData, int64_t buffIdMin, const Vec3& pivotPos,
                      const Vec3& areaDir, const DealAreaSize* changedAreaSize, int dealOption);
    // The hit direction is separate from the area's direction here, and `trapRange` is copied, so
    // the caller keeps its own.
    void SetByZone(const Dealer& dealer, Unit* target, HistoryRecorder* ignoreRecorder,
                   const Setting::ImpactData& impactData, int64_t buffIdMin, const Vec3& pivotPos, const Vec3& areaDir,
                   const DealAreaSize* changedAreaSize, const Vec3& hitDir, bool forceToHitDir,
                   const PosRangeXZ* trapRange, int dealOption);

    // Does nothing without a dealer id or impact data, and leaves the deal set up afterwards.
    void Apply();
    void Clear();

    // False for a kind of impact that does nothing without a value, when it has none.
    static bool HasImpactValue(Setting::ImpactType type, float value);

private:
    static constexpr float FloatToler = 1e-4f;
    // Used by the scan over teams. DoImpactSingleUnit builds its own mask, which adds free fall
    // and can leave out the undetected state.
    static constexpr uint64_t UnhitMask =
        UnitFlag::State_Die | UnitFlag::State_SummoningUndetected | UnitFlag::Inborn_NoHit;

    void Init(Unit& dealer, Unit* target, const Setting::ImpactData& impactData, int64_t buffIdMin, const Vec3& hitPos);
    void Init(Unit* target, HistoryRecorder* ignoreRecorder, const Setting::ImpactData& impactData, int64_t buffIdMin,
              const Vec3& pivotPos, const Vec3& areaDir, const DealAreaSize* changedAreaSize, int dealOption);
    void UpdateTargetChecker();
    void ReleaseTrapRange();

    // Selection.
    template <class Area>
    void ImpactArea(const Area& area);
    void ImpactWholeArea();
    // `isNear` is the cheap test and comes first; `isReached` runs last, as it may need placed
    // colliders and a line of sight. True when at least one unit was hit.
    template <class IsNear, class IsReached>
    bool ImpactTeams(Unit* dealerUnit, IsNear isNear, IsReached isReached);
    bool ImpactNamedUnits(Unit* dealerUnit);
    // Wraps DoImpactSingleUnit to accept a null unit and to run ApplyBuffSum, which follows even a
    // failed hit.
    bool ImpactSingleUnit(Unit* unit, DealedUnitType unitType, Unit* dealerUnit, bool canHitUndetectable);
    bool DoImpactSingleUnit(Unit& unit, DealedUnitType unitType, Unit* dealerUnit, bool canHitUndetectable);
    bool IsIgnoredTeam(const Team& team, bool& isEnemyTeam) const;
    // Writes the role as well, but leaves it untouched when UnhitMask turns the unit away.
    bool IsIgnoredUnit(const Unit& unit, bool isEnemyTeam, DealedUnitType& unitType) const;
    bool WasHitBefore(const Unit& unit) const;
    void MakeZone(Unit* dealerUnit, Unit* target) const;

    // Impacts.
    void ApplyImpactData(Unit& unit, DealedUnitType unitType, Unit* dealerUnit, bool onlyPersistingImpacts);
    bool ApplyImpactParam(Unit& unit, Unit* dealerUnit, const Setting::ImpactParam& impactParam, int64_t buffId,
                          bool canHarm, bool onlyPersistingImpacts, bool& harm);
    void ReactToHarm(Unit& unit, Unit& dealerUnit);
    void ApplyBuffSum(Team* team);
    float GetImpactDuration(const Setting::ImpactParam& impactParam) const;
    bool CanControl(const Unit& unit, uint64_t excludedMask) const;
    static bool CheckImmuneChance(Unit& unit, bool ifYesShow);
    static bool Resists(Unit& unit, const Setting::ImpactParam& impactParam);
    static bool IsLeaderAlive(const Unit& unit);

    void Stun(Unit& unit, const Setting::ImpactParam& impactParam);
    void Panic(Unit& unit, const Setting::ImpactParam& impactParam);
    void NoMove(Unit& unit, const Setting::ImpactParam& impactParam);
    void Shock(Unit& unit, const Setting::ImpactParam& impactParam);
    void Airborne(Unit& unit, const Setting::ImpactParam& impactParam);
    void Knockback(Unit& unit, const Setting::ImpactParam& impactParam);
    void LightningElemental(Unit& unit, const Setting::ImpactParam& impactParam);
    void FireElemental(Unit&, const Setting::ImpactParam&) {}
    void ColdElemental(Unit&, const Setting::ImpactParam&) {}
    void AtkSuccessSpUp(Unit& unit, Unit* dealerUnit, const Setting::ImpactParam& impactParam);
    void ImpactStat(Unit& unit, const Setting::ImpactParam& impactParam, int64_t buffId, bool debuff);
    void ImpactOnOffStat(Unit& unit, const Setting::ImpactParam& impactParam);
    void RecoverSp(Unit& unit, const Setting::ImpactParam& impactParam);
    void DealOnHit(Unit& unit, const Setting::ImpactParam& impactParam);
    void Levitation(Unit& unit, const Setting::ImpactParam& impactParam);
    void FxSound(Unit& unit, const Setting::ImpactParam& impactParam);

    // Damage and healing.
    bool TrueDamage(Unit& unit, Unit* dealerUnit, const Setting::ImpactParam& impactParam, int64_t buffId,
                    bool onlyPersistingImpacts);
    bool PhyMagDamage(Unit& unit, Unit* dealerUnit, const Setting::ImpactParam& impactParam, int64_t buffId,
                      bool onlyPersistingImpacts);
    bool Heal(Unit& unit, const Setting::ImpactParam& impactParam, int64_t buffId, bool onlyPersistingImpacts);
    bool AddBuff(Unit& unit, const Setting::ImpactParam& impactParam, int64_t buffId, float buffVal);
    void ShowHit(Unit& unit) const;
    void AbsorbHp(Unit* dealerUnit, float lost) const;

    Dealer _dealer;
    UnitId* _targetId = nullptr;
    HistoryRecorder* _ignoreRecorder = nullptr;  // The source's, so that its later deals skip the same units.
    const Setting::ImpactData* _impactData = nullptr;
    int64_t _buffIdMin = 0;            // Impact i uses this id + i.
    PosRangeXZ* _trapRange = nullptr;  // Our own pooled copy.
    // Centre of a circle, reference point of the other shapes and start of the line of sight; a
    // zone opens here too.
    Vec3 _pivotPos{};
    // Flattened to the XZ plane before an arc or rectangle is built from it.
    Vec3 _areaDir{};
    Vec3 _hitDir{};
    bool _forceToHitDir = false;
    // Radius or length, and angle or width; the shape decides which reading holds.
    DealAreaSize _areaSize;

    // While false, DoImpactSingleUnit passes over units in State_UnmovableAir.
    bool _canHitUnmovableAir = false;
    bool _canHitInShield = false;
    // Asks for a zone once something was hit; it opens at `_pivotPos`, not at the unit.
    bool _makeZoneAtHitPos = false;
    // Lets a unit already recorded be hit again, then with persisting impacts alone.
    bool _keepImpactsOnlyInArea = false;
    bool _noDamageToAlliance = false;
    DealingType _dealingType = DealingType::None;

    // The groups that at least one impact reaches.
    bool _toTarget = false;
    bool _toEnemies = false;
    bool _toMe = false;
    bool _toTeammates = false;
    // Lets the leader or boss of the dealer's team through even while `_toTeammates` is false.
    bool _toTeamLeaderOrBoss = false;
    bool _toEnemyMapObjects = false;
    bool _toTeamMapObjects = false;
};

}  // namespace Ostrevan::Ingame::Model
