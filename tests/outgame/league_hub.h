// An outgame hub for the league's screens that records what they ask of it: what is held at the end in sets and maps,
// and every request in order in `calls`.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "outgame/shell/widgets/outgame_hub.h"
#include "support/quiet_hub.h"

namespace Ostrevan::Outgame {

class LeagueHub : public Object, public Ostrevan::Testing::QuietHub {
public:
    // Puts this hub in place as the shared instance, and the destructor clears it without looking
    // who holds it. Keep one hub alive at a time: a second would replace the first, and the end of
    // either would leave none.
    LeagueHub() { instance = this; }
    ~LeagueHub() { instance = nullptr; }

    bool CanChangeMode() override { return canChangeMode; }
    void LockModeChange(const void* locker) override {
        // Lockers are kept in a set, so locking twice with one pointer counts once and a single
        // unlock frees it, though `calls` shows both requests. The pointers are only compared,
        // never followed.
        locks.insert(locker);
        calls.push_back("lock");
    }
    void UnlockModeChange(const void* locker) override {
        locks.erase(locker);
        calls.push_back("unlock");
    }
    void PauseLeagueInfoUpdate(const void* pauser) override {
        pauses.insert(pauser);
        calls.push_back("pause");
    }
    void ResumeLeagueInfoUpdate(const void* pauser) override {
        pauses.erase(pauser);
        calls.push_back("resume");
    }
    void ShowError(int localId) override {
        errors.push_back(localId);
        calls.push_back("error " + std::to_string(localId));
    }
    void ShowError_InvalidEnemyTag() override { calls.push_back("invalid tag"); }
    void ShowError_EnemyHasNoMap() override { calls.push_back("no map"); }
    void ShowError_NoMoreDefenseReward() override { calls.push_back("no more reward"); }
    void AddLeagueDefenseLogListUpdater(ILeagueDefenseLogUpdater* updater) override { listeners.insert(updater); }
    void RemoveLeagueDefenseLogListUpdater(ILeagueDefenseLogUpdater* updater) override { listeners.erase(updater); }
    // Gold, gems and energy share one map, and a new amount for a key replaces the old one instead
    // of adding to it.
    void ResvGoldUp(ResvKey key, int add, bool) override { held[key] = add; }
    void ResvGemUp(ResvKey key, int add, bool) override { held[key] = add; }
    void ResvEnergyUp(ResvKey key, int add, bool) override { held[key] = add; }
    // The amount is copied before the entry goes. A key that was never held is recorded as 0.
    void ApplyGoldUp(ResvKey key, bool) override { applied[key] = held[key], held.erase(key); }
    void ApplyGemUp(ResvKey key, bool) override { applied[key] = held[key], held.erase(key); }
    // Energy leaves `held` without an entry in `applied`.
    void ApplyEnergyUp(ResvKey key, bool) override { held.erase(key); }
    void UpdateGold() override { ++goldUpdates; }

    bool canChangeMode = true;
    std::set<const void*> locks, pauses;
    std::set<ILeagueDefenseLogUpdater*> listeners;
    std::vector<int> errors;
    std::vector<std::string> calls;
    std::map<ResvKey, int> held, applied;
    int goldUpdates = 0;
};

}  // namespace Ostrevan::Outgame
