// The collection screens in every language, reached by taps from the lobby with a profile that fills them: each label
// of every screen and view fits its room and has all its glyphs, at 4:3 and 16:9.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <sstream>

#include "app/in_game.h"
#include "app/text_fit.h"
#include "app/text_fit_tour.h"
#include "core/text/localization.h"
#include "drive/driver.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "engine/ui/label.h"
#include "player/data_mngr.h"
#include "player/item.h"
#include "player/profile_owner.h"
#include "player/stacks.h"
#include "player/user.h"

namespace Ostrevan::Outgame {
namespace {

constexpr int kSword = 1;

class CollectionTextFit : public TextFitTour {
protected:
    CollectionTextFit() {
        Run({"tap TitleEnd", "wait 2.5"});
        User& user = *CurrentUser();
        // Levelled swords, so that the forge asks before using them up; one is worn by the first minion, so that a
        // second one opens the two details side by side. Two Wyvels of a grade for the nest.
        DataMngr& data = *DataMngr::instance();
        for (int sword = 0; sword < 5; ++sword) {
            Item item(kSword, 1);
            item.level = 2;
            data.AddItem(item, false);
        }
        const std::shared_ptr<Item> worn = user.items.front();
        worn->card_id = user.deck.cards[1];
        worn->card_slot = worn->typeInt();
        for (const int wyvel : {1001, 1002}) {
            data.AddCard(Card(wyvel, 1), false);
            wyvels.push_back(fmt::format("Wyvel {} {}", wyvel, user.cards.back()->id));
        }
        const std::shared_ptr<Card> minion = data.GetUserCard(user.deck.cards[1]);
        data.AddToken(Token(minion->card_id, minion->levelUpToken() + minion->GetAbilLevelUpToken(0)), false);
        user.gold = 1000000;
    }

    // Every label of the screen, those of states that the tour does not bring about too.
    void LookAtAllOf(std::string_view screen) { fit.LookAtAllOf(driver.FindNode(screen)); }
    // Taps the middle of the shown widget whose path ends so, after `skip` others: for cells, whose names repeat.
    void TapWidget(std::string_view pathEnd, int skip = 0) {
        TapShownWidget(driver, output, pathEnd, skip);
        driver.RunLine("wait 0.5");
    }

    // The card detail with its stat list, the level-up, the skill list and an ability's level-up, the two item
    // details side by side, and the break-up question and its result.
    void TourCharacterScreen() {
        Stop({"tap ToCharacter", "wait 1"});
        Stop({"tap Deck/Row/Minion1", "wait 0.5"});
        Stop({"tap Buttons/Info", "wait 1", "wait-for Left/Detail 0"});
        Stop({"tap Detail/StatsToggle", "wait 0.5", "wait-for Left/Detail/StatList 0"});
        Run({"tap Detail/StatsToggle", "wait 0.5"});
        Stop({"tap Detail/LevelDetail", "wait 1", "wait-for LevelUp/Window 0"});
        Run({"key escape", "wait 0.5"});
        Stop({"tap Detail/SkillDetail", "wait 1", "wait-for Body/SkillList 0"});
        Stop({"tap Grid/Skill0/Up", "wait 1", "wait-for Body/AbilLevelUp 0"});
        Run({"key escape", "wait 0.5", "key escape", "wait 0.5"});
        TapWidget("Inventory/List/View/Grid/Item");
        Stop({"wait-for Pair/Carried 0", "wait-for Pair/Worn 0"});
        Stop({"tap Carried/Buttons/BreakUp", "wait 0.5", "wait-for ItemDecompose/Window 0"});
        Stop({"tap ItemDecompose/Window/Body/BreakUp", "wait 1", "wait-for ItemDecomposeReward 0"});
        Run({"key escape", "wait 0.5"});
        LookAtAllOf("Screens/Character");
        Run({"tap DefaultBar/Home", "wait 1"});
    }

    // A card's detail and the detail of the item that it wears.
    void TourDeckScreen() {
        Stop({"tap Collection/ToDeck", "wait 1"});
        Stop({"tap Row/Minion1", "wait 0.5", "wait-for Deck/Body/CardDetail/Detail 0"});
        Stop({"tap Deck/Body/CardDetail/Detail/Items/Weapon", "wait 0.5", "wait-for Deck/Body/ItemDetail/Detail 0"});
        Run({"key escape", "wait 0.5", "key escape", "wait 0.5"});
        LookAtAllOf("Screens/Deck");
        Run({"tap DefaultBar/Home", "wait 1"});
    }

    // The forge with three swords picked, its question and the raised sword; the nest with two Wyvels and the new one.
    void TourComposeScreens() {
        Stop({"tap ToItemCompose", "wait 1"});
        for (int cell = 0; cell < 3; ++cell) TapWidget("ItemCompose/Body/Inventory/List/View/Grid/Item", cell);
        Stop({"wait-for Anvil/Compose 0"});
        Stop({"tap Anvil/Compose", "wait 0.5", "wait-for ItemCompose/Body/Ask 0"});
        Stop({"tap Answers/Yes", "wait 1", "wait-for ItemCompose/Body/Result 0"});
        Run({"key escape", "wait 0.5"});
        LookAtAllOf("Compose/ItemCompose");
        Run({"tap DefaultBar/Home", "wait 1"});

        Stop({"tap ToCardCompose", "wait 1"});
        for (const std::string& wyvel : wyvels) TapWidget(fmt::format("CardCompose/Cards/List/View/Grid/{}", wyvel));
        Look();
        Stop({"tap CardCompose/Compose", "wait 1", "wait-for CardCompose/Result/Detail 0"});
        Run({"key escape", "wait 0.5"});
        LookAtAllOf("Compose/CardCompose");
        Run({"tap DefaultBar/Home", "wait 1"});
    }

    // The talents with the tooltip of the first one.
    void TourTalents() {
        Stop({"tap Collection/ToTalent", "wait 1"});
        Stop({"tap Talents/T1", "wait 0.5", "wait-for Talents/T1/Tip 0"});
        LookAtAllOf("Screens/Talent");
        Run({"tap DefaultBar/Home", "wait 1"});
    }

    std::vector<std::string> wyvels;
};

TEST_P(CollectionTextFit, OnEveryScreenAndViewAtBothSizes) {
    TourCharacterScreen();
    TourDeckScreen();
    TourComposeScreens();
    TourTalents();
}

// Nothing between battles opens them, so they are put up by hand.
TEST_P(CollectionTextFit, OnTheOlderPanels) {
    const Node* panels = Templates::Load("ui/outgame/collection/older_character");
    ASSERT_NE(panels, nullptr);
    fit.LookAtAllOf(*Instantiate(panels, &driver.FindNode("Outgame/Screens")));
}

INSTANTIATE_TEST_SUITE_P(Languages, CollectionTextFit, testing::ValuesIn(kLanguageNames),
                         [](const auto& language) { return std::string(language.param); });

// The check itself: a label given more text than its room is reported.
TEST(CollectionTextFitCheck, ReportsALabelThatOverflows) {
    std::ostringstream output;
    Driving::Driver driver{{.game = {.language = "english"}}, output};
    for (std::string_view line : {"wait-for TapToStart", "tap TitleEnd", "wait 2.5", "wait-for ToCharacter 5"})
        driver.RunLine(line);
    Label* label = driver.FindNode("ToCharacter").GetComponentInChildren<Label>();
    ASSERT_NE(label, nullptr);
    label->SetText(std::string(400, 'W'));
    TextFitCheck fit{driver};
    testing::TestPartResultArray failures;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        fit.Look(*label->node());
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(), testing::HasSubstr("overflows"));
}

}  // namespace
}  // namespace Ostrevan::Outgame
