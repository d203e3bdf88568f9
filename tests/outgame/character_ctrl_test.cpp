// The character screen's controller on a view without parts: what it reports and refuses by itself. Its rules over
// the parts are tested in the whole game (tests/app/collection_test.cpp).
#include "outgame/collection/character/character_ctrl_v2.h"
#include "outgame/collection/character/character_view_v2.h"
#include "player/item.h"
#include "support/world_test.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both controllers in a test report into the same members here, so an entry left by the first one
// is still there when the second is checked. The callbacks capture this fixture by pointer and
// read or write it when they are called.
class CharacterCtrl : public Testing::WorldTest {
protected:
    CharacterCtrlV2::Args Args(bool withView) {
        CharacterCtrlV2::Args args;
        // Without a view the args keep their default one, which is the case in which Enter must
        // refuse.
        if (withView) args.view = Node::Create("Character")->AddComponent<CharacterViewV2>();
        args.onExit = [this](bool forced) { exits.push_back(forced); };
        // Read at each call and not copied, so a test can flip the lock after the controller was
        // built.
        args.isLocked = [this] { return locked; };
        args.levelUpItem = [this](int itemId) { requests.push_back(itemId); };
        // A decompose request is stored with its sign turned, so one vector keeps both kinds in
        // order: item 7 gives 7 for a level-up and -7 for a decompose.
        args.decomposeItem = [this](int itemId) { requests.push_back(-itemId); };
        return args;
    }

    std::vector<bool> exits;
    std::vector<int> requests;
    bool locked = false;
};

TEST_F(CharacterCtrl, EveryExitIsReportedAndOnlyAViewCanBeEntered) {
    CharacterCtrlV2 blind(Args(false));
    EXPECT_FALSE(blind.Enter(false));
    EXPECT_FALSE(blind.IsOn());
    // The exit is reported with its forced flag even though Enter failed before it.
    blind.Exit(true);
    EXPECT_THAT(exits, ElementsAre(true));

    CharacterCtrlV2 character(Args(true));
    ASSERT_TRUE(character.Enter(false));
    EXPECT_TRUE(character.Resume());
    character.OnBgClicked();
    // The single true is still the one from the blind controller.
    EXPECT_THAT(exits, ElementsAre(true)) << "a background tap on the bare screen does nothing";
    character.OnBackClicked();
    EXPECT_THAT(exits, ElementsAre(true, false));
    EXPECT_FALSE(character.IsOn());
    EXPECT_FALSE(character.Resume());
}

// While an answer is awaited, and while the outgame controller is busy, requests are refused.
TEST_F(CharacterCtrl, ARequestWaitsForItsAnswerAndForTheLock) {
    CharacterCtrlV2 character(Args(true));
    character.Enter(false);
    const auto item = std::make_shared<Item>();
    item->id = 7;

    locked = true;
    character.HandleItemLevelUpClick(item);
    character.DecomposeItem(item);
    EXPECT_THAT(requests, IsEmpty());

    // Nothing was kept from the refused calls: the click has to be made again once the lock is
    // open.
    locked = false;
    character.HandleItemLevelUpClick(item);
    EXPECT_FALSE(character.CanInput());
    character.OnBackClicked();
    EXPECT_TRUE(character.IsOn()) << "the back key waits for the answer too";
    character.OnLevelUpItemResponse(true, 7);
    EXPECT_TRUE(character.CanInput());
    character.DecomposeItem(item);
    EXPECT_THAT(requests, ElementsAre(7, -7));

    // A failed answer ends the waiting just as a successful one does.
    character.OnDecomposeItemResponse(false, 0, 0, 0);
    EXPECT_TRUE(character.CanInput());
    character.Pause();
    EXPECT_FALSE(character.CanInput());
}

}  // namespace
}  // namespace Ostrevan::Outgame
