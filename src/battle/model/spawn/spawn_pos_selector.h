#pragma once

#include <deque>

#include "battle/model/spawn/closest_finder.h"
#include "battle/model/units/i_spawn_pos_selector.h"

namespace Ostrevan::Ingame::Model {

// Chooses the summoner that is closest, on foot, to an enemy leader.
class SpawnPosSelector final : public ClosestFinder, public ISpawnPosSelector {
public:
    void SetTeam(Team* team);

    void AddSpawnPos(Unit* unit) override;
    Unit* GetSpawnPos() override;
    void Destroy() override;

private:
    Team* _team = nullptr;
    LinkedList<Node> _spawnNodeList;
    LinkedList<Node> _leaderNodeList;  // Filled for one query.
};

// Gives teams their selectors, and owns them.
class SpawnPosSelectorMngr {
public:
    void MakeCtrl(Team* team);

private:
    LinkedListNodePool<ClosestFinder::Node> _nodePool;
    LinkedListNodePool<ClosestFinder::Pos> _posPool;
    std::deque<SpawnPosSelector> _selectors;
};

}  // namespace Ostrevan::Ingame::Model
