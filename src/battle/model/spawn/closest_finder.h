#pragma once

#include <cstdint>
#include <optional>

#include "battle/model/common/model_fwd.h"
#include "battle/model/units/unit_cache.h"
#include "core/array_2d.h"
#include "core/linked_list.h"

namespace Ostrevan::Ingame::Model {

// Finds the target that is fewest tiles of walking away from any start, by a breadth-first search in four directions.
class ClosestFinder {
public:
    // The tiles that a unit stands on, bounds included.
    class Node : public LinkedListNode<Node> {
    public:
        void Set(Unit* unit);
        void UpdatePos();
        void Clear();
        bool IsAlive() const { return _alive; }
        Unit* GetUnit() { return _unitCache.GetUnit(); }

        int min_x = 0;
        int max_x = 0;
        int min_z = 0;
        int max_z = 0;
        bool valid = false;

    private:
        UnitCache _unitCache;
        bool _alive = false;
    };

    struct Pos : LinkedListNode<Pos> {
        int x = 0;
        int z = 0;
    };

    void SetItemPool(LinkedListNodePool<Node>* nodePool, LinkedListNodePool<Pos>* posPool);
    // None for a missing or dead unit.
    Node* MakeNode(Unit* unit);
    // Drops the nodes whose units have died.
    void UpdateNodePos(LinkedList<Node>& nodeList);
    void ClearNodeList(LinkedList<Node>& nodeList);
    // A target is found on an impassable tile too. None when no target can be reached.
    Node* FindClosest(LinkedList<Node>& startList, LinkedList<Node>& targetList, const BoolGrid* onOff);

private:
    enum Mark : uint8_t { Mark_Searched = 0, Mark_Off = 1, Mark_On = 2, Mark_Target = 4 };

    void FillMarks(const BoolGrid& onOff, const LinkedList<Node>& targetList);
    // These three answer whether a target was met; its tile is then in _found.
    bool Seed(const Node& start);
    bool Spread();
    bool Visit(int x, int z, bool spread = true);

    Array2D<Mark> _mark;
    LinkedList<Pos> _posList1;  // The next front.
    LinkedList<Pos> _posList2;  // The current front.
    Pos _found;
    LinkedListNodePool<Node>* _nodePool = nullptr;
    LinkedListNodePool<Pos>* _posPool = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
