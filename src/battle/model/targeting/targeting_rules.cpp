// The rules of who may aim at whom.

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/circle.h"
#include "battle/model/targeting/targeting.h"
#include "battle/model/units/skill_summary.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"

namespace Ostrevan::Ingame::Model {

using Setting::TargetingData;

// Decides which side CanTargeting compares: teams for these rules, alliances for the others.
bool Targeting::IsTeammateRule(const TargetingData& targetingParam) {
    return targetingParam.toMinHpRatioTeammate || targetingParam.onlyToFriendlyLeaderOrBoss;
}

bool Targeting::CanTargeting(Unit* from, Unit* subject, const TargetingData* targetingParam) {
    if (!from || !subject || from->IsFlagOn(UnitFlag::State_Vegetable)) return false;
    // The two masks must share a bit: 1 and 2 have none in common and fail, 1 and 3 pass.
    if (!(from->GetWorldMask() & subject->GetWorldMask())) return false;
    if (subject->IsFlagOn(GetUntargetableMask(*from, targetingParam))) return false;

    if (targetingParam) {
        // A unit of another team in the same alliance fits neither kind of rule: its team differs,
        // so it is no teammate, and its alliance is equal, so it is no enemy.
        const bool rightSide = IsTeammateRule(*targetingParam) ? from->GetTeamId() == subject->GetTeamId()
                                                               : from->GetAllianceId() != subject->GetAllianceId();
        const bool onlyLeaderOrBoss = targetingParam->onlyToLeaderOrBoss || targetingParam->onlyToFriendlyLeaderOrBoss;
        if (!rightSide || (onlyLeaderOrBoss && !subject->IsLeaderOrBoss())) return false;
    }
    // This holds one way only: an owner outside the boss room is not refused here for a subject
    // inside it.
    if (from->GetPhy()->IsInBossRoom() && !subject->GetPhy()->IsInBossRoom()) return false;
    return (!from->IsBoss() && !subject->IsBoss()) || IsBossFightOpen(*subject);
}

// Any bit added here makes a subject untargetable. With a rule, the rule alone decides on
// obstacles and air units; without one, the summary of the unit's skills does.
uint64_t Targeting::GetUntargetableMask(const Unit& from, const TargetingData* targetingParam) {
    const SkillSummary& summary = *from.GetSkillSummary();
    uint64_t mask = NotTargetedMask;
    if (!from.IsLeader()) mask |= TargetedOnlyByLeaderMask;
    if (!(targetingParam ? targetingParam->canToObstacles : summary.hasSkillToObstacles))
        mask |= UnitFlag::Inborn_Obstacle;
    if (!(targetingParam ? targetingParam->canToAirUnits : summary.hasSkillToAirUnits)) mask |= UnitFlag::Mask_AirMover;
    return mask;
}

// A boss neither aims nor is aimed at until the leader is held in its room.
bool Targeting::IsBossFightOpen(const Unit& subject) {
    // The leader is looked up by the subject's world mask, and without a leader the fight counts
    // as closed.
    Unit* leader = ModelHandler::instance()->GetLeader(subject.GetWorldMask());
    return leader && leader->GetPhy()->DoesNeedKeepInBossRoom();
}

// A null subject is refused further down, in IsUnitInArea; only `from` must be checked here, since
// its position is the circle's centre.
bool Targeting::IsUnitInRange(Unit* subject, Unit* from, float distEnd, const TargetingData* targetingParam) {
    return from && IsUnitInArea(subject, GeoMath::Circle(from->GetPhy()->GetRootPos(), distEnd), from, targetingParam);
}

template <class Area>
bool Targeting::IsUnitInArea(Unit* subject, const Area& area, Unit* from, const TargetingData* targetingParam) {
    if (!subject) return false;
    const bool zeroRadius = !subject->GetUnitData()->hasHitRadius;
    // A least distance below FloatToler counts as none, which also spares measuring the distance.
    const bool hasDistStart = targetingParam && targetingParam->distStart >= FloatToler;
    const bool inside =
        GeoMath::AnyCollider(subject->GetPhy()->GetHitColliders(), [&](const GeoMath::IHitCollider* collider) {
            // One collider must meet both conditions by itself. With a distStart of 2, an
            // overlapping collider at a distance of 2 fails, as the comparison is strict, and one
            // at 3 passes.
            if (!hasDistStart) return area.DoesOverlap(collider, zeroRadius);
            float dist = 0;
            return area.DoesOverlap(collider, zeroRadius, dist) && dist > targetingParam->distStart;
        });
    // Without a rule the answer is geometry alone, and no line is tested.
    if (!inside || !targetingParam || !from) return inside;

    // The move line takes the place of the sight line, so withoutLOS has no say once
    // needStraightMoveLine is set.
    if (targetingParam->needStraightMoveLine) return HasStraightMoveLine(from, subject);
    return targetingParam->withoutLOS || HasTargetingLOS(from, subject);
}

bool Targeting::HasTargetingLOS(Unit* from, Unit* subject) {
    if (!from || !subject) return false;
    const UnitPhy& phy = *from->GetPhy();
    // A missile can be shot down onto a lower floor.
    const bool canLowerFloors = from->GetSkillSummary()->defaultTargetingIsForMissile;
    return ModelHandler::instance()->HasLineOfSight(from->GetWorldMask(), phy.GetRootPos(),
                                                    subject->GetPhy()->GetRootPos(), phy.GetBodyRadius(),
                                                    from->GetTrap(), subject->GetTrap(), true, canLowerFloors);
}

bool Targeting::HasStraightMoveLine(Unit* from, Unit* subject) {
    if (!from || !subject) return false;
    const UnitPhy& phy = *from->GetPhy();
    // The line is tested with the body radius of `from`, unlike the legs in CanMoveToTrap, which
    // use a radius of 0.
    return IsStraightMoveLine(*from, *subject, phy.GetRootPos(), subject->GetPhy()->GetRootPos(), phy.GetBodyRadius());
}

bool Targeting::IsStraightMoveLine(Unit& from, Unit& subject, const Vec3& fromPos, const Vec3& toPos, float radius) {
    return ModelHandler::instance()->HasStraightMoveLine(from.GetWorldMask(), from.IsFlagOn(UnitFlag::Mask_AirMover),
                                                         fromPos, toPos, radius, from.GetTrap(), subject.GetTrap());
}

// Whether one of the two L-shaped ways is free.
bool Targeting::CanMoveToTrap(Unit& from, Unit& subject) {
    const Vec3 start = from.GetPhy()->GetRootPos();
    const Vec3 end = subject.GetPhy()->GetRootPos();
    const auto isFreeVia = [&](const Vec3& corner) {
        return IsStraightMoveLine(from, subject, start, corner, 0) && IsStraightMoveLine(from, subject, corner, end, 0);
    };
    // Each corner takes x from one end and z from the other: from (1, 0, 2) to (5, 0, 7) the ways
    // bend at (1, 0, 7) and (5, 0, 2). Both legs of a way must be free.
    return isFreeVia({start.x, 0, end.z}) || isFreeVia({end.x, 0, start.z});
}

bool Targeting::CanMoveToAttack(Unit* from, Unit* subject, bool subjectIsDetected) {
    if (!from || !subject) return false;

    // The player's units make no detour for a trap.
    if (subject->GetTrap() && subject->IsMonster() && !from->IsMonster()) {
        if (!HasTargetingLOS(from, subject)) return false;
        const float reach = from->GetSkillSummary()->minNormalAtkDistEnd;
        // Sight was tested just above, so the range test takes no rule and checks distance only. A
        // trap already within reach needs no free way to it.
        if (!IsUnitInRange(subject, from, reach, nullptr) && !CanMoveToTrap(*from, *subject)) return false;
    }
    const UnitPhy& phy = *subject->GetPhy();
    // A trap that passed the tests above must still pass this one, which decides alone for all
    // other subjects.
    return ModelHandler::instance()->CanMoveToAttack(from, subjectIsDetected, phy.GetRootPos(), phy.GetBodyRadius(),
                                                     subject->GetTrap());
}

}  // namespace Ostrevan::Ingame::Model
