#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/model/geometry/arc.h"
#include "battle/model/geometry/circle.h"
#include "battle/model/targeting/candidate_list.h"
#include "battle/model/units/i_targeting.h"
#include "battle/model/units/unit_flag.h"

namespace Ostrevan::Ingame::Model {

// A unit's eyes. At most once a step it searches for the enemies inside its detect circle and arcs, and for the
// teammates that its skills reach; every question of the step is answered by filtering those two lists. Sight lines
// are costly, so they are tested only for a candidate that passes everything else, and remembered.
//
// The searches are in targeting_search.cpp, the choice of a skill's target in targeting_select.cpp, what the AI asks
// in targeting_move.cpp, and the rules that need no controller in targeting_rules.cpp.
class Targeting final : public Pooled<Targeting>, public ITargeting {
public:
    using Candidate = Model::Candidate;

    static constexpr uint64_t NotTargetedMask = UnitFlag::State_DieOrVegetable | UnitFlag::State_Freefall |
                                                UnitFlag::State_SummoningUndetected | UnitFlag::Inborn_Switch |
                                                UnitFlag::Inborn_AvoidTargeter;
    static constexpr uint64_t TargetedOnlyByLeaderMask = UnitFlag::State_UnmovableAir | UnitFlag::State_Rush;

    // Without a rule, sides are not compared and the abilities of all of `from`'s skills count.
    static bool CanTargeting(Unit* from, Unit* subject, const Setting::TargetingData* targetingParam);
    static bool HasTargetingLOS(Unit* from, Unit* subject);
    static bool HasStraightMoveLine(Unit* from, Unit* subject);
    static bool CanMoveToAttack(Unit* from, Unit* subject, bool subjectIsDetected);
    // With a rule, its least distance and its sight or move line must hold too.
    static bool IsUnitInRange(Unit* subject, Unit* from, float distEnd, const Setting::TargetingData* targetingParam);
    static bool IsTeammateRule(const Setting::TargetingData& targetingParam);

    void SetUnit(Unit& unit, LinkedListNodePool<CandidateList>& candidatePool, CandidateList::Room& candidateRoom);

    UnitId* SelectTarget(const Setting::TargetingData* targetingParam, float& distToTarget) override;
    bool CanSelectTarget(const Setting::TargetingData* targetingParam) override;
    void ClearSkillTargetingData() override { _targetingData = nullptr; }
    void SetSkillTargetingData(const Setting::SkillData* skillData) override;
    bool HasValidSkillTarget() override;
    void UpdateTarget(int paramElem) override;
    UnitId* GetDetectedMoveTargetId(float& dist, bool& hasLOS) override;
    void UpdateCombatOrNot() override;
    UnitId* GetClosestEnemyId(float& dist, bool& hasLOS) override;
    Vec3 GetMyMenInitLookDir(const Vec3& myMenPos) override;
    void UpdatePhy(float interval) override;
    void CountTimer(float elapsedTime) override;
    void Destroy() override;

private:
    static constexpr float FloatToler = 1e-4f;

    // Which candidates a pass looks at: those that are primary targets, those that are not, or both.
    enum class PrimaryTargetField { Ignore, True, False };

    // The distances of the nearest and the farthest candidate, which settle most questions without a pass.
    struct DistExtreme {
        float min = kFloatMax;
        float max = 0;

        void Update(float dist) {
            min = std::min(min, dist);
            max = std::max(max, dist);
        }
        // As if each of the other's distances had been added here.
        void Merge(const DistExtreme& other) {
            min = std::min(min, other.min);
            max = std::max(max, other.max);
        }
        void Clear() { *this = {}; }
        bool HasCandidates(const Setting::TargetingData& targetingParam) const;
    };

    // Which units a search may take, by what the owner has targeted before.
    struct HistoryFilter {
        HistoryRecorder* candidateRecorder;
        HistoryRecorder* ignoreRecorder;

        bool IsSet() const { return candidateRecorder || ignoreRecorder; }
        bool RejectsAll() const;
        bool Rejects(const Unit& unit) const;
    };

    static uint64_t GetUntargetableMask(const Unit& from, const Setting::TargetingData* targetingParam);
    static bool IsBossFightOpen(const Unit& subject);
    template <class Area>
    static bool IsUnitInArea(Unit* subject, const Area& area, Unit* from, const Setting::TargetingData* targetingParam);
    static bool IsStraightMoveLine(Unit& from, Unit& subject, const Vec3& fromPos, const Vec3& toPos, float radius);
    static bool CanMoveToTrap(Unit& from, Unit& subject);
    static bool Matches(const Unit& unit, PrimaryTargetField primaryTargetField);
    static UnitId* Describe(const Candidate* candidate, float& dist, bool& hasLOS);

    void Search(const Setting::TargetingData& targetingParam, HistoryFilter filter);
    void SearchEnemies(HistoryFilter filter);
    void SearchAllEnemies();
    void SearchTeammates(HistoryFilter filter);
    float Measure(GeoMath::HitColliders colliders, bool zeroRadius, const Vec3& center, float range, bool evenIfUnseen,
                  bool& detected) const;
    void MakeCandidate(Unit& unit, float dist);
    void MakeTeammate(Unit& unit, float dist);
    void SortCandidatesByDist();
    void SortCandidatesByCrowdedness();
    void UpdateDetectArea();
    bool IsInDetectArcs(const GeoMath::IHitCollider* collider, bool zeroRadius) const;
    void ClearCandidates();
    void ClearTeammates();
    void Release(CandidateList*& list);
    CandidateList* Own(CandidateList*& list);

    Candidate* SelectTarget(const Setting::TargetingData& targetingParam);
    Candidate* SelectMinDistTarget(const Setting::TargetingData& targetingParam);
    Candidate* SelectRandomTarget(const Setting::TargetingData& targetingParam);
    Candidate* SelectMostCrowdedTarget(const Setting::TargetingData& targetingParam);
    Candidate* SelectMinHpRatioTeammateTarget(const Setting::TargetingData& targetingParam);
    Candidate* SelectFriendlyLeaderOrBoss(const Setting::TargetingData& targetingParam);
    void ChangeToNewTarget(const Setting::TargetingData& targetingParam);
    Candidate* GetFirstEligible(CandidateList& list, int searchStart, int searchEnd, bool sortedByDist,
                                const Setting::TargetingData& targetingParam, PrimaryTargetField primaryTargetField,
                                bool resetEligible);
    bool HasCandidatesInRange(const Setting::TargetingData& targetingParam) const;
    bool HasTargetInRange(const Setting::TargetingData& targetingParam) const;
    bool HasLOS(Candidate& candidate) const;
    bool HasStraightMoveLine(Candidate& candidate) const;
    void ChangeTargetOnSkill(const Candidate* target);

    Candidate* GetDetectedMoveTarget(bool onlyLeaderBoss);
    bool UpdateDetectedMoveTarget(bool hasLOS, PrimaryTargetField primaryTargetField, bool onlyLeaderBoss,
                                  bool resetEligible);
    bool CanKeepLastValidTargetEnemy();
    bool CanReach(Unit& unit) const;
    Candidate* GetClosestEnemy();
    // What the step's count clears, and a search sets again, ahead of the rest: a large army's targetings are out of
    // the cache by the time the count comes to them, and the clear then reads as few lines as it can.
    // This step's enemies; null while there are none.
    CandidateList* _candidates = nullptr;
    // This step's teammates, the most wounded first; null while there are none.
    CandidateList* _teammates = nullptr;
    Candidate* _moveTarget = nullptr;
    Candidate* _closestEnemy = nullptr;
    DistExtreme _dist;
    DistExtreme _distLeaderOrBoss;
    DistExtreme _distTeammates;
    DistExtreme _distTeammateLeaderOrBoss;
    bool _hasDetectArcs = false;
    bool _badDetectArcs = false;
    bool _hasPrimaryCandidates = false;
    bool _candidatesSortedByDist = false;
    bool _badCandidates = true;
    bool _hasIgnoredCandidates = false;
    bool _badMoveTarget = true;
    bool _badClosestEnemy = true;
    bool _badTeammates = true;
    bool _hasIgnoredTeammates = false;

    LinkedListNodePool<CandidateList>* _candidatePool = nullptr;
    CandidateList::Room* _candidateRoom = nullptr;
    Unit* _owner = nullptr;
    const Setting::TargetingData* _targetingData = nullptr;

    std::vector<GeoMath::Arc> _detectArcs;
    std::vector<GeoMath::Arc> _excludedDetectArcs;

    // The lists behind the two above, from the battle's pool.
    CandidateList* _ownCandidates = nullptr;
    CandidateList* _ownTeammates = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
