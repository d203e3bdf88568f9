#pragma once

#include <string>
#include <vector>

#include "core/components.h"
#include "core/tables/db_ingame_rule.h"
#include "core/tables/db_lv_unit.h"
#include "core/tables/db_rune.h"
#include "core/tables/db_talent.h"
#include "core/tables/db_talent_type.h"
#include "core/tables/sprite_data.h"
#include "core/text/local_mngr.h"
#include "engine/ui/atlas.h"
#include "outgame/older_panels.h"
#include "outgame/shop/components.h"
#include "player/data_mngr_ui.h"
#include "support/quiet_data_ui.h"

namespace Ostrevan::Outgame::Testing {

// Writes down what the older screens ask of the outgame through the data manager.
class ScreenUi : public Component, public Ostrevan::Testing::QuietDataUi {
public:
    void UpdateUser(bool showLevelUpPopup) override { shown.push_back(fmt::format("user {}", showLevelUpPopup)); }
    void ShowError(int localId) override { shown.push_back(std::to_string(localId)); }
    void ShowError_NotEnoughGem() override { shown.push_back("gem"); }
    void ShowError_NotEnoughGold() override { shown.push_back("gold"); }
    void ShowError_NotEnoughKey() override { shown.push_back("key"); }

    std::vector<std::string> TakeShown() { return std::exchange(shown, {}); }

    std::vector<std::string> shown;
};

// The older panels' profile and tables, with the runes of three stats at two grades (Health 101 and 102, Attack 201 and
// 202, Critical 301), a talent ladder, the item limit and the unit levels.
class LegacyScreens : public OlderPanels {
protected:
    LegacyScreens() {
        RegisterCoreComponents();
        RegisterShopComponents();
        LoadTable<DbRune>(R"(id,sell_point,grade,statType,upgrade_point,unequip_cost
                             101,10,1,1,50,100
                             102,25,2,1,0,250
                             201,1500,1,2,50,100
                             202,25,2,2,0,250
                             301,10,1,5,0,20000)");
        LoadTable<DbIngameRule>("id,value\n6,200");
        LoadTable<DbLvUnit>("id,gold\n1,100\n2,200\n3,0");
        // The shipped sprites, whatever an earlier test left in the index; every atlas of the interface is empty, so
        // the sprites take the names that the tables give.
        Atlas::Rescan();
        SpriteData* sprites = Node::Create("Sprites")->AddComponent<SpriteData>();
        const auto atlas = std::make_shared<Atlas>();
        for (SpriteData::AtlasField field :
             {&SpriteData::cardAtlas, &SpriteData::talentAtlas, &SpriteData::cardTypeAtlas,
              &SpriteData::cardStatTypeAtlas, &SpriteData::cardAtkTypeAtlas, &SpriteData::boxAtlas})
            sprites->*field = atlas;
        ui = Node::Create("Ui")->AddComponent<ScreenUi>();
        data->SetDataMngrUI(Handle<IDataMngrUI>(ui));
    }

    // A rune of that table id, on no card unless given one; its instance id is returned.
    int AddRune(int runeId, int cardId = 0) {
        const int id = nextRuneId++;
        user().runes.push_back({.id = id, .rune_id = runeId, .card_id = cardId, .card_slot = cardId > 0 ? 0 : -1});
        return id;
    }

    ScreenUi* ui = nullptr;
    int nextRuneId = 1;
};

}  // namespace Ostrevan::Outgame::Testing
