// The deck screen in the whole game, from the lobby's button: the deck that taps leave behind is the one that is saved,
// and an item's level-up that the gold cannot pay for says so and changes nothing.
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "app/in_game.h"
#include "drive/driver.h"
#include "engine/base/temp_folder.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "outgame/collection/deck/deck_ctrl_v2.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "player/data_mngr.h"
#include "player/item.h"
#include "player/stacks.h"
#include "support/tables.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;

// The new player's three minions, in deck entries 1 to 3.
constexpr int kSwordsman = 2, kArcher = 3, kGuard = 4;

class DeckScreenInGame : public InGame {
protected:
    DeckScreenInGame() {
        Launch();
        Run({"tap TitleEnd", "wait 2.5", "tap Collection/ToDeck", "wait 1"});
    }

    static User& user() { return *CurrentUser(); }
    static DataMngr& data() { return *DataMngr::instance(); }
    static OutgameCtrlV2& ctrl() { return *World::Current().FindComponent<OutgameCtrlV2>(true); }
    static DeckCtrlV2& deck() { return *dynamic_cast<DeckCtrlV2*>(ctrl().GetModeCtrl(Mode::Deck)); }
};

TEST_F(DeckScreenInGame, TheDeckThatTapsLeaveIsTheOneSaved) {
    ASSERT_TRUE(deck().IsOn());
    ASSERT_THAT(user().deck.cards, ElementsAre(0, kSwordsman, kArcher, kGuard, 0, 0));

    // The guard leaves the deck, and goes back in at the last place.
    Run({"tap Row/Minion3", "wait 0.5", "tap Deck/Body/CardDetail/Detail/DeckInOut", "wait 0.5"});
    EXPECT_THAT(user().deck.cards, ElementsAre(0, kSwordsman, kArcher, 0, 0, 0));
    EXPECT_EQ(deck().mode(), DeckCtrlV2::Mode::None);
    // A list cell is named after its card's type, table id and instance id.
    Run({"tap \"Cards/List/View/Grid/Normal 207 4\"", "wait 0.5", "tap Deck/Body/CardDetail/Detail/DeckInOut",
         "wait 0.5"});
    EXPECT_EQ(deck().mode(), DeckCtrlV2::Mode::CardToDeck);
    Run({"tap Row/Minion5", "wait 0.5"});
    EXPECT_THAT(user().deck.cards, ElementsAre(0, kSwordsman, kArcher, 0, 0, kGuard));

    // Leaving saves it.
    Run({"tap Deck/Bar/Back", "wait 1"});
    EXPECT_FALSE(deck().IsOn());
    Launch();
    EXPECT_THAT(user().deck.cards, ElementsAre(0, kSwordsman, kArcher, 0, 0, kGuard));
}

// The leader and the cards of the deck that the screen left, and no other, fight in the next battle.
TEST_F(DeckScreenInGame, TheNextBattleSummonsTheNewDeck) {
    Run({"tap Row/Minion2", "wait 0.5", "tap Deck/Body/CardDetail/Detail/DeckInOut", "wait 0.5", "key escape",
         "wait 1"});
    ASSERT_THAT(user().deck.cards, ElementsAre(0, kSwordsman, 0, kGuard, 0, 0));
    output.str("");
    Run({"tap Start", "wait-for Controls/Attack 20", "fight 25", "units"});
    std::set<int> ours;
    std::istringstream lines(output.str());
    for (std::string line; std::getline(lines, line);) {
        const size_t unit = line.find("\"unit\":");
        if (line.starts_with("{\"team\":0,") && unit != line.npos) ours.insert(std::stoi(line.substr(unit + 7)));
    }
    // The units of the leader, the swordsman and the guardian.
    EXPECT_THAT(ours, ElementsAre(101, 201, 207));
}

// The back key steps out one layer at a time; the top bar leaves from anywhere, and the screen comes back bare.
TEST_F(DeckScreenInGame, BackStepsOutAndTheTopBarLeavesCleanly) {
    Run({"tap Row/Minion1", "wait 0.5", "key escape", "wait 0.5"});
    EXPECT_EQ(deck().mode(), DeckCtrlV2::Mode::None);
    Run({"key escape", "wait 1"});
    EXPECT_FALSE(deck().IsOn());

    Run({"tap Collection/ToDeck", "wait 1", "tap Row/Minion1", "wait 0.5", "tap DefaultBar/Home", "wait 1"});
    EXPECT_FALSE(deck().IsOn());
    Run({"tap Collection/ToDeck", "wait 1", "expect-no Deck/Body/CardDetail/Detail"});
    EXPECT_EQ(deck().mode(), DeckCtrlV2::Mode::None);
    Run({"tap Row/Minion1", "wait 0.5", "tap Deck/Body/CardDetail/Detail/Close", "wait 0.5"});
    EXPECT_EQ(deck().mode(), DeckCtrlV2::Mode::None) << "the detail's own button closes it";
}

TEST_F(DeckScreenInGame, ALevelUpTheGoldCannotPayForSaysSoAndChangesNothing) {
    data().AddItem(Item(1, 1), false);
    const std::shared_ptr<Item> sword = user().items.back();
    sword->card_id = kSwordsman;
    sword->card_slot = 1;
    data().AddScroll(Scroll(sword->typeInt(), 100), false);
    user().gold = sword->levelUpCost() - 1;

    Run({"tap Row/Minion1", "wait 0.5", "tap Deck/Body/CardDetail/Detail/Items/Weapon", "wait 0.5"});
    ASSERT_EQ(deck().mode(), DeckCtrlV2::Mode::ItemDetail);
    const std::string before = user().ToJsonText();
    Run({"tap Deck/Body/ItemDetail/Detail/Buttons/LevelUp", "wait 0.5",
         "expect Suggest/Dialog/Window/Body/Message You don’t have enough gold. Go to the shop?"});
    EXPECT_EQ(user().ToJsonText(), before);
    EXPECT_EQ(deck().mode(), DeckCtrlV2::Mode::ItemDetail);
    EXPECT_FALSE(ctrl().IsLocked());
}

}  // namespace
}  // namespace Ostrevan::Outgame
