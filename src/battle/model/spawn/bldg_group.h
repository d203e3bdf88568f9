/*
 * Keeps the ids of placed buildings and answers whether their number has reached a maximum.
 * Callers work through an interface, while the concrete groups sit in the linked-list pool of
 * their maker. The lock is one remembered key, held apart from the count.
 */
#pragma once

#include <vector>

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/view/hud/defense_hud.h"

namespace Ostrevan::Ingame::Model {

// The placed defence buildings of one kind.
class IBldgGroup {
public:
    virtual void SetDestroyWhenNoUnit() = 0;
    virtual void AddUnit(UnitId* id) = 0;
    virtual void RemoveUnit(UnitId* id) = 0;
    virtual bool IsCountMax() const = 0;
    virtual bool IsLocked() const = 0;
    virtual void Lock(const void* key) = 0;
    virtual void Unlock(const void* key) = 0;
    virtual void SetCounterView(View::IDefenseCounter* counterView) = 0;
    virtual void UpdateView(float elapsedTime) = 0;
    virtual void Clear() = 0;

protected:
    // Protected and not virtual, so a holder of the interface pointer cannot delete a pooled group
    // through it.
    ~IBldgGroup() = default;
};

// Counts buildings against a maximum and shows the count on the HUD.
class BldgGroup final : public Pooled<BldgGroup>, public IBldgGroup {
public:
    void Init(int maxCount);
    void Destroy();
    int GetCount() const { return static_cast<int>(_unitIds.size()); }

    void SetDestroyWhenNoUnit() override;
    void AddUnit(UnitId* id) override;
    void RemoveUnit(UnitId* id) override;
    // With a maximum of 3 this turns true at the third id; with the default of 0 even an empty
    // group is full.
    bool IsCountMax() const override { return GetCount() >= _maxCount; }
    bool IsLocked() const override { return _lock != nullptr; }
    // One key is held at a time, so a second Lock replaces the first key.
    void Lock(const void* key) override { _lock = key; }
    void Unlock(const void* key) override;
    void SetCounterView(View::IDefenseCounter* counterView) override;
    void UpdateView(float elapsedTime) override;
    void Clear() override;

private:
    void DestroyIfAbandoned();

    bool _destroyWhenNoUnit = false;
    std::vector<UnitId*> _unitIds;
    const void* _lock = nullptr;
    int _maxCount = 0;
    bool _countDirty = false;
    View::IDefenseCounter* _counterView = nullptr;
};

// Makes building groups.
class BldgGroupMngr {
public:
    IBldgGroup* Make(int maxCount);

private:
    LinkedListNodePool<BldgGroup> _pool;
};

}  // namespace Ostrevan::Ingame::Model
