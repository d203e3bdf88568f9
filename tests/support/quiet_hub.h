// An outgame hub that lets every mode change go through and ignores the rest, for tests to override what they watch.
#pragma once

#include "outgame/shell/widgets/outgame_hub.h"

namespace Ostrevan::Testing {

class QuietHub : public Outgame::IOutgameHub {
public:
    using NewCountType = Outgame::NewCountType;
    using ResvKey = Outgame::ResvKey;

    bool CanChangeMode() override { return true; }
    void LockModeChange(const void*) override {}
    void UnlockModeChange(const void*) override {}
    void PauseLeagueInfoUpdate(const void*) override {}
    void ResumeLeagueInfoUpdate(const void*) override {}
    void ShowError(int) override {}
    int GetNewCount(NewCountType, int) override { return 0; }
    bool IsMoreGameReady() override { return false; }
    void ResvGoldUp(ResvKey, int, bool) override {}
    void ResvGemUp(ResvKey, int, bool) override {}
    void ResvEnergyUp(ResvKey, int, bool) override {}
    void ApplyGoldUp(ResvKey, bool) override {}
    void ApplyGemUp(ResvKey, bool) override {}
    void ApplyEnergyUp(ResvKey, bool) override {}
    void UpdateExp(bool) override {}
    void UpdateGold() override {}
    void UpdateGem() override {}

protected:
    ~QuietHub() = default;
};

}  // namespace Ostrevan::Testing
