/*
 * Drives the shop suggestion through its controller and checks the outcome on a real view built
 * from JSON. Entering with a mode shows the dialog with that mode's text; a yes then calls the
 * mode's callback, reports the exit and closes the view. The callbacks only record themselves in
 * the fixture, so a test reads the chosen way from taken and the number of closings from exits.
 * Lock and pause each hold a yes back without closing anything.
 */
#include "core/components.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "engine/ui/components.h"
#include "outgame/progression/components.h"
#include "outgame/progression/suggest/suggest_ctrl_v2.h"
#include "outgame/progression/suggest/suggest_view_v2.h"
#include "outgame/shell/widgets/components.h"
#include "support/world_test.h"

namespace Ostrevan::Outgame {
namespace {

using Mode = SuggestCtrlV2::Mode;

// The suggestion over a dialog with a text and a yes button, and the shell's three ways to the shop.
class Suggest : public Testing::WorldTest {
protected:
    Suggest() {
        RegisterUiComponents();
        RegisterCoreComponents();
        RegisterWidgetComponents();
        RegisterProgressionComponents();
        Node* root = Instantiate(Templates::Build("suggest", Json::Parse(R"({"name": "Suggest", "active": false,
            "SuggestViewV2": {"_dialog": "$Dialog"},
            "children": [{"name": "Dialog", "active": false,
                "DialogViewV2": {"_text": "$Dialog/Text", "_yesButton": "$Dialog/Yes"},
                "children": [{"name": "Text", "Label": {}, "QelLocalization": {}},
                             {"name": "Yes", "Button": {}, "ButtonHandler": {}}]}]})")
                                                                 .value()));
        view = root->GetComponent<SuggestViewV2>();
        SuggestCtrlV2::Args args;
        args.view = view;
        args.onExit = [this](bool) { ++exits; };
        // Reads the member at each call, so a test can lock and unlock the shell after the
        // controller has been built.
        args.isLocked = [this] { return locked; };
        args.goToShopGold = [this] { taken.push_back(Mode::Gold); };
        args.goToShopGem = [this] { taken.push_back(Mode::Gem); };
        args.showShopGemPopup = [this] { taken.push_back(Mode::GemPopup); };
        ctrl.emplace(std::move(args));
    }

    // Compares the text's id rather than its wording, so no text table has to be loaded.
    int ShownTextId() const { return view->node()->Find("Dialog/Text")->GetComponent<QelLocalization>()->GetLocalId(); }

    SuggestViewV2* view = nullptr;
    // Optional because it can be built only once the view exists, in the constructor's body.
    std::optional<SuggestCtrlV2> ctrl;
    std::vector<Mode> taken;
    int exits = 0;
    bool locked = false;
};

TEST_F(Suggest, YesLeadsWhereTheModeSaysAndCloses) {
    struct Case {
        Mode mode;
        int textId;
    };
    // Gem and GemPopup show the same text, so only taken tells them apart. One controller serves
    // all three rounds, which also proves that it opens again after closing.
    for (const Case& c : {Case{Mode::Gold, 3013}, Case{Mode::Gem, 3017}, Case{Mode::GemPopup, 3017}}) {
        taken.clear();
        exits = 0;
        ASSERT_TRUE(ctrl->Enter(c.mode));
        EXPECT_TRUE(view->node()->IsActive());
        EXPECT_EQ(ShownTextId(), c.textId);
        // The refused call must leave the open mode alone: in the Gem round, a yes that led to
        // Gold would fail below.
        EXPECT_FALSE(ctrl->Enter(Mode::Gold)) << "one suggestion at a time";

        // The lock is lifted before the pause begins, so each has to stop the click by itself.
        locked = true;
        ctrl->OnYesClicked(nullptr);
        EXPECT_TRUE(taken.empty()) << "the shell is busy";
        locked = false;
        ctrl->Pause();
        ctrl->OnYesClicked(nullptr);
        EXPECT_TRUE(taken.empty()) << "an overlay lies above it";
        EXPECT_TRUE(ctrl->Resume());

        ctrl->OnYesClicked(nullptr);
        EXPECT_EQ(taken, std::vector<Mode>{c.mode});
        EXPECT_EQ(exits, 1);
        EXPECT_FALSE(ctrl->IsOn());
        EXPECT_FALSE(view->node()->IsActive());
    }
}

TEST_F(Suggest, OnlyAModeOpensItAndBackClosesItWithoutLeaving) {
    EXPECT_FALSE(ctrl->Enter(false));
    EXPECT_FALSE(ctrl->Enter(Mode::None));
    EXPECT_FALSE(ctrl->Enter(Mode::Size));
    EXPECT_FALSE(ctrl->IsOn());

    ASSERT_TRUE(ctrl->Enter(Mode::Gem));
    // Going back counts as an exit just as a yes does, but calls none of the ways to the shop.
    ctrl->OnBackClicked();
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(ctrl->IsOn());
}

}  // namespace
}  // namespace Ostrevan::Outgame
