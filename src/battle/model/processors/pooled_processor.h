#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "battle/model/common/pooled.h"
#include "battle/model/units/unit_processor.h"

namespace Ostrevan::Ingame::Model {

// What most processors have in common: they belong to `_owner` until they stop, and they stop on losing the motion.
// Stopping clears `_owner`, so code that goes on after a stop takes the unit into a local first.
class UnitProcessor : public IUnitProcessor {
public:
    const void* GetCaller() const override { return nullptr; }
    bool IsBadView() const override { return false; }
    void Stop() override;
    void ResumePhyCtrl() override {}
    void PausePhyCtrl() override { Stop(); }
    bool ResvPausePhyCtrl() override { return false; }
    void UpdatePhy(float) override {}
    void Add(const Setting::IBuffData*, float, const Vec3&, UnitId*) override {}
    void RecvAnimEvent(Setting::AnimEventType, int, float) override {}

protected:
    ~UnitProcessor() = default;

    // The last step of a start: hands the processor to its owner's action controller.
    void AddToOwner();
    // Ends what the view shows. Runs on a stop that found the processor still in its slot.
    virtual void OnStopped(Unit&) {}
    // Lets go of what the processor holds. Runs on every Destroy, before `_owner` is cleared.
    virtual void Release() {}

    Unit* _owner = nullptr;
};

// Makes `T`, a processor built on `Base`, return to its manager's pool when it is destroyed.
template <class T, class Base = UnitProcessor>
class PooledProcessor : public Base, public Pooled<T> {
public:
    void Destroy() override {
        this->Release();
        this->_owner = nullptr;
        this->ReturnToPool();
    }

protected:
    ~PooledProcessor() = default;
};

// Whether there is a unit and it has none of the flags that refuse a start.
bool CanStartOn(const Unit* unit, uint64_t refusalMask);
// Whether there is a unit that may start an action of its own will.
bool CanAct(const Unit* unit);

// The base of a manager, which owns the processors of one kind. Only their units know which of them are running.
template <class T>
class ProcessorMngr {
public:
    // A unit runs at most one processor of a kind, and a new one takes the place of the old only once it is made: room
    // for one a unit and one more is all that a kind can need, however many of the units happen to run one at once. It
    // is made in steps of twice as many, so that it comes in a few blocks.
    void ReserveFor(size_t units) { _pool.Reserve(std::bit_ceil(units + 1)); }

protected:
    T* Take() { return T::Make(_pool); }
    void Reserve(size_t count) { _pool.Reserve(count); }

private:
    LinkedListNodePool<T> _pool;
};

}  // namespace Ostrevan::Ingame::Model
