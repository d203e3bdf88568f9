#pragma once

#include <vector>

#include "battle/model/common/pooled.h"
#include "battle/model/units/i_squad.h"
#include "battle/model/units/unit_cache.h"

namespace Ostrevan::Ingame::Model {

// The record that a member unit holds of its place in the squad.
class SquadMember final : public Pooled<SquadMember>, public ISquadMember {
public:
    void SetUnit(Unit* unit);

    int GetMemberIndex() const override { return _index; }
    void SetMemberIndex(int index) override { _index = index; }
    bool IsJoined() const override { return _joined; }
    void SetJoined() override { _joined = true; }
    bool HasBadNextAction() const override { return _badNextAction; }
    void SetBadNextAction(bool onOff) override { _badNextAction = onOff; }
    void Clear() override;
    void Destroy() override;

private:
    Unit* _owner = nullptr;
    int _index = 0;
    bool _joined = false;
    bool _badNextAction = false;
};

// A squad's members in order. One who leaves keeps an empty slot until `UpdateMembers` closes the ranks, so that the
// indexes hold still within a step.
class SquadMemberList {
public:
    static constexpr int PivotIndex = 0;

    void SetSquadMemberPool(LinkedListNodePool<SquadMember>* pool) { _squadMemberPool = pool; }
    Unit* Add(UnitId* unitId, const UnitCache& squadSpawnerCache);
    void Remove(const UnitId* unitId);
    void UpdateMembers(const UnitCache& squadSpawnerCache);
    void Clear();

    int GetCount() const { return static_cast<int>(_unitCaches.size()); }
    // Null for an index outside the list, and for a member who is gone.
    Unit* GetUnit(int index) const;
    Unit* GetFirstMember() const { return GetUnit(0); }
    Unit* GetPivotMember() const { return GetUnit(PivotIndex); }

    void UpdateJoinedCount();
    int GetJoinedCount();
    void SetBadJoinedCount() { _badJoinedCount = true; }

    // Marks the members on screen for as long as this squad is the selected one.
    void ShowSelectedFxs(View::IDefenseInputMngr* inputMngr);
    void UpdateSelectedFxs();

private:
    void ShowCount(const UnitCache& squadSpawnerCache) const;

    std::vector<UnitCache> _unitCaches;
    int _joinedCount = 0;
    bool _badJoinedCount = false;
    bool _badMembers = false;
    View::IDefenseInputMngr* _inputMngr = nullptr;
    LinkedListNodePool<SquadMember>* _squadMemberPool = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
