#pragma once

namespace Ostrevan::Ingame::UseMap {

class UseMapUnit;
class UseMapUnitMngr;

// An intrusive singly linked list of units that can also remove one from its middle. It owns nothing: Reset hands
// its units back to the unit manager.
class UseMapUnitList {
public:
    explicit UseMapUnitList(UseMapUnitMngr* unitMngr) : _unitMngr(unitMngr) {}
    virtual ~UseMapUnitList() = default;
    UseMapUnitList(const UseMapUnitList&) = delete;
    UseMapUnitList& operator=(const UseMapUnitList&) = delete;

    UseMapUnit* GetHead() const { return _head; }
    bool HasUnit() const { return _head != nullptr; }
    void Add(UseMapUnit* unit);
    virtual bool Pop(UseMapUnit* unit);
    // Null stands for the front of the list, here and in PopNext.
    UseMapUnit* GetNext(const UseMapUnit* unit) const;
    UseMapUnit* PopHead();
    UseMapUnit* PopNext(UseMapUnit* unit);
    void Reset();

protected:
    UseMapUnitMngr* GetUnitMngr() const { return _unitMngr; }

private:
    UseMapUnit* _head = nullptr;
    UseMapUnitMngr* _unitMngr = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
