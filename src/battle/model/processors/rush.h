/*
 * Lays out the state of a pooled charge and the manager that starts it. The manager holds a
 * reference to an id maker, while a charge only receives one through `SetUnit` and stores a
 * number, `_buffIdMin`. `OnStopped` and `Release` are private overrides, so outside code reaches
 * them through the base class.
 */
#pragma once

#include "battle/model/processors/charge_clock.h"
#include "battle/model/processors/pooled_processor.h"
#include "battle/model/units/unit_flag.h"

namespace Ostrevan::Ingame::GeoMath {
// Forward declarations are enough here, as both types appear only in reference parameters; code
// that uses their members needs the full headers.
class Circle;
class Line;
}  // namespace Ostrevan::Ingame::GeoMath

namespace Ostrevan::Ingame::Model {

// A straight charge toward where the target stood, which hits each enemy on its path once.
class Rush final : public PooledProcessor<Rush> {
public:
    static constexpr uint64_t UnpushedMask = UnitFlag::State_NoDirectHit | UnitFlag::Inborn_NoHit;

    void SetUnit(Unit* unit, const Setting::RushParam* rushParam, BuffIdMaker& buffIdMaker);
    ActionType GetActionType() const override { return ActionType::Rush; }
    void ResumePhyCtrl() override;
    void UpdatePhy(float interval) override;
    void CountTimer(float elapsedTime) override;

private:
    void OnStopped(Unit& owner) override;
    void Release() override;
    void ImpactMovedArea();
    void TryHit(Unit* unit, const GeoMath::Line& strip, const GeoMath::Circle& body);
    bool IsIgnoredUnit(Unit* unit) const;
    void Deal(Unit* unit);

    // A plain pointer, so the record must outlive the charge's use of it.
    const Setting::RushParam* _rushParam = nullptr;
    int64_t _buffIdMin = 0;
    ChargeClock _clock;
    bool _hasDirXZNorm = false;
    Vec3 _dirXZNorm;
    bool _badLookDir = false;
    Vec3 _lastDealPos;
    HistoryRecorder* _hitRecorder = nullptr;
};

// Starts Rush.
class RushMngr : ProcessorMngr<Rush> {
public:
    using ProcessorMngr::ReserveFor;
    explicit RushMngr(BuffIdMaker& buffIdMaker) : _buffIdMaker(buffIdMaker) {}
    void Start(Unit* unit, int paramElem);

private:
    // Being a reference, it must outlive the manager, and it rules out assigning one manager to
    // another.
    BuffIdMaker& _buffIdMaker;
};

}  // namespace Ostrevan::Ingame::Model
