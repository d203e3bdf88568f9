/*
 * Runs the theme manager in a small world: two theme templates with one start wall each, a map
 * setting that takes the theme as its block maker, and a data UI that counts requesting marks. The
 * fixture names the templates, creates them and loads the store before it adds the manager, so the
 * cases start with everything they look up in place. The cases that change a theme run frames
 * before they read the result.
 */
#include "battle/setup/loader/prefab_store.h"
#include "battle/setup/loader/res_loader.h"
#include "battle/setup/records/components.h"
#include "battle/setup/records/field_mob.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/theme_setting.h"
#include "battle/setup/records/unit_view_data.h"
#include "core/tables/db_theme.h"
#include "core/tables/db_trap.h"
#include "engine/scene/templates.h"
#include "mapeditor/board/use_map_board.h"
#include "mapeditor/handler/use_map_theme_mngr.h"
#include "player/data_mngr.h"
#include "support/quiet_data_ui.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

using Setting::FieldMob;
using Setting::MapSetting;
using Setting::ThemeSetting;
using Setting::UnitViewData;

// Counts the requesting marks that are up.
class MarkUi : public Component, public Testing::QuietDataUi {
public:
    Key* ShowRequesting(bool) override {
        ++shown;
        // The counter's address serves as the key. HideRequesting only compares it and never reads
        // through it, so no real mark has to exist.
        return reinterpret_cast<Key*>(&shown);
    }
    // Counts only a key that ShowRequesting handed out; a null or foreign key leaves the count as
    // it was.
    void HideRequesting(Key* key) override { hidden += key == reinterpret_cast<Key*>(&shown); }
    using QuietDataUi::ShowRequesting;

    int shown = 0;
    int hidden = 0;
};

class UseMapThemeMngrTest : public Testing::WorldTest {
protected:
    UseMapThemeMngrTest() {
        Setting::RegisterRecordComponents();
        // Theme 2 uses a trap piece that the store cannot load.
        LoadTable<DbTheme>("id,theme_type\n1,1\n2,2");
        LoadTable<DbTrap>("id,type,type1_uIds,type2_uIds\n2,5,411,421");
        auto* store = Node::Create("Store")->AddComponent<PrefabStore>();
        store->_unitFileNames = {{411, "trap_a"}, {421, "trap_b"}};
        store->_themeSettingFileNames = {"meadow", "frost"};
        Templates::Create("trap_a", store->_unitPrefabPath + "trap_a")->AddComponent<UnitViewData>();
        // walls[i] is the start wall of theme i + 1. Both templates are made before the load
        // below, which has to find them under the names listed in the store.
        walls[0] = MakeTheme(*store, "meadow", 1);
        walls[1] = MakeTheme(*store, "frost", 2);
        RunToEnd(ResLoader::instance()->LoadingPrefabStore(store, nullptr, nullptr));

        Node* data = Node::Create("Data");
        data->AddComponent<DataMngr>()->SetDataMngrUI(ui = data->AddComponent<MarkUi>());
        map = Node::Create("Map")->AddComponent<MapSetting>();
        themes = Node::Create("Builder")->AddComponent<UseMapThemeMngr>();
    }
    ~UseMapThemeMngrTest() override { ClearTables(); }

    // The wall's node is returned rather than the theme, because prefab lists hold nodes and the
    // wall case compares them directly.
    static Node* MakeTheme(const PrefabStore& store, const std::string& name, int themeId) {
        auto* theme = Templates::Create(name, store._themePrefabPath + name)->AddComponent<ThemeSetting>();
        theme->themeId = themeId;
        theme->startWallPrefab = Templates::Create(name + "_wall")->AddComponent<UnitViewData>();
        return theme->startWallPrefab->node();
    }

    // The theme as the map sees it; the cases compare it with the manager's own setting to show
    // that both agree.
    const Setting::MapBlockMaker* Maker() const { return map->mapBlockMaker; }

    MarkUi* ui;
    MapSetting* map;
    UseMapThemeMngr* themes;
    Node* walls[2] = {};
};

TEST_F(UseMapThemeMngrTest, TheFirstThemeIsAppliedAndEachThemeIsMadeOnce) {
    EXPECT_EQ(themes->GetThemeId(), 0);
    themes->InitTheme(1, map, nullptr);
    EXPECT_EQ(themes->GetThemeId(), 1);
    ThemeSetting* meadow = themes->GetThemeSetting(1);
    ASSERT_TRUE(meadow);
    EXPECT_EQ(Maker(), meadow);
    EXPECT_EQ(meadow->node()->Parent(), themes->node()) << "kept under the manager for as long as it lives";
    EXPECT_FALSE(themes->GetThemeSetting(5)) << "no template";

    // The current theme again: nothing loads and nothing is asked.
    themes->ChangeTheme(1, map, {});
    // Gives a load started by mistake the time to put up its mark before the count is read.
    RunFrames(2);
    EXPECT_EQ(ui->shown, 0);
    EXPECT_EQ(themes->GetThemeSetting(1), meadow);
}

TEST_F(UseMapThemeMngrTest, AChangeOutlivesTheBoardAndTakesDownItsOwnMark) {
    themes->InitTheme(1, map, nullptr);
    // Only the weak pointer leaves the block below, so the board is already destroyed when
    // ChangeTheme receives it.
    std::weak_ptr<UseMapBoard> board;
    {
        // A test play took the board away while the theme's pieces were asked for.
        const auto gone = std::make_shared<UseMapBoard>(map, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        board = gone;
    }
    themes->ChangeTheme(2, map, board);
    RunFrames(3);
    EXPECT_EQ(themes->GetThemeId(), 2);
    EXPECT_EQ(Maker(), themes->GetThemeSetting(2));
    EXPECT_EQ(ui->shown, 1);
    // Since hidden counts only the key given out, 1 here means that this very mark came down, not
    // just some mark.
    EXPECT_EQ(ui->hidden, 1);
}

TEST_F(UseMapThemeMngrTest, ABattleSwapsTheStartWallsOfTheDefaultTheme) {
    Node* monsters = Node::Create("Monsters");
    // The mob sits two levels below the root that is passed in, so a search of direct children
    // alone would miss it.
    auto* mob = Node::Create("Start", Node::Create("Group", monsters))->AddComponent<FieldMob>();
    Node* other = Templates::Create("Goblin");
    // The wall stands here twice with a foreign unit between: each occurrence must be swapped, and
    // the other unit and the order must stay.
    mob->unitPrefab.prefabs = {walls[0], other, walls[0]};

    // The first number is the theme wanted, the second the one whose walls the mobs hold. With 1
    // and 1 nothing changes; with 2 and 1 walls[0] becomes walls[1].
    themes->ChangeStartWall(1, 1, monsters);
    EXPECT_THAT(mob->unitPrefab.prefabs, testing::ElementsAre(walls[0], other, walls[0]));
    themes->ChangeStartWall(2, 1, monsters);
    EXPECT_THAT(mob->unitPrefab.prefabs, testing::ElementsAre(walls[1], other, walls[1]));
}

}  // namespace

}  // namespace Ostrevan::Ingame::UseMap
