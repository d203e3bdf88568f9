#pragma once

#include <memory>
#include <vector>

#include "battle/model/marbles/marble.h"

namespace Ostrevan::Ingame::Model {

class MarbleSummary;

// Pays amounts of HP and SP out as orbs, moves them, and gives what was absorbed to the player's side.
class MarbleMngr {
public:
    MarbleMngr();
    ~MarbleMngr();

    // Prepares the denominations, once; until then no orbs are made.
    Task SetMarbleParamAsync(Node* ingameRootTr, CoroutineTimer* timer);
    void SetMarbleParam(Node* ingameRootTr);
    void ResetMngr();
    void SetMarbleSpUpRatio(float ratio) { _marbleSpUpRatio = ratio; }

    // A remainder smaller than every denomination is lost.
    void MakeMarbles(int worldMask, int hp, int sp, const Vec3& pos);
    const LinkedList<Marble>& GetMarbles() const { return _marbleList; }

    void UpdatePhy(float interval);
    void ApplyMarbleGets();
    void UpdateView(float timeRatio);

private:
    // Sounds are told apart by their maker's in-battle id; those of orbs start far above the units'.
    static constexpr int kFirstSoundId = 10000;

    void MakeMarbles(int worldMask, const std::vector<MarbleInfo>& marbleInfos, bool hpUp, int amount, const Vec3& pos);
    void Give(const MarbleGet& marbleGet, const Team& team) const;

    std::unique_ptr<MarbleSummary> _summary;
    LinkedList<Marble> _marbleList;
    LinkedListNodePool<Marble> _marblePool;
    LinkedList<MarbleGet> _getList;
    LinkedListNodePool<MarbleGet> _getPool;
    int _nextSoundId = kFirstSoundId;
    float _marbleSpUpRatio = 0;
};

}  // namespace Ostrevan::Ingame::Model
