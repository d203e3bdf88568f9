#pragma once

#include <string>
#include <vector>

#include "battle/setup/records/components.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "outgame/competitive/components.h"
#include "outgame/outgame_data_test.h"
#include "outgame/shell/widgets/outgame_hub.h"

namespace Ostrevan::Outgame::Testing {

// Writes down what the league's screens ask of the outgame's hub, in order.
class LeagueHub : public Object, public IOutgameHub {
public:
    bool CanChangeMode() override { return canChangeMode; }
    void LockModeChange(const void*) override { calls.push_back("lock"); }
    void UnlockModeChange(const void*) override { calls.push_back("unlock"); }
    void PauseLeagueInfoUpdate(const void*) override { calls.push_back("pause"); }
    void ResumeLeagueInfoUpdate(const void*) override { calls.push_back("resume"); }
    void ShowError(int localId) override { calls.push_back("error " + std::to_string(localId)); }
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

    bool canChangeMode = true;
    std::vector<std::string> calls;
};

// The league's widgets over a real data manager and a fresh profile, with the hub above.
class LeagueBattleTest : public OutgameDataTest {
protected:
    LeagueBattleTest() {
        Ingame::Setting::RegisterRecordComponents();
        RegisterCompetitiveComponents();
        IOutgameHub::instance = Handle<IOutgameHub>(&hub, &hub);
    }
    ~LeagueBattleTest() override { IOutgameHub::instance = nullptr; }

    template <class T>
    T* Make(std::string_view description) {
        root = Instantiate(Templates::Build("made", Json::Parse(description).value()));
        return root->GetComponentInChildren<T>(true);
    }
    template <class T>
    T* Part(std::string_view name) const {
        const Node* node = root->FindDeep(name);
        return node ? node->GetComponent<T>() : nullptr;
    }
    Node* Part(std::string_view name) const { return root->FindDeep(name); }
    std::string Text(std::string_view name) const { return Part<Label>(name)->text(); }
    bool Shown(std::string_view name) const { return Part(name) && Part(name)->IsActiveInTree(); }
    void Tap(std::string_view name) { Part<Button>(name)->OnClick(); }

    LeagueHub hub;
    Node* root = nullptr;
};

}  // namespace Ostrevan::Outgame::Testing
