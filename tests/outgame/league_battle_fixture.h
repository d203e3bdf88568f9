#pragma once

#include <string>
#include <vector>

#include "battle/setup/records/components.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "outgame/competitive/components.h"
#include "outgame/outgame_data_test.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "support/made_tree.h"
#include "support/quiet_hub.h"

namespace Ostrevan::Outgame::Testing {

// Writes down what the league's screens ask of the outgame's hub, in order.
class LeagueHub : public Object, public Ostrevan::Testing::QuietHub {
public:
    bool CanChangeMode() override { return canChangeMode; }
    void LockModeChange(const void*) override { calls.push_back("lock"); }
    void UnlockModeChange(const void*) override { calls.push_back("unlock"); }
    void PauseLeagueInfoUpdate(const void*) override { calls.push_back("pause"); }
    void ResumeLeagueInfoUpdate(const void*) override { calls.push_back("resume"); }
    void ShowError(int localId) override { calls.push_back("error " + std::to_string(localId)); }

    bool canChangeMode = true;
    std::vector<std::string> calls;
};

// The league's widgets over a real data manager and a fresh profile, with the hub above.
class LeagueBattleTest : public OutgameDataTest, protected Ostrevan::Testing::MadeTree {
protected:
    LeagueBattleTest() {
        Ingame::Setting::RegisterRecordComponents();
        RegisterCompetitiveComponents();
        IOutgameHub::instance = Handle<IOutgameHub>(&hub, &hub);
    }
    ~LeagueBattleTest() override { IOutgameHub::instance = nullptr; }

    using MadeTree::Part;
    Node* Part(std::string_view name) const { return root->FindDeep(name); }
    std::string Text(std::string_view name) const { return Part<Label>(name)->text(); }
    bool Shown(std::string_view name) const { return Part(name) && Part(name)->IsActiveInTree(); }
    void Tap(std::string_view name) { Part<Button>(name)->OnClick(); }

    LeagueHub hub;
};

}  // namespace Ostrevan::Outgame::Testing
