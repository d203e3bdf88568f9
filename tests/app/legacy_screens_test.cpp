// The older talent, rune and shop screens, opened from their own templates over the outgame with a profile that fills
// them: they answer real taps, and in every language and at both sizes each label fits its room and has its glyphs.
// With OSTREVAN_SHOTS naming a folder, each screen is also saved there as a picture.
#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

#include "app/in_game.h"
#include "app/past_the_welcome.h"
#include "app/text_fit.h"
#include "core/tables/db_talent_type.h"
#include "core/text/localization.h"
#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "outgame/collection/legacy/card_button.h"
#include "outgame/collection/legacy/card_level_up.h"
#include "outgame/collection/legacy/level_up_button.h"
#include "outgame/collection/legacy/rune_mode.h"
#include "outgame/collection/legacy/sell_card.h"
#include "outgame/collection/legacy/talent_mode.h"
#include "outgame/shop/legacy/shop_tab.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

// The outgame past the welcome, with a player of level 8 who holds runes of every stat and grade, one on a card.
class LegacyScreensInGame : public PastTheWelcomeTest {
protected:
    // Has to run from SetUp: the ASSERT returns from this function alone, but googletest skips a
    // test's body once its SetUp has failed fatally, so no test goes on without a user.
    void Start(std::string_view language) {
        PlayPastTheWelcomeIn(language);
        ASSERT_TRUE(CurrentUser());
        User& user = *CurrentUser();
        // Talent 3 under level 8 leaves room for a raise, and the gold is there to pay for it; the
        // talent test counts on all three values.
        user.level = 8;
        user.talent = 3;
        user.gold = 5000;
        DataMngr::instance()->AddCard(Card(1001, 2), false);
        int id = 1;
        // Rune 101 comes twice on purpose, as two runes with ids of their own. The tests find a
        // rune's node by its rune_id, so they tap runes held once, such as 201 and 304.
        for (int rune : {101, 101, 102, 201, 202, 301, 302, 303, 304})
            user.runes.push_back({.id = id++, .rune_id = rune, .card_id = 0});
        // The loop leaves id one past the last it gave: nine runes take 1 to 9, so the worn rune
        // gets 10.
        worn = id;
        // Kept last in the list, since the unequip check reads it back as runes.back(). A card
        // must exist by now for front() to be valid.
        user.runes.push_back({.id = worn, .rune_id = 203, .card_id = user.cards.front()->id, .card_slot = 1});
    }

    // T may sit anywhere in the opened template, so the node of the component returned need not be
    // the screen's root.
    template <class T>
    T* Open(std::string_view path, Node* parent = nullptr) {
        return OpenScreen(*driver, path, parent).GetComponentInChildren<T>(true);
    }
    // The frames run whether or not a picture is saved, so a Shot is also a wait that later checks
    // rely on. Small counts, such as 4 or 12, catch an effect midway.
    void Shot(std::string_view name, int frames = 30) {
        driver->RunFrames(frames);
        if (const char* folder = std::getenv("OSTREVAN_SHOTS"))
            driver->RunLine(fmt::format("shot \"{}/{}.png\"", folder, name));
    }
    std::string Text(std::string_view tail) const { return driver->FindNode(tail).GetComponent<Label>()->text(); }
    // Several nodes can end in the same path: one of them active is enough, and no match at all
    // counts as not shown.
    bool Shown(std::string_view tail) const {
        return std::ranges::any_of(driver->FindNodes(tail, true),
                                   [](const Node* node) { return node->IsActiveInTree(); });
    }

    // The id of the one rune that is on a card; 0 until Start has filled the profile.
    int worn = 0;
};

// Anchors from 0 to 1 on both axes stretch the stage and its dim over the whole parent.
constexpr std::string_view kStage = R"({"name": "Stage", "Widget": {}, "Anchor": {"min": [0, 0], "max": [1, 1]},
    "Panel": {"depth": 130}, "children": [{"name": "Dim", "Anchor": {"min": [0, 0], "max": [1, 1]},
    "Sprite": {"name": "white", "color": [0.04, 0.04, 0.11, 0.92]}, "HitBox": {}}]})";

// English is fixed here because the tests compare whole sentences and labels, such as "MAX".
class LegacyScreens : public LegacyScreensInGame {
protected:
    void SetUp() override { Start("english"); }
};

TEST_F(LegacyScreens, TheTalentScreenRaisesATalentByATapUpToThePlayersLevel) {
    auto* screen = Open<Legacy::TalentMode>("ui/outgame/collection/legacy/talent");
    EXPECT_EQ(driver->FindNode("OlderTalent/Body/Talents").ChildCount(),
              std::ssize(DbTalentType::instance()->GetKeys()));
    // No notice means either a hidden node or a label switched off, so both are asked; the label
    // is looked up only when the node is shown.
    EXPECT_FALSE(Shown("Learn/NeedLevel") && driver->FindNode("Learn/NeedLevel").GetComponent<Label>()->IsEnabled());
    Shot("older_talent");
    const int gold = CurrentUser()->gold;
    // Read before the tap, which moves the talent from 3 to 4, so that the gold is compared with
    // the price of the step being bought.
    const int cost = CurrentUser()->talentUpCost();
    driver->RunLine("tap Learn/Up");
    EXPECT_EQ(CurrentUser()->talent, 4);
    EXPECT_EQ(CurrentUser()->gold, gold - cost);

    // Talent 8 equals the player's level 8, so the next step needs level 9. The profile is written
    // directly, so the screen has to be told to draw itself again.
    CurrentUser()->talent = 8;
    screen->UpdateTalents();
    EXPECT_EQ(Text("Learn/NeedLevel"), "Reach level 9 to learn the next step");
    EXPECT_FALSE(driver->FindNode("Learn/Up").GetComponent<Button>()->IsEnabled());
    Shot("older_talent_at_level");
}

TEST_F(LegacyScreens, TheRuneScreenChoosesARuneAndOpensItsUpgradeAndTheSlotsUnequip) {
    auto* screen = Open<Legacy::RuneMode>("ui/outgame/collection/legacy/runes");
    // Start gives ten runes, but the one on a card is not in the bag's list, which leaves nine.
    ASSERT_EQ(screen->runeDatas().size(), 9u);
    EXPECT_THAT(Text("Bag/Count/Label"), testing::EndsWith(" / 200"));
    const Button* topGrade = driver->FindNode("304/Face/Upgrade").GetComponent<Button>();
    EXPECT_FALSE(topGrade->IsEnabled()) << "the top grade has no upgrade";
    EXPECT_EQ(topGrade->state(), Button::State::Disabled);
    Shot("older_runes");

    driver->RunLine("tap 201");
    ASSERT_NE(screen->selectedRune(), nullptr);
    EXPECT_EQ(screen->selectedRune()->node()->Name(), "201");
    EXPECT_TRUE(Shown("RuneSell/Sell"));
    EXPECT_EQ(Text("Sell/Price/Label"), "10");
    EXPECT_TRUE(Shown("RuneSell/Currency/RunePoints"));
    Shot("older_runes_chosen");
    driver->RunLine("tap RuneSell/Sell");
    // Ten is the nine in the bag and the worn one: the profile is as Start left it.
    EXPECT_EQ(CurrentUser()->runes.size(), 10u) << "no rune is sold in this build";
    driver->RunLine("tap Slots/Slot1");
    EXPECT_FALSE(Shown("RuneEquip/Warning")) << "an empty slot asks nothing";

    driver->RunLine("tap 201/Face/Upgrade");
    driver->RunFrames(30);
    ASSERT_TRUE(Shown("RuneUpgrade/Window"));
    // With 0 of the 50 points the upgrade button stays off, so the test leaves the window by
    // Cancel.
    EXPECT_EQ(Text("Points/Gauge/Label"), "0/50");
    EXPECT_FALSE(driver->FindNode("RuneUpgrade/Window/Body/Buttons/Upgrade").GetComponent<Button>()->IsEnabled());
    driver->RunLine("tap Points/Info");
    EXPECT_TRUE(Shown("PointsTip"));
    Shot("older_rune_upgrade");
    driver->RunLine("tap RuneUpgrade/Window/Body/Buttons/Cancel");
    driver->RunFrames(30);
    EXPECT_FALSE(Shown("RuneUpgrade/Window"));

    // The card's slots are always empty in this build; one is given its rune here to reach the slot's buttons.
    driver->RunLine("key escape");
    EXPECT_EQ(screen->selectedRune(), nullptr) << "the back key lets the chosen rune go";
    EXPECT_FALSE(Shown("RuneSell/Sell"));
    screen->SetCard(CurrentUser()->cards.front());
    // The slots count from 0 here and from 1 in the node names: index 1, the same as the worn
    // rune's card_slot, is tapped as Slots/Slot2.
    screen->GetCardRunes()[1]->Set(worn);
    driver->RunLine("tap Slots/Slot2");
    EXPECT_EQ(screen->selectedRuneOfCard(), screen->GetCardRunes()[1].get());
    EXPECT_TRUE(Shown("Card/Cursor"));
    driver->RunLine("tap Card/Buttons/TakeOff");
    driver->RunFrames(30);
    ASSERT_TRUE(Shown("RuneUnequip/Window"));
    EXPECT_TRUE(driver->FindNode("RuneUnequip/Window/Body/Buttons/TakeOff").GetComponent<Button>()->IsEnabled());
    Shot("older_rune_unequip");
    driver->RunLine("tap RuneUnequip/Window/Body/Buttons/TakeOff");
    driver->RunFrames(30);
    EXPECT_FALSE(Shown("RuneUnequip/Window"));
    EXPECT_EQ(CurrentUser()->runes.back().card_id, CurrentUser()->cards.front()->id) << "nothing is taken off";

    // The back key first lets the chosen slot go, then leaves the screen.
    driver->RunLine("key escape");
    EXPECT_EQ(screen->selectedRuneOfCard(), nullptr);
    EXPECT_TRUE(screen->node()->IsActiveInTree());
    driver->RunLine("key escape");
    EXPECT_FALSE(screen->node()->IsActiveInTree());
}

TEST_F(LegacyScreens, TheRuneScreensWarningAndFlightAndTheSmallerPiecesShow) {
    auto* runes = Open<Legacy::RuneMode>("ui/outgame/collection/legacy/runes");
    // Both callbacks are null, so the window has to close on Keep with nothing to call.
    runes->node()->FindDeep("Warning")->GetComponent<DialogYesNo>()->Show(nullptr, nullptr);
    Shot("older_rune_replace");
    driver->RunLine("tap Warning/Window/Body/Buttons/Keep");
    driver->RunFrames(30);
    EXPECT_FALSE(Shown("RuneEquip/Warning/Window"));

    // No answer comes in this build; the screen's effect is played as an answer would play it.
    Legacy::RuneOfCard* slot = runes->GetCardRunes()[2];
    runes->node()->FindDeep("RuneEquip")->GetComponent<Legacy::RuneEquip>()->EquipRuneResponse(true, slot, worn, true);
    // The effect is looked at after 4 frames, pictured after 8 and must be over after 68.
    driver->RunFrames(4);
    EXPECT_TRUE(Shown("RuneEquip/Break") && Shown("RuneEquip/Flying"));
    Shot("older_rune_equip", 4);
    driver->RunFrames(60);
    EXPECT_FALSE(Shown("RuneEquip/Break") || Shown("RuneEquip/Flying")) << "the break and the flight end";
    // Switched off so that it does not stand behind the next screen.
    runes->node()->SetActive(false);

    auto* levelUp = Open<Legacy::CardLevelUp>("ui/outgame/collection/legacy/card_level_up");
    levelUp->Set(CurrentUser()->cards.back()->id);
    Shot("older_card_level_up");
    driver->RunLine("tap CardLevelUp/Background");
    driver->RunFrames(30);
    EXPECT_FALSE(levelUp->node()->IsActive());

    // The smaller pieces belong to screens of their own: here they stand on a dimmed stage.
    Node* stage =
        Instantiate(Templates::Build("stage", Json::Parse(kStage).value()), driver->FindNode("Screens").Parent());
    auto* cell = Open<CardButton>("ui/outgame/collection/legacy/card_cell", stage);
    cell->SetCardDotCardId(1001, false);
    EXPECT_EQ(cell->cardStackText->text(), "MAX");
    auto* button = Open<Legacy::LevelUpButton>("ui/outgame/collection/legacy/level_up_button", stage);
    button->Set(CurrentUser()->cards.back());
    EXPECT_TRUE(driver->FindNode("LevelUpButton/Cost").IsActiveInTree());
    // Moved aside so that the cell and the button stand next to each other in one picture.
    button->node()->SetLocalPosition({400, 0, 0});
    Shot("older_card_cell_and_level_up_button");
    cell->node()->SetActive(false);
    button->node()->SetActive(false);

    // A fresh cell, because the effect switches off the one it is given.
    auto* sold = Open<CardButton>("ui/outgame/collection/legacy/card_cell", stage);
    sold->Set(CurrentUser()->cards.back());
    auto* effect = Open<Legacy::SellCard>("ui/outgame/collection/legacy/sell_card", stage);
    int closed = 0;
    // Both callbacks raise the same counter, so 2 is the sum once both have run.
    effect->Play(
        sold, 0, 0, [&] { ++closed; }, [&] { ++closed; });
    // Twelve frames in, the card's cell is already off while the effect still has its end to come,
    // within the 90 frames that follow.
    Shot("older_sell_card", 12);
    EXPECT_FALSE(sold->node()->IsActive());
    driver->RunFrames(90);
    EXPECT_EQ(closed, 2) << "the effect ends itself and tells both once";
    EXPECT_FALSE(effect->node()->IsActive());

    auto* tab = Open<Legacy::ShopTab>("ui/outgame/shop/legacy/shop_tab", stage);
    Shot("older_shop_tab_closed");
    // On the closed tab All is what the player taps to open the list. Choosing Gold, index 2,
    // closes it again, and All goes out of sight.
    driver->RunLine("tap ShopTab/All");
    EXPECT_TRUE(tab->IsTabSelecting());
    Shot("older_shop_tab_open");
    driver->RunLine("tap ShopTab/Gold");
    EXPECT_EQ(tab->curTabIndex(), 2);
    EXPECT_FALSE(Shown("ShopTab/All"));
}

// SetUp runs for each language, so each starts with a new game and the same profile; the screens
// within one language share that game.
class LegacyScreenLooks : public LegacyScreensInGame, public testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override { Start(GetParam()); }
};

TEST_P(LegacyScreenLooks, EveryScreenFitsItsTexts) {
    for (std::string_view path :
         {"ui/outgame/collection/legacy/talent", "ui/outgame/collection/legacy/runes",
          "ui/outgame/collection/legacy/card_level_up", "ui/outgame/collection/legacy/level_up_button",
          "ui/outgame/collection/legacy/card_cell", "ui/outgame/shop/legacy/shop_tab"}) {
        // Names the template in a failure's message, as the loop checks them all with the same
        // lines.
        SCOPED_TRACE(path);
        // Component matches whatever is found first, perhaps deep in the screen. The loop climbs
        // to the ancestor that stands beside Screens, or to the top of the tree if there is none,
        // so that the whole screen is measured and then switched off.
        Node* panel = Open<Component>(path)->node();
        while (panel->Parent() && panel->Parent() != driver->FindNode("Screens").Parent()) panel = panel->Parent();
        fit->LookAtAllOf(*panel);
        panel->SetActive(false);
    }
}

// The language becomes part of the test's name, so each entry of kLanguageNames has to be unique
// and made of letters, digits or underscores, as googletest demands.
INSTANTIATE_TEST_SUITE_P(Languages, LegacyScreenLooks, testing::ValuesIn(kLanguageNames),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Ostrevan::Outgame
