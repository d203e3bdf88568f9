/*
 * Keeps the state of one leap from take-off to landing, with a manager that draws leaps from a
 * pool.
 */
#pragma once

#include "battle/model/processors/flight_processor.h"
#include "battle/model/units/unit_cache.h"

namespace Ostrevan::Ingame::Model {

// Carries an attacker onto its target's position and strikes where it lands.
class LeapAttack final : public PooledProcessor<LeapAttack, FlightProcessor> {
public:
    void SetUnit(Unit* unit, const Setting::LeapAtkParam* leapAtkParam, BuffIdMaker& buffIdMaker);
    ActionType GetActionType() const override { return ActionType::LeapAttack; }
    void ResumePhyCtrl() override;
    void UpdatePhy(float interval) override;
    void CountTimer(float elapsedTime) override;

private:
    void OnStopped(Unit& owner) override;
    void Release() override;
    bool DoesHitWall(Vec3& delta) const;

    // The target at take-off, asked only for its trap in the wall test.
    UnitCache _targetCache;
    const Setting::LeapAtkParam* _leapAtkParam = nullptr;
    int64_t _buffIdMin = 0;
    // Looked up once at the start and weighed against the floor limit in each wall test, including
    // those of later steps.
    const Setting::FloorInfo* _targetPosFloorInfo = nullptr;
};

// Starts LeapAttack.
class LeapAttackMngr : ProcessorMngr<LeapAttack> {
public:
    using ProcessorMngr::ReserveFor;
    explicit LeapAttackMngr(BuffIdMaker& buffIdMaker) : _buffIdMaker(buffIdMaker) {}
    void Start(Unit* unit, int paramElem);

private:
    // Held by reference, so the maker must outlive this manager.
    BuffIdMaker& _buffIdMaker;
};

}  // namespace Ostrevan::Ingame::Model
