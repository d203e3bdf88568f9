#pragma once

#include <fmt/format.h>

#include <string>

#include "core/tables/csv_db_util.h"
#include "core/tables/db_card.h"
#include "core/tables/db_grade.h"
#include "core/tables/db_ingame_rule.h"
#include "core/tables/db_item.h"
#include "core/tables/db_lv_unit.h"
#include "core/tables/db_tables.h"
#include "core/tables/sprite_data.h"
#include "core/text/db_local.h"
#include "engine/base/json.h"
#include "engine/base/temp_folder.h"
#include "engine/scene/templates.h"
#include "engine/services/data_folder.h"
#include "engine/services/preferences.h"
#include "player/data_mngr.h"

namespace Ostrevan::Testing {

// Adds rows to a table from plain CSV; unlike LoadTable it needs no test framework, so that benchmarks can use it.
template <class Table>
void AddRows(std::string_view csv) {
    Table::instance()->Read(CsvDbUtil::FromPlainCsv(csv), false);
}

// A data manager with a new profile over small card, grade and item tables, for the collection's lists. The leader is
// card 101 (instance 1); minions 201, 203 and 207 (instances 2 to 4) sit in the deck.
class CollectionProfile {
public:
    static constexpr int kCardLimit = 200;
    static constexpr int kItemLimit = 200;

    CollectionProfile() {
        DataFolder::Open(folder.path());
        Preferences::Open(folder.path() / "preferences.json");
        AddRows<DbCard>(R"(id,type,uIds,skills
                             101,0,1,[7]
                             201,1,2,[7]
                             203,1,2,[7]
                             207,1,2,[7]
                             209,1,2,[7]
                             211,1,2,[7]
                             1001,2,3,[7]
                             1002,2,3,[7]
                             1003,2,3,[7])");
        AddRows<DbLvUnit>("id,token,gold\n1,10,100\n2,0,0");
        AddRows<DbGrade>("id,maxLevel_item\n1,10\n2,20\n3,30");
        AddRows<DbItem>("id,type,stat,statVal\n1,1,1,1\n2,2,1,1\n3,3,1,1");
        AddRows<DbIngameRule>(fmt::format("id,value\n5,{}\n6,{}", kCardLimit, kItemLimit));
        Node* managers = Node::Create("Managers");
        // The game always has its registry of atlases; without it every sprite would search the world for it. With
        // no atlas in it the sprites stay blank.
        managers->AddComponent<SpriteData>();
        data = managers->AddComponent<DataMngr>();
        data->LoadDataFromLocal();
    }
    ~CollectionProfile() {
        DbTables::ClearAll();
        DbLocal::instance()->SetLocal(Localization::english);
    }

    User& user() const { return *data->user(); }
    int AddCard(int card_id, int grade = 1) {
        data->AddCard(Card(card_id, grade), false);
        return user().cards.back()->id;
    }
    int AddItem(int item_id, int grade = 1, int level = 1) {
        Item item(item_id, grade);
        item.level = level;
        data->AddItem(item, false);
        return user().items.back()->id;
    }
    // Marks everything seen, as after an earlier visit.
    void SeeAll() const {
        for (const auto& card : user().cards) card->SetOld();
        for (const auto& item : user().items) item->SetOld();
    }

    TempFolder folder;
    DataMngr* data = nullptr;
};

// A cell with every part that the lists write; its node names are those of the fields.
inline Json CardCell() {
    return *Json::Parse(R"({"name": "Cell", "active": false, "Widget": {"size": 100},
        "CardViewV2": {"_buttonHandler": "$Cell", "_icon": "$Cell/Icon", "_iconBg": "$Cell/IconBg",
            "_iconFrame": "$Cell/Frame", "_skill": "$Cell/Skill", "_levelLabel": "$Cell/Level",
            "_fx_equipped": "$Cell/Equipped", "_fx_new": "$Cell/New", "_fx_selected": "$Cell/Selected",
            "_fx_gray": "$Cell/Gray", "_buttonsRoot": "$Cell/Buttons", "_equip": "$Cell/Buttons/Equip",
            "_unequip": "$Cell/Buttons/Unequip"},
        "Button": {}, "ButtonHandler": {},
        "children": [{"name": "IconBg", "Sprite": {}}, {"name": "Icon", "Sprite": {}}, {"name": "Frame", "Sprite": {}},
            {"name": "Skill", "Sprite": {}}, {"name": "Level", "Label": {}}, {"name": "Equipped"}, {"name": "New"},
            {"name": "Selected"}, {"name": "Gray"},
            {"name": "Buttons", "children": [{"name": "Equip", "Button": {}, "ButtonHandler": {}},
                                             {"name": "Unequip", "Button": {}, "ButtonHandler": {}}]}]})");
}

inline Json ItemCell() {
    return *Json::Parse(R"({"name": "Cell", "active": false, "Widget": {"size": 100},
        "ItemViewV2": {"_buttonHandler": "$Cell", "_icon": "$Cell/Icon", "_iconBg": "$Cell/IconBg",
            "_levelLabel": "$Cell/Level", "_levelFormat": "lvCurMax", "_equipped_card": "$Cell/Badge",
            "_fx_new": "$Cell/New", "_fx_selected": "$Cell/Selected", "_fx_gray": "$Cell/Gray"},
        "Button": {}, "ButtonHandler": {},
        "children": [{"name": "IconBg", "Sprite": {}}, {"name": "Icon", "Sprite": {}}, {"name": "Level", "Label": {}},
            {"name": "Badge", "Sprite": {}}, {"name": "New"}, {"name": "Selected"}, {"name": "Gray"}]})");
}

// A list of `kind` ("Card" or "Item") in a clipping view of 500 by 300 units, five cells a row.
inline Node* MakeList(std::string_view kind, std::string_view fields) {
    const Json cell = kind == "Card" ? CardCell() : ItemCell();
    const std::string list = fmt::format(
        R"({{"name": "List", "{0}ListV2": {{"_{1}Grid": "$View/Grid", "_{1}Template": "$Cell", {2}}},
            "children": [{{"name": "Count", "Label": {{}}}},
                {{"name": "View", "Widget": {{"size": [500, 300]}}, "Panel": {{"clips": true, "clipSize": [500, 300]}},
                  "ScrollView": {{"movement": "vertical"}},
                  "children": [{{"name": "Grid", "at": [-250, 150], "Grid": {{"cell": 100, "maxPerLine": 5}}}}]}},
                {3}]}})",
        kind, kind == "Card" ? "card" : "item", fields, cell.Dump());
    return Instantiate(Templates::Build("list", *Json::Parse(list)));
}

}  // namespace Ostrevan::Testing
