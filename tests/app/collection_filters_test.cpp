// The card and item lists' filter tabs in the whole game: a tap filters the list, and the list opens again on the
// first tab.
#include <gmock/gmock.h>

#include <sstream>

#include "core/tables/db_card.h"
#include "core/tables/db_item.h"
#include "drive/driver.h"
#include "engine/base/temp_folder.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "outgame/collection/lists/card_list_v2.h"
#include "outgame/collection/lists/item_list_v2.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "player/data_mngr.h"
#include "player/item.h"
#include "support/tables.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Runs the whole game on temporary folders, taps the filter tabs of the card and item lists, and
// compares the types left in view with the tab's. The constructor prepares the player while the
// title is still up, and the test adds a card and items to the player's data before it opens the
// lists by taps. The helpers find the list in view and gather its types into sets, so neither
// order nor repeats of cells matter.
class CollectionFilters : public testing::Test {
protected:
    CollectionFilters() {
        driver.emplace(Driving::DriveOptions{.game = {.dataFolder = folder.path()}}, output);
        Settings::Set("cloudFolder", cloud.path().string());
        Run({"wait-for TapToStart"});
        Preferences::SetInt(OutgameCtrlV2::PREREGISTER_KEY, 1);
        CurrentUser()->tutorial = 99;
        CurrentUser()->attendance.Attend();
        Run({"tap TitleEnd", "wait 2.5"});
    }
    ~CollectionFilters() override {
        // Resets the driver by hand because members are destroyed only after this body: otherwise
        // the tables would be cleared while the game still exists.
        driver.reset();
        ClearTables();
    }
    void Run(std::initializer_list<const char*> lines) {
        for (const char* line : lines) driver->RunLine(line);
    }

    template <class List>
    static List& Shown() {
        // The world may hold several lists of one type; the first whose node is active in the tree
        // counts as shown.
        for (List* list : World::Current().FindComponents<List>()) {
            if (list->node()->IsActiveInTree()) return *list;
        }
        throw std::runtime_error("no list is shown");
    }
    // The card types of the cells that the shown card list holds.
    static std::set<CardType> CardTypes() {
        std::set<CardType> types;
        const CardListV2& list = Shown<CardListV2>();
        // A null cell ends the walk; inactive cells are passed over without ending it.
        for (int index = 0; const CardViewV2* cell = list.GetCardView(index); ++index) {
            if (cell->node()->IsActive())
                types.insert(static_cast<CardType>(DbCard::instance()->GetInt(cell->card_id(), DbCard_Int::type)));
        }
        return types;
    }
    static std::set<int> ItemTypes() {
        std::set<int> types;
        const ItemListV2& list = Shown<ItemListV2>();
        for (int index = 0; const ItemViewV2* cell = list.GetItemView(index); ++index) {
            if (!cell->node()->IsActive()) continue;
            if (const std::shared_ptr<Item> item = cell->GetData()) types.insert(item->typeInt());
        }
        return types;
    }

    TempFolder folder, cloud;
    std::ostringstream output;
    std::optional<Driving::Driver> driver;
};

TEST_F(CollectionFilters, ATabTapFiltersTheListAndTheListOpensOnTheFirstTab) {
    DataMngr& data = *DataMngr::instance();
    data.AddCard(Card(DbCard::instance()->GetMinionCardIds().back(), 1), false);
    // One item of each type, so a filter that lets too much through shows up as an extra type.
    for (const int type : {1, 2, 3}) data.AddItem(Item(DbItem::instance()->GetRandomId(type)), false);

    Run({"tap ToCharacter", "wait 1"});
    EXPECT_THAT(CardTypes(), UnorderedElementsAre(CardType::Normal, CardType::Wyvel));
    Run({"tap Cards/Filters/Wyvels", "wait 0.5"});
    EXPECT_THAT(CardTypes(), ElementsAre(CardType::Wyvel));
    Run({"tap Cards/Filters/Minions", "wait 0.5"});
    EXPECT_THAT(CardTypes(), ElementsAre(CardType::Normal));

    Run({"tap Deck/Row/Minion1", "wait 0.5", "tap Buttons/Info", "wait 1"});
    EXPECT_THAT(ItemTypes(), ElementsAre(1, 2, 3));
    Run({"tap Inventory/Filters/Armour", "wait 0.5"});
    EXPECT_THAT(ItemTypes(), ElementsAre(2));

    // Leaves with the Minions tab chosen: if the list kept that tab, only Normal would be found on
    // the return.
    Run({"tap DefaultBar/Home", "wait 0.5", "tap ToCharacter", "wait 1"});
    EXPECT_THAT(CardTypes(), UnorderedElementsAre(CardType::Normal, CardType::Wyvel));
}

}  // namespace
}  // namespace Ostrevan::Outgame
