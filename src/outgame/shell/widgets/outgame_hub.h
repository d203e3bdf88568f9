#pragma once

#include <cstdint>

#include "core/tables/reward.h"
#include "engine/scene/handle.h"

namespace Ostrevan::Outgame {

enum class NewCountType { None, Key, BoxKey, GoldKey, Card, Talent };

// The league's views that take its news; they stand on a higher floor.
class ILeaguePointUpdater;
class ILeagueRankUpdater;
class ILeagueDefenseLogUpdater;

// Names an amount that is held back from the shown counters until it is applied. 0 is none.
using ResvKey = int64_t;
inline ResvKey MakeResvKey() {
    static ResvKey last = 0;
    return ++last;
}

// What the shared widgets ask of the outgame's hub, which stands on a higher floor.
class IOutgameHub {
public:
    // Set by the hub when it is created.
    static inline Handle<IOutgameHub> instance;

    virtual bool CanChangeMode() = 0;
    virtual void LockModeChange(const void* locker) = 0;
    virtual void UnlockModeChange(const void* locker) = 0;
    virtual void PauseLeagueInfoUpdate(const void* pauser) = 0;
    virtual void ResumeLeagueInfoUpdate(const void* pauser) = 0;
    virtual void ShowError(int localId) = 0;
    virtual int GetNewCount(NewCountType newCountType, int id) = 0;
    // The publisher's catalogue of other games can be shown.
    virtual bool IsMoreGameReady() = 0;

    virtual void ResvGoldUp(ResvKey key, int add, bool withoutViewChange) = 0;
    virtual void ResvGemUp(ResvKey key, int add, bool withoutViewChange) = 0;
    virtual void ResvEnergyUp(ResvKey key, int add, bool withoutViewChange) = 0;
    virtual void ApplyGoldUp(ResvKey key, bool withoutViewChange) = 0;
    virtual void ApplyGemUp(ResvKey key, bool withoutViewChange) = 0;
    virtual void ApplyEnergyUp(ResvKey key, bool withoutViewChange) = 0;
    // The counters catch up with the profile.
    virtual void UpdateExp(bool showLevelUpPopup) = 0;
    virtual void UpdateGold() = 0;
    virtual void UpdateGem() = 0;
    // The player has switched the map editor's tutorials off.
    virtual bool IsTutorialOff() const { return false; }
    // The league's own messages and news. This build serves no league, so the hub says nothing for them and keeps
    // no listener.
    virtual void ShowError_InvalidEnemyTag() {}
    virtual void ShowError_EnemyHasNoMap() {}
    virtual void ShowError_NoMoreDefenseReward() {}
    virtual void AddLeagueDefenseLogListUpdater(ILeagueDefenseLogUpdater* /*updater*/) {}
    virtual void RemoveLeagueDefenseLogListUpdater(ILeagueDefenseLogUpdater* /*updater*/) {}

protected:
    ~IOutgameHub() = default;
};

// The same by the kind of reward. Only gold, gems and energy have counters; without the hub nothing happens.
void ReserveInCounter(RewardType type, ResvKey key, int add, bool withoutViewChange);
void ApplyToCounter(RewardType type, ResvKey key);

}  // namespace Ostrevan::Outgame
