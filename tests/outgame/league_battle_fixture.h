#pragma once

#include <string>
#include <vector>

#include "battle/setup/records/components.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "outgame/competitive/components.h"
#include "outgame/league_hub.h"
#include "outgame/outgame_data_test.h"

namespace Ostrevan::Outgame::Testing {

// The league's widgets over a real data manager and a fresh profile, with the hub above.
class LeagueBattleTest : public OutgameDataTest {
protected:
    LeagueBattleTest() {
        Ingame::Setting::RegisterRecordComponents();
        RegisterCompetitiveComponents();
    }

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
