// The older collection panels, opened from their own templates over the outgame with a profile that fills them: in
// every language and at both sizes each label fits its room and has all its glyphs.
#include <gmock/gmock.h>

#include <sstream>

#include "app/in_game.h"
#include "app/past_the_welcome.h"
#include "app/text_fit.h"
#include "core/tables/db_item.h"
#include "core/text/localization.h"
#include "drive/driver.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/scene/templates.h"
#include "outgame/collection/legacy/card_detail_mode.h"
#include "outgame/collection/legacy/card_get.h"
#include "outgame/collection/legacy/wyvel_gamble_mode.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

// Opens the older panels over a running outgame and works them by scripted taps and by direct
// calls. A fixture first plays past the welcome and fills the profile that the panels' lists draw
// on. The tests then find the cells that hold something, press them and read the outcome from the
// user's data as well as from the panel. Empty cells have no positive id, and the helpers pass
// over them.
constexpr std::string_view kFolder = "ui/outgame/collection/legacy/";

// The outgame in one language, past the welcome, with free Wyvels and items to fill the panels.
class OlderPanelsInGame : public PastTheWelcomeTest {
protected:
    void Start(std::string_view language) {
        PlayPastTheWelcomeIn(language);
        ASSERT_TRUE(DataMngr::instance() && DataMngr::instance()->user());
        DataMngr& data = *DataMngr::instance();
        // The repeated 1001 gives the gamble test its two copies with the same card_id but
        // separate ids.
        for (const int wyvel : {1001, 1001, 1002, 1003}) data.AddCard(Card(wyvel, 2), false);
        for (const int item : {1, 1, 1, 4, 7}) data.AddItem(Item(item, 3), false);
        data.user()->scrolls.emplace_back(1, 3);
        data.user()->traps.push_back({2, 1});
    }

    // T must be a component of the template's root node, since the lookup is made there;
    // "card_get" becomes "ui/outgame/collection/legacy/card_get".
    template <class T>
    T* Open(std::string_view name) {
        return OpenScreen(*driver, fmt::format("{}{}", kFolder, name)).GetComponent<T>();
    }
    void Look(const Component* panel) { fit->Look(*panel->node()); }
    static bool Playing(const Component* panel, std::string_view sound) {
        return panel->node()->FindDeep(sound)->GetComponent<AudioSource>()->isPlaying();
    }
    // Gives nullptr when no cell holds a card, so a caller checks before it clicks.
    CardButton* FirstCell(const Component* panel) const {
        for (CardButton* cell : panel->node()->FindDeep("Grid")->GetComponentsInChildren<CardButton>()) {
            if (cell->id() > 0) return cell;
        }
        return nullptr;
    }

    // Calls the button's handler directly, without a touch on the screen, so the cell need not be
    // in view; the component must sit on the same node as its Button.
    static void Click(Component* component) { component->node()->GetComponent<Button>()->OnClick(); }
    // The cells of a panel's list that show a card or an item.
    template <class Cell>
    static std::vector<Cell*> Filled(const Component* panel, std::string_view list) {
        std::vector<Cell*> filled;
        for (Cell* cell : panel->node()->FindDeep(list)->template GetComponentsInChildren<Cell>()) {
            if (cell->id() > 0) filled.push_back(cell);
        }
        return filled;
    }
};

class OlderPanelLooks : public OlderPanelsInGame, public testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override { Start(GetParam()); }
};

class OlderPanels : public OlderPanelsInGame {
protected:
    void SetUp() override { Start("english"); }
    static User& user() { return *CurrentUser(); }
};

TEST_F(OlderPanels, TheGambleTemplateMixesTheTwoChosenCopies) {
    auto* gamble = Open<WyvelGambleMode>("wyvel_gamble");
    std::vector<int> chosen;
    for (CardButton* cell : Filled<CardButton>(gamble, "Wyvels")) {
        // card_id names the kind and id the copy, so two cells with card_id 1001 give two
        // different ids. The size check leaves any further copy alone.
        if (cell->card_id() == 1001 && chosen.size() < 2) {
            chosen.push_back(cell->id());
            Click(cell);
        }
    }
    ASSERT_EQ(chosen.size(), 2u);
    driver->RunLine("tap WyvelGamble/Window/Body/Gamble");
    // The mix uses up both copies: neither id finds a card any more, and the newcomer is last in
    // the list.
    EXPECT_FALSE(DataMngr::instance()->GetUserCard(chosen[0]) || DataMngr::instance()->GetUserCard(chosen[1]));
    EXPECT_TRUE(user().cards.back()->isWyvel());
    EXPECT_FALSE(gamble->node()->FindDeep("Gamble")->GetComponent<Button>()->IsEnabled());
}

TEST_F(OlderPanels, TheCardDetailTemplateFiltersAndPutsOnAndTakesOffAnItem) {
    auto* detail = Open<CardDetailMode>("card_detail");
    const std::shared_ptr<Card> wyvel = user().cards.back();
    detail->Set(wyvel);
    driver->RunFrames(2);
    driver->RunLine("tap Filters/Weapons");
    EXPECT_EQ(detail->filter(), CardDetailMode::Filter::Weapon);
    // The button of the filter in force is hidden, while another, such as Armours, stays to switch
    // to.
    EXPECT_FALSE(detail->node()->FindDeep("Weapons")->IsActive());
    EXPECT_TRUE(detail->node()->FindDeep("Armours")->IsActive());
    std::vector<ItemButton*> weapons = Filled<ItemButton>(detail, "Items");
    ASSERT_FALSE(weapons.empty());
    for (ItemButton* cell : weapons) EXPECT_EQ(cell->GetData()->type(), ItemType::Weapon);

    // The copy's own id is kept, because the cells may show something else once the sword is worn.
    const int sword = weapons.front()->id();
    Click(weapons.front());
    driver->RunFrames(2);
    driver->RunLine("tap ItemDetail/Buttons/Equip");
    // On an item, card_id holds the id of the copy that wears it, not that card's kind, and 0 when
    // nobody does.
    EXPECT_EQ(DataMngr::instance()->GetUserItem(sword)->card_id, wyvel->id);
    EXPECT_TRUE(Playing(detail, "EquipSound"));
    const std::vector<ItemButton*> worn = Filled<ItemButton>(detail, "Worn");
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn.front()->node()->Name(), "Weapon");

    // A click on the worn item opens the same ItemDetail, this time with an Unequip button to tap.
    Click(worn.front());
    driver->RunFrames(2);
    driver->RunLine("tap ItemDetail/Buttons/Unequip");
    EXPECT_EQ(DataMngr::instance()->GetUserItem(sword)->card_id, 0);
    EXPECT_TRUE(Playing(detail, "UnequipSound"));
    EXPECT_TRUE(Filled<ItemButton>(detail, "Worn").empty());
}

TEST_P(OlderPanelLooks, EveryPanelFitsItsTexts) {
    auto* gamble = Open<WyvelGambleMode>("wyvel_gamble");
    ASSERT_NE(FirstCell(gamble), nullptr);
    FirstCell(gamble)->node()->GetComponent<Button>()->OnClick();
    Look(gamble);
    gamble->node()->SetActive(false);

    auto* detail = Open<CardDetailMode>("card_detail");
    detail->Set(CurrentUser()->cards.back());
    for (ItemButton* cell : detail->node()->FindDeep("Grid")->GetComponentsInChildren<ItemButton>()) {
        if (cell->id() > 0) {
            // One filled cell is enough to bring up an item's details.
            detail->OnClickItem(cell);
            break;
        }
    }
    Look(detail);
    // The compose part is switched on by hand, and two frames pass before the look so that its
    // layout can settle.
    detail->node()->FindDeep("ItemCompose")->SetActive(true);
    driver->RunFrames(2);
    Look(detail);
    detail->node()->SetActive(false);

    auto* got = Open<CardGet>("card_get");
    got->SetTrap(2);
    Look(got);
    // The same panel shows a trap first and then a card, so both kinds of text are measured.
    got->SetCard(1001);
    Look(got);
    got->node()->SetActive(false);

    auto* gotShort = Open<CardGetShort>("card_get_short");
    gotShort->SetCard(1003);
    Look(gotShort);
}

// The language becomes the end of the test's name, where GoogleTest takes letters, digits and
// underscores and wants no two alike.
INSTANTIATE_TEST_SUITE_P(Languages, OlderPanelLooks, testing::ValuesIn(kLanguageNames),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Ostrevan::Outgame
