#pragma once

#include <optional>

#include "battle/model/common/model_fwd.h"
#include "battle/view/common/view_obj.h"
#include "core/linked_list.h"

namespace Ostrevan::Ingame::Model {

struct MarbleInfo;

// What an orb gives. It leaves the orb when that is absorbed, and is applied in the next step.
class MarbleGet : public LinkedListNode<MarbleGet> {
public:
    void Set(int worldMask, bool hpUp, int upValue);
    void SetMarbleViewDir(const Vec3& dir) { _marbleViewDir = dir; }
    bool IsHpUp() const { return _hpUp; }
    bool CanAbsorb(int worldMask) const { return (_worldMask & worldMask) != 0; }
    void Apply(Unit* unit, float marbleSpUpRatio) const;

private:
    int _worldMask = 0;
    bool _hpUp = false;
    int _upValue = 0;
    Vec3 _marbleViewDir{};
};

// An HP or SP orb: it bursts out, lies waiting, and flies to the leader who comes near.
class Marble : public LinkedListNode<Marble> {
public:
    enum class Phase { Spread, Wait, Pull };

    void Set(int worldMask, bool hpUp, const MarbleInfo& info, const Vec3& pos, int soundId,
             LinkedListNodePool<MarbleGet>& marbleGetPool);
    void Clear(LinkedListNodePool<MarbleGet>& marbleGetPool);
    bool CanAbsorb(int worldMask) const { return _marbleGet && _marbleGet->CanAbsorb(worldMask); }

    // `leaderNextPos` is empty while there is nobody to take the orb.
    void UpdatePhy(float interval, const std::optional<Vec3>& leaderNextPos, LinkedList<MarbleGet>& marbleGetList);
    // False once the orb has been shown for the last time.
    bool UpdateView(float timeRatio);

private:
    void EnterPhase(Phase phase, const Vec3& startPos);
    void Spread();
    void Wait(const std::optional<Vec3>& leaderNextPos);
    void Pull(float interval, const Vec3& leaderNextPos, LinkedList<MarbleGet>& marbleGetList);

    MarbleGet* _marbleGet = nullptr;
    bool _alive = false;
    bool _finalView = false;
    Phase _phase = Phase::Spread;
    float _phaseTime = 0;
    Vec3 _phaseStartPos{};
    Vec3 _spreadMotion{};
    View::ViewObj _viewObj;
    const MarbleInfo* _info = nullptr;
    int _soundId = 0;
};

}  // namespace Ostrevan::Ingame::Model
