/*
 * Plays the defence mode through its input panel: towers, factories, heroes and spells. FakePanel
 * stores the handlers and buttons that the battle gives it, and a test acts as the player by
 * calling them, with block centres turned into screen points. The battle answers through the same
 * panel, by selection and counters, and through the HUD's notes. The panel and the setting records
 * must be in place before Start, and the battle must be closed before the panel is destroyed.
 */
#include "battle/control/control_fixture.h"
#include "battle/setup/records/defense_deck.h"
#include "battle/setup/records/defense_setting.h"
#include "battle/setup/records/defense_wave_data.h"
#include "battle/view/hud/defense_hud.h"
#include "engine/render/camera.h"

namespace Ostrevan::Ingame::Model {

namespace {

using namespace Setting;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using View::DefenseButtonInfo;
using View::DefenseButtonInfos;

// The defence panel, as far as a test needs to press it and read it.
struct FakePanel : View::IDefenseInputMngr {
    // Keeps the current count and drops the second value, so a test can read how many buildings
    // the battle believes it has.
    struct Counter : View::IDefenseCounter {
        void Set(int value, int) override { count = value; }
        void Reset() override { count = 0; }
        int count = 0;
    };

    void SetHandlers(View::DefenseInputHandlers value) override { handlers = value; }
    void SetButtonInfos(const DefenseButtonInfos& towerInfos, const DefenseButtonInfos& shortRange,
                        const DefenseButtonInfos&, const DefenseButtonInfos& spellInfos,
                        const DefenseButtonInfos& heroInfos) override {
        // The lists hold pointers to the battle's buttons, so a later change such as onCool is
        // seen through these copies.
        towers = towerInfos;
        factories = shortRange;
        spells = spellInfos;
        heroes = heroInfos;
    }
    void ShowUnitMode(DefenseButtonInfo* info, bool) override { selected = info; }
    // Hiding a button that is not the selected one must leave the selection alone.
    void HideUnitMode(const DefenseButtonInfo* info) override {
        if (selected == info) HideUnitMode();
    }
    void HideUnitMode() override { selected = nullptr; }
    View::IDefenseCounter* GetTowerCounter() override { return &towerCounter; }
    View::IDefenseCounter* GetBarracksCounter() override { return &barracksCounter; }
    // Reports no area as covered by the panel, and Handled reports no touch as used up, so touches
    // are left to the battle.
    void DrawnRects(std::vector<Rect>& rects) const override { rects.clear(); }
    bool Handled() const override { return false; }

    void SetTouchPadMap(UseMap::UseMapCam*, MapSetting*) override {}
    void ResetUI() override {}
    void UpdateView(float) override {}
    void ShowSelectedFx(int, Node*) override {}
    void HideSelectedFxs(const void*) override {}
    const void* GetSelectedSquadKey() const override { return nullptr; }
    void SetSelectedSquadKey(const void*) override {}
    void ShowMovePos(Vec3, float) override {}

    View::DefenseInputHandlers handlers;
    DefenseButtonInfos towers, factories, spells, heroes;
    DefenseButtonInfo* selected = nullptr;
    Counter towerCounter, barracksCounter;
};

class DefenseTest : public StageTest {
protected:
    DefenseTest() {
        // The wall is at column 3, row 2. The castle's and the hero's places below are on free
        // blocks.
        SetMap({"........", "........", "...#....", "........", "........", "........"});
        hud.panel = &panel;
        defenseSetting = Marker(kZero3)->AddComponent<DefenseSetting>();
        defenseSetting->castlePos = Marker(BlockCenter(1, 4));
        defenseSetting->heroPos = Marker(BlockCenter(2, 4));

        const UnitKit factory = Building("Factory");
        factory.data().hasSquadSpawner = true;
        // Two soldiers make a full squad, which the factory test waits for.
        factory.data().squadSpawnData = {{{UnitKit("Soldier").node()}}, {{{0, 0, 2}, 1, 0}}, 2, 0.5f};
        auto* cards = Node::Create("DefenseDeck")->AddComponent<DefenseDeck>();
        cards->castle = CardOf(Building("Castle"));
        // Order matters: the battle begins with the second hero, and the first is the one a test
        // calls in.
        cards->heros = {CardOf(UnitKit("Mage")), CardOf(UnitKit("Knight"))};
        cards->towers = {CardOf(Building("Tower"))};
        cards->shortRangeUnitFactories = {CardOf(factory)};
        cards->towerMaxCount = cards->barracksMaxCount = 2;
        // Each has a cool-down of its own and one that it puts on all spells. The first blocks
        // them all for 2 s and itself for 5 s.
        cards->spells = {Blast(5, 2), Blast(1, 0)};
        cards->deployableBlockFxPrefab = Templates::Create("Glow");
        Start();
        enemy = Spawn(UnitKit("Enemy").Dummy(), kMonsters, BlockCenter(6, 0));
        // Lets the stage settle, and the attempt after a restart waits just as long, so both begin
        // alike.
        RunFor(1);
    }
    // The panel is a member of this class and is gone by the time the base destructor runs, so the
    // battle has to be closed here.
    ~DefenseTest() override { Close(); }

    // A body that blocks the way, with 0.9 for both its radius and its length.
    static UnitKit Building(const std::string& name) {
        UnitKit kit = UnitKit(name).Dummy();
        kit.data().obstacle = kit.data().rectangle = true;
        kit.data().bodyRadius = kit.data().bodyLength = 0.9f;
        return kit;
    }

    static DefenseCard* CardOf(const UnitKit& kit) {
        auto* card = Node::Create("Card")->AddComponent<DefenseCard>();
        card->prefab = &kit.viewData();
        return card;
    }

    static DefenseSpell* Blast(float cool, float globalCool) {
        auto* spell = Node::Create("Spell")->AddComponent<DefenseSpell_Zone>();
        spell->cool = cool;
        spell->globalCool = globalCool;
        ZoneParam& zone = spell->zoneParam;
        // Shorter than the 0.3 s that ReleaseAt runs, so the damage is done when Place returns.
        zone.duration = 0.2f;
        zone.impactArea = {ImpactAreaShape::TargetCircle, 1.5f};
        zone.impacts = {UnitKit::Impact(ImpactType::TrueDamage, 1)};
        // The test's target is an enemy, so the impact has to be let through to enemies.
        zone.impacts[0].toEnemies = true;
        return spell;
    }

    // Goes through the camera, so the battle has to find the block from a screen point just as it
    // would for a real touch.
    void ReleaseAt(int column, int row) {
        panel.handlers.onSummonerReleased(Vec2(Camera::main()->WorldToScreenPoint(BlockCenter(column, row))));
        RunFor(0.3f);
    }

    // The click selects and the release builds. A refused release keeps the button selected, so a
    // test can go on with ReleaseAt alone.
    void Place(DefenseButtonInfo* button, int column, int row) {
        button->onClicked();
        ReleaseAt(column, row);
    }

    // A block may have no mark yet or a hidden one. Both count as not marked.
    bool IsMarked(int column, int row) {
        const Node* mark = map->GetBlock(BlockCenter(column, row))->node()->Find("Fx");
        return mark && mark->IsActive();
    }

    FakePanel panel;
    Unit* enemy;
};

TEST_F(DefenseTest, TowersStandOnFreeGroundUpToTheirLimitInEveryAttempt) {
    // The second round shows that a restart removes the towers and resets their count, since the
    // same steps must give the same results.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(players->GetLeaderOrBoss(), Named("Castle", kPlayers).at(0));
        Place(panel.towers.at(0), 3, 2);
        ReleaseAt(1, 4);
        EXPECT_THAT(Named("Tower", kPlayers), IsEmpty()) << "A wall, and the castle's block";
        EXPECT_EQ(panel.selected, panel.towers[0]);
        // While a tower is selected the free blocks glow and the castle's does not. After the
        // tower is placed the glow is gone.
        EXPECT_TRUE(IsMarked(5, 3) && !IsMarked(1, 4));

        ReleaseAt(5, 3);
        EXPECT_EQ(Pos(Named("Tower", kPlayers).at(0)), BlockCenter(5, 3));
        EXPECT_FALSE(panel.selected || IsMarked(6, 3));

        // The first tower now stands here, so this is refused, and the release on (6, 3) places
        // the second one with the button still selected.
        Place(panel.towers[0], 5, 3);
        ReleaseAt(6, 3);
        // Free ground, but the limit of 2 is reached, which is noted with another message than a
        // bad place.
        Place(panel.towers[0], 7, 3);
        EXPECT_EQ(panel.towerCounter.count, 2);
        // The castle's block, the wall and the first tower's own tile each say why nothing stood there.
        const std::string refused = "Not there: let go on a free tile of the grid, off paths and buildings";
        EXPECT_THAT(NotesAfter(0), ElementsAre(refused, refused, refused, "count max"));
        Restart();
        RunFor(1);
    }
}

TEST_F(DefenseTest, AFactoryFillsItsSquadAndAHeroComesAtOnce) {
    Place(panel.factories.at(0), 5, 2);
    EXPECT_TRUE(RunUntil([&] { return Named("Soldier", kPlayers).size() == 2; }));
    EXPECT_EQ(panel.barracksCounter.count, 1);
    // Touches the soldier and not the building, yet the factory's button must be the one selected.
    panel.handlers.onPickerClicked(Vec2(Camera::main()->WorldToScreenPoint(Pos(Named("Soldier", kPlayers).at(0)))));
    EXPECT_EQ(panel.selected, panel.factories[0]) << "A touched soldier selects its squad";

    EXPECT_EQ(Named("Knight", kPlayers).size(), 1u) << "The second hero starts";
    // Selects a tower first, so that the check below shows a hero's click dropping that selection.
    panel.towers[0]->onClicked();
    panel.heroes.at(0)->onClicked();
    EXPECT_EQ(panel.selected, nullptr);
    RunFor(1);
    EXPECT_EQ(Named("Mage", kPlayers).size(), 1u);
    // The called hero replaces the one in the field, so the two never stand together here.
    EXPECT_THAT(Named("Knight", kPlayers), IsEmpty());
}

TEST_F(DefenseTest, ASpellHitsTheTouchedBlockAndCoolsAllSpells) {
    Place(panel.spells.at(0), 6, 0);
    EXPECT_LT(Hp(enemy), 10000);
    // Refused, though this spell was not cast yet: the first one's 2 s for all spells are still
    // running.
    panel.spells[1]->onClicked();
    EXPECT_THAT(NotesAfter(2), ElementsAre("spell cool"));
    // About 2.3 s after the cast the shared 2 s are over, while the first spell's own 5 s are not.
    EXPECT_TRUE(panel.spells[0]->onCool);
    EXPECT_FALSE(panel.spells[1]->onCool);

    Close();
    // The handlers are still stored in the panel, so calling one after the close must do no harm.
    panel.handlers.onUnitModeClicked();  // The panel outlives the battle.
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
