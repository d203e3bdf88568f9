/*
 * Gives the league tests a common base that registers the components before a tree is made from
 * JSON, and that reads and taps the tree by node name. A test makes its widget, acts through Tap,
 * and compares texts, visibility and the calls kept in the hub.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/setup/records/components.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "outgame/competitive/components.h"
#include "outgame/league_hub.h"
#include "outgame/outgame_data_test.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "support/made_tree.h"

namespace Ostrevan::Outgame::Testing {

// The league's widgets over a real data manager and a fresh profile, with the hub above.
class LeagueBattleTest : public OutgameDataTest, protected Ostrevan::Testing::MadeTree {
protected:
    LeagueBattleTest() {
        Ingame::Setting::RegisterRecordComponents();
        RegisterCompetitiveComponents();
    }

    using MadeTree::Part;
    // This overload would hide the base's template of the same name, hence the using line above.
    Node* Part(std::string_view name) const { return root->FindDeep(name); }
    std::string Text(std::string_view name) const { return Part<Label>(name)->text(); }
    // A name that is not in the tree counts as not shown.
    bool Shown(std::string_view name) const { return Part(name) && Part(name)->IsActiveInTree(); }
    void Tap(std::string_view name) { Part<Button>(name)->OnClick(); }

    LeagueHub hub;
};

}  // namespace Ostrevan::Outgame::Testing
