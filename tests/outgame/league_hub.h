// An outgame hub for the league's screens that records what they ask of it.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "outgame/shell/widgets/outgame_hub.h"
#include "support/quiet_hub.h"

namespace Ostrevan::Outgame {

class LeagueHub : public Object, public Ostrevan::Testing::QuietHub {
public:
    LeagueHub() { instance = this; }
    ~LeagueHub() { instance = nullptr; }

    bool CanChangeMode() override { return canChangeMode; }
    void LockModeChange(const void* locker) override { locks.insert(locker); }
    void UnlockModeChange(const void* locker) override { locks.erase(locker); }
    void PauseLeagueInfoUpdate(const void* pauser) override { pauses.insert(pauser); }
    void ResumeLeagueInfoUpdate(const void* pauser) override { pauses.erase(pauser); }
    void ShowError(int localId) override { errors.push_back(localId); }
    void ResvGoldUp(ResvKey key, int add, bool) override { held[key] = add; }
    void ResvGemUp(ResvKey key, int add, bool) override { held[key] = add; }
    void ResvEnergyUp(ResvKey key, int add, bool) override { held[key] = add; }
    void ApplyGoldUp(ResvKey key, bool) override { applied[key] = held[key], held.erase(key); }
    void ApplyGemUp(ResvKey key, bool) override { applied[key] = held[key], held.erase(key); }
    void ApplyEnergyUp(ResvKey key, bool) override { held.erase(key); }
    void UpdateGold() override { ++goldUpdates; }

    bool canChangeMode = true;
    std::set<const void*> locks, pauses;
    std::vector<int> errors;
    std::map<ResvKey, int> held, applied;
    int goldUpdates = 0;
};

}  // namespace Ostrevan::Outgame
