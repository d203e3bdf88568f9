#pragma once

#include <string_view>
#include <vector>

#include "core/tables/db_card.h"
#include "core/tables/db_grade.h"
#include "core/tables/db_item.h"
#include "core/tables/db_item_secondary.h"
#include "core/tables/db_lv_item.h"
#include "core/tables/db_scroll.h"
#include "engine/base/json.h"
#include "engine/base/temp_folder.h"
#include "engine/scene/templates.h"
#include "engine/services/data_folder.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/components.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/collection/components.h"
#include "outgame/shell/widgets/components.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "player/data_mngr.h"
#include "support/made_tree.h"
#include "support/quiet_hub.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Outgame::Testing {

// Writes down the locks that the older panels take while a request is out, and counts the new cards for their badge.
class LockingHub : public Object, public Ostrevan::Testing::QuietHub {
public:
    void LockModeChange(const void*) override { ++locked; }
    void UnlockModeChange(const void*) override { --locked; }
    int GetNewCount(NewCountType type, int) override { return type == NewCountType::Card ? newCards : 0; }

    int locked = 0;
    int newCards = 0;
};

// An older item cell whose button draws its plate, with every mark.
inline constexpr std::string_view kItemCell = R"({"name": "ItemCell", "Widget": {"size": [140, 140]},
    "Button": {"_target": "$Plate"},
    "ItemButton": {"button": "$", "_grade": "$Plate", "_level": "$Level", "_secondaries": ["$Second"],
                   "_equipped_card": "$Badge", "_fx_new": "$New", "_fx_selected": "$Selected", "_fx_blocked": "$Blocked"},
    "children": [{"name": "Plate", "Sprite": {}}, {"name": "Level", "Label": {}}, {"name": "Second", "Sprite": {}},
                 {"name": "Badge", "Sprite": {}}, {"name": "New"}, {"name": "Selected"}, {"name": "Blocked", "HitBox": {}}]})";

// An older card cell likewise, with a row of two skill icons.
inline constexpr std::string_view kCardCell = R"({"name": "CardCell", "Widget": {"size": [160, 200]},
    "Button": {"_target": "$Icon"},
    "CardButton": {"button": "$", "_icon": "$Icon", "_type": "$Type", "_grade": "$Grade", "_attackType": "$Attack",
                   "_skills": "$Skills", "_cost": "$Cost", "_costBg": "$CostBg", "_fx_new": "$New",
                   "_fx_selected": "$Selected", "_fx_blocked": "$Blocked", "_fx_equipped": "$InDeck"},
    "children": [{"name": "Icon", "Sprite": {}}, {"name": "Type", "Sprite": {}}, {"name": "Grade", "Sprite": {}},
                 {"name": "Attack", "Sprite": {}}, {"name": "CostBg", "Sprite": {}}, {"name": "Cost", "Label": {}},
                 {"name": "Skills", "CardSkillSet": {},
                  "children": [{"name": "Skill", "CardSkill": {"icon": "$SkillIcon"}, "children": [{"name": "SkillIcon", "Sprite": {}}]},
                               {"name": "Skill", "CardSkill": {"icon": "$SkillIcon"}, "children": [{"name": "SkillIcon", "Sprite": {}}]}]},
                 {"name": "New"}, {"name": "Selected"}, {"name": "Blocked", "HitBox": {}}, {"name": "InDeck"}]})";

// The older panels over a fresh profile of a data manager, with small tables: Wyvel cards 1001 and 1002, the
// minion 201, the boss 2001; a weapon (item 1), a second weapon (item 4), an armour (item 2) and an accessory (item 3)
// that no scroll levels up; grades 1 to 3.
class OlderPanels : public Ostrevan::Testing::WorldTest, protected Ostrevan::Testing::MadeTree {
protected:
    OlderPanels() {
        RegisterUiComponents();
        RegisterWidgetComponents();
        RegisterCollectionComponents();
        EXPECT_EQ(DataFolder::Open(_folder.path()), std::nullopt);
        Preferences::Open(_folder.path() / "preferences.json");
        LoadTable<DbCard>(R"(id,type,sp,atkType,icon,iconOff,name
                             101,0,0,1,portrait_leader,portrait_leader_off,1
                             201,1,15,1,portrait_swordsman,portrait_swordsman_off,2
                             1001,2,0,2,portrait_ember_wyvel,portrait_ember_wyvel_off,3
                             1002,2,0,2,portrait_ember_wyvel,portrait_ember_wyvel_off,3
                             2001,3,0,2,portrait_leader,portrait_leader_off,4)");
        LoadTable<DbGrade>(R"(id,maxLevel_item,composeCost,gradeUpChance,icon_item,icon_card
                              1,10,100,0,grade_t1,grade_t1
                              2,20,200,0,grade_t2,grade_t2
                              3,30,0,0,grade_t3,grade_t3)");
        LoadTable<DbItem>(
            "id,type,stat,statVal,icon,name\n1,1,2,5,gear_sword_t1,5\n2,2,1,9,gear_armor_t1,6\n3,3,1,1,"
            "gear_ring_t1,6\n4,1,2,6,gear_sword_t1,7");
        LoadTable<DbItemSecondary>("id,stat,value,icon\n1,1,0.04,ico_hp");
        LoadTable<DbLvItem>("id,grade,scroll,cost\n0,1,0,0\n1,1,2,50\n2,1,3,70\n3,0,0,0");
        LoadTable<DbScroll>("id,price,icon,name\n1,10,scroll_weapon,8\n2,10,scroll_armor,9");
        LoadTexts(
            "id,english\n1,Leader\n2,Swordsman\n3,Ember Wyvel\n4,Boss\n5,Sword\n6,Armour\n7,Spear\n8,Weapon "
            "scroll\n9,Armour scroll\n1526,acquired!");

        Node* managers = Node::Create("Managers");
        data = managers->AddComponent<DataMngr>();
        data->LoadDataFromLocal();
        IOutgameHub::instance = Handle<IOutgameHub>(&hub, &hub);
        BuildCells();
    }
    void TearDown() override { EXPECT_THAT(log.problems, testing::IsEmpty()); }
    ~OlderPanels() override {
        IOutgameHub::instance = nullptr;
        ClearTables();
    }

    User& user() { return *data->user(); }
    std::shared_ptr<Card> AddCard(int cardId, int grade) {
        data->AddCard(Card(cardId, grade), false);
        return user().cards.back();
    }
    std::shared_ptr<Item> AddItem(int itemId, int grade) {
        data->AddItem(Item(itemId, grade), false);
        return user().items.back();
    }

    // The components of that kind under the node of that name, in order.
    template <class T>
    std::vector<T*> Parts(std::string_view name) const {
        return root->FindDeep(name)->GetComponentsInChildren<T>(true);
    }
    static void Click(Component* component) { component->node()->GetComponent<Button>()->OnClick(); }
    // A cell of the panel itself, such as a selection slot, under a name of its own.
    static std::string Named(std::string_view cell, std::string_view name) {
        Json description = Json::Parse(cell).value();
        description.Set("name", std::string(name));
        return description.Dump();
    }
    // Cells are made from templates of their own, as the panels' scenes give them.
    static void BuildCells() {
        Templates::Build("older/item_cell", Json::Parse(kItemCell).value());
        Templates::Build("older/card_cell", Json::Parse(kCardCell).value());
    }

    LockingHub hub;
    DataMngr* data = nullptr;

private:
    TempFolder _folder;
};

}  // namespace Ostrevan::Outgame::Testing
