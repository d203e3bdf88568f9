/*
 * Checks the units of the editor and what stands behind them: the makers that produce them, the
 * counters and budgets that charge for them, and the manager and lists that hold them. A maker
 * turns a palette entry into units, a unit pays through its maker's counter, and destroying it
 * refunds what it paid, clears it from the manager's roles and returns its record to a pool. The
 * later tests build palettes of their own to check how makers share counters, slots and turned
 * variants.
 */
#include "battle/ui/manager/ui_mngr.h"
#include "core/tables/db_racing.h"
#include "core/trap_pos_text.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/components.h"
#include "mapeditor/components.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/ui/use_map_popup_info.h"
#include "mapeditor/units/no_more_trap_range.h"
#include "mapeditor/units/use_map_unit_list.h"
#include "mapeditor/units_fixture.h"
#include "outgame/shell/widgets/components.h"

namespace Ostrevan::Ingame::UseMap::Testing {

namespace {

// Positions in the palette below, used as button ids. Here Capped is the only entry with a limit,
// of one unit.
constexpr int Trap = 0, Ground = 1, DeathFall = 2, OtherDeathFall = 3, Capped = 4;

class UseMapUnitTest : public UnitsTest {
protected:
    UseMapUnitTest() {
        MakeEditor({
            {.type = UnitType::Trap, .cost = 3, .unitId = 11},
            {.type = UnitType::Ground, .cost = 2},
            {.type = UnitType::DeathFall, .cost = 4, .unitId = 12},
            {.type = UnitType::DeathFall, .cost = 5, .unitId = 13},
            {.type = UnitType::Trap, .cost = 1, .maxCount = 1, .unitId = 14},
        });
    }
};

TEST_F(UseMapUnitTest, OnlyPresetPiecesKeepTheTurnTheyAreMadeWith) {
    // The same quarter turn is passed for all three units, so a difference in the result can only
    // come from the unit's type.
    const Quat turned = TrapRotConverter::GetRotationCountToQuaternion(1);
    UseMapUnit* trap = unitMngr->MakeUnit(maker(Trap), Vec3(0), turned, 0, 0, nullptr);
    UseMapUnit* ground = unitMngr->MakeUnit(maker(Ground), Vec3(0), turned, 0, 0, nullptr);
    EXPECT_EQ(trap->GetRotationCount(), 0);
    EXPECT_EQ(ground->GetRotationCount(), 0);

    // The fixture's palette has no wave base, so this entry is built by hand and given a maker
    // outside the maker manager.
    Node* waveBaseNode = Node::Create("WaveBase");
    waveBaseNode->AddComponent<Setting::UnitViewData>();
    auto* waveBaseData = waveBaseNode->AddComponent<UseMapUnitData>();
    waveBaseData->unitType = UnitType::WaveBase;
    UseMapUnitMaker waveBaseMaker(waveBaseData, nullptr, 0);
    EXPECT_EQ(unitMngr->MakeUnit(&waveBaseMaker, Vec3(0), turned, 0, 0, nullptr)->GetRotationCount(), 1);

    for (int count = 0; count < 4; ++count) {
        trap->SetRotationCount(count);
        EXPECT_EQ(trap->GetRotationCount(), count);
        // The turn wraps around, from 3 back to 0.
        trap->Rotate();
        EXPECT_EQ(trap->GetRotationCount(), (count + 1) % 4);
    }
}

TEST_F(UseMapUnitTest, AUnitInTheBossRoomWallIsPaidButNotCounted) {
    UseMapUnit* unit = Make(Trap, 1, 1);
    unit->Pay(true);
    EXPECT_EQ(count(Trap), 1);
    EXPECT_EQ(budgets()->trapCost.GetCost(), 3);

    // Entering the wall gives back the count and the 3 but leaves the unit marked as paid. That
    // mark is how leaving the wall knows to charge it again.
    unit->SetInBossRoomWall(true);
    EXPECT_TRUE(unit->IsPaid());
    EXPECT_EQ(count(Trap), 0);
    EXPECT_EQ(budgets()->trapCost.GetCost(), 0);

    unit->SetInBossRoomWall(false);
    EXPECT_EQ(count(Trap), 1);
    EXPECT_EQ(budgets()->trapCost.GetCost(), 3);

    unit->Pay(true);
    EXPECT_EQ(count(Trap), 1) << "Paying twice charges once";

    UseMapUnit* unpaid = Make(Trap, 2, 2);
    // The unpaid unit goes first. Had it been refunded, the count would end at -1 and the budget
    // at -3.
    unitMngr->DestroyUnit(unpaid);
    unitMngr->DestroyUnit(unit);
    EXPECT_EQ(count(Trap), 0) << "Only the paid unit was refunded";
    EXPECT_EQ(budgets()->trapCost.GetCost(), 0);
}

TEST_F(UseMapUnitTest, GroundIsChargedToTheTerrainBudgetAndEverythingElseToTheTraps) {
    Make(Ground, 0, 0)->Pay(true);
    Make(DeathFall, 1, 0)->Pay(true);
    EXPECT_EQ(budgets()->terrainCost.GetCost(), 2);
    EXPECT_EQ(budgets()->trapCost.GetCost(), 4);
}

TEST_F(UseMapUnitTest, PresetsPiecesInTheWallAndUndestroyableEntriesCannotBeDeleted) {
    // Units keep a pointer to their maker, so the makers have to stay alive until the checks are
    // done. Holding them through unique_ptr also keeps their addresses fixed while the vector
    // grows.
    std::vector<std::unique_ptr<UseMapUnitMaker>> made;
    auto makeOf = [&](UnitType type, bool noDestroy) {
        made.push_back(
            std::make_unique<UseMapUnitMaker>(MakeEntry({.type = type, .noDestroy = noDestroy}), nullptr, 0));
        return unitMngr->MakeUnit(made.back().get(), Vec3(0), 0, 0, nullptr);
    };
    EXPECT_TRUE(makeOf(UnitType::Trap, false)->CanDelete());
    EXPECT_FALSE(makeOf(UnitType::Trap, true)->CanDelete()) << "A gold box";
    EXPECT_FALSE(makeOf(UnitType::Castle, false)->CanDelete());
    EXPECT_FALSE(makeOf(UnitType::Hero, false)->CanDelete());
    UseMapUnit* inWall = makeOf(UnitType::Trap, false);
    inWall->SetInBossRoomWall(true);
    EXPECT_FALSE(inWall->CanDelete());
}

TEST_F(UseMapUnitTest, ALooseUnitBackOnItsLastBlockShowsItCanGoBack) {
    UseMapUnit* unit = Make(Trap, 2, 3);
    // The unit now counts (2, 3) as its last block, which is the one it may roll back to once it
    // is loose.
    unit->SetAttached(false);
    EXPECT_TRUE(unit->GetTrapPopupInfo()->IsAttached());
    unit->SetDetached(false);
    EXPECT_FALSE(unit->GetTrapPopupInfo()->IsAttached());
    EXPECT_FALSE(unit->GetTrapPopupInfo()->IsAttachable());

    // With no other block to attach to, the popup falls back on the rollback rule: it shows the
    // unit as attachable only while it stands on its last block.
    unit->SetHasNoAttachableBlock(true);
    EXPECT_TRUE(unit->GetTrapPopupInfo()->IsAttachable()) << "On its rollback block";

    unit->SetBlock(4, 3);
    unit->UpdateView();
    EXPECT_FALSE(unit->GetTrapPopupInfo()->IsAttachable()) << "Elsewhere";

    // Finding a place that can take the unit also clears the mark that there is none.
    unit->SetAttachable(true);
    EXPECT_TRUE(unit->GetTrapPopupInfo()->IsAttachable());
    EXPECT_FALSE(unit->HasNoAttachableBlock());
}

TEST_F(UseMapUnitTest, AReplacementIsRefundedOnlyFromItsOwnBudget) {
    struct Case {
        int maker;
        int oldTerrain;
        int oldAttached;
        int trapMax;
        bool canPay;
        const char* what;
    };
    // Stands for an empty slot and is turned into a null maker in the loop.
    const int none = -1;
    // No unit is paid for here, so each case compares only the new cost, less any refund, with the
    // maximum. A death fall of 4 over ground does not fit into 3, though taking off the ground's 2
    // would make it fit. A death fall of 4 over one of 5 comes to -1, and a trap of 3 over one of
    // 1 comes to exactly 2; both fit.
    const Case cases[] = {
        {DeathFall, Ground, none, 3, false, "ground is refunded to the terrain budget, not the traps"},
        {DeathFall, OtherDeathFall, none, 0, true, "another death fall's cost comes back"},
        {DeathFall, DeathFall, none, 0, true, "nothing changes"},
        {Ground, Ground, none, 0, true, "nothing changes, whatever the budget"},
        {Trap, none, Trap, 0, true, "nothing changes"},
        {Trap, none, Capped, 2, true, "the trap it replaces pays for part of it"},
        {Trap, OtherDeathFall, none, 2, false, "the terrain slot is not replaced by a trap"},
    };
    for (const Case& c : cases) {
        budgets()->Set(0, c.trapMax);
        bool costOver = false, maxCountOver = false;
        const bool canPay =
            maker(c.maker)->CanPayCost(c.oldTerrain < 0 ? nullptr : maker(c.oldTerrain),
                                       c.oldAttached < 0 ? nullptr : maker(c.oldAttached), costOver, maxCountOver);
        EXPECT_EQ(canPay, c.canPay) << c.what;
        EXPECT_EQ(costOver, !c.canPay) << c.what;
    }
}

TEST_F(UseMapUnitTest, AFullCounterRefusesEvenWhenTheReplacedUnitPaysForIt) {
    // Uses up the entry's limit of one. The replaced trap's 3 more than covers the cost of 1, so
    // the count alone can refuse.
    Make(Capped, 0, 0)->Pay(true);
    bool costOver = false, maxCountOver = false;
    EXPECT_FALSE(maker(Capped)->CanPayCost(nullptr, maker(Trap), costOver, maxCountOver));
    EXPECT_FALSE(costOver);
    EXPECT_TRUE(maxCountOver);
}

TEST_F(UseMapUnitTest, CountersHonourTheirMaximumAndTheWaveBaseLevelsUnitLimit) {
    UseMapUnitCounter* counter = maker(Trap)->GetCounter();
    bool costOver = false, maxCountOver = false;
    // Each call adds one unit at no cost, so the budget plays no part in these checks.
    for (int i = 0; i < 5; ++i) counter->AddCount(false, 0, 1);
    EXPECT_TRUE(counter->CanAddCost(false, 0, costOver, maxCountOver)) << "maxCount -1 is no limit";

    UseMapUnitData* data = counter->GetUseMapUnitData();
    // Zero means that none may be placed, unlike -1, which lifts the limit.
    data->maxCount = 0;
    UseMapUnitCounter empty(data, budgets(), nullptr);
    EXPECT_FALSE(empty.CanAddCost(false, 0, costOver, maxCountOver));
    EXPECT_TRUE(maxCountOver);

    LoadTable<DbRacing>(R"(id,maxUnit
                           2,3)");
    // Lifts the entry's own limit again, so the refusal after three units can only come from the
    // racing row for level 2.
    data->maxCount = -1;
    UseMapUnitCounter unitTrap(data, budgets(), nullptr);
    unitTrap.SetUnitTrap(true);
    unitTrap.UpdateWithWaveBaseLevel(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(unitTrap.CanAddCost(false, 0, costOver, maxCountOver)) << i;
        unitTrap.AddCount(false, 0, 1);
    }
    EXPECT_FALSE(unitTrap.CanAddCost(false, 0, costOver, maxCountOver));
    EXPECT_TRUE(maxCountOver);

    // This counter is new and holds no units, so the missing budgets, not the unit limit, are what
    // refuse here.
    UseMapUnitCounter noBudget(data, nullptr, nullptr);
    EXPECT_FALSE(noBudget.CanAddCost(false, 0, costOver, maxCountOver)) << "Without budgets nothing is placed";
}

TEST_F(UseMapUnitTest, AGoneUnitIsForgottenEverywhereAndGoesBackToThePool) {
    UseMapUnit* unit = Make(Trap, 0, 0);
    // Puts one unit into every role checked below. A role left pointing at it after the destroy
    // would later hand out a pooled record as if it were still in use.
    unitMngr->SetWaveBase(unit);
    unitMngr->SetWyvelSelector(unit);
    unitMngr->SetCastle(unit);
    unitMngr->SetHero(unit);
    unitMngr->SetBossRoomCenterUnit(unit);
    unitMngr->SetDraggingUnit(unit);
    unitMngr->SetTouchedUnit(unit);
    unitMngr->SetPopupUnit(unit);
    EXPECT_TRUE(unit->IsPopupOn());

    unitMngr->DestroyUnit(unit);
    EXPECT_FALSE(unit->IsAlive());
    EXPECT_FALSE(unit->IsPopupOn());
    EXPECT_EQ(unit->GetMaker(), nullptr);
    for (UseMapUnit* held : {unitMngr->GetWaveBase(), unitMngr->GetWyvelSelector(), unitMngr->GetCastle(),
                             unitMngr->GetHero(), unitMngr->GetBossRoomCenterUnit(), unitMngr->GetDraggingUnit(),
                             unitMngr->GetTouchedUnit(), unitMngr->GetPopupUnit()})
        EXPECT_EQ(held, nullptr);

    // Destroying a gone unit again has to do nothing. If its record entered the pool twice, two
    // later units could share it.
    unitMngr->DestroyUnit(unit);
    EXPECT_FALSE(unit->IsAlive());
    EXPECT_EQ(Make(Trap, 1, 1), unit) << "The record is used again, where it was";
    EXPECT_TRUE(unit->IsAlive());
    EXPECT_EQ(unitMngr->PopPopupUnit(), nullptr);
}

// The wave base's panel button looks held while the finger is on the wave base, and lets go when the piece goes.
TEST_F(UseMapUnitTest, ATouchedWaveBaseHoldsItsPanelButtonUntilItIsReleasedOrGone) {
    // The components have to be registered before the build, since the template refers to them by
    // name.
    RegisterUiComponents();
    Outgame::RegisterWidgetComponents();
    RegisterEditorPanelComponents();
    // "$WaveBase" refers to the child node of that name, and that node's button is the one
    // expected to look pressed.
    Node* root = Instantiate(Templates::Build("panel", Json::Parse(R"({"name": "Root", "children": [
        {"name": "Panel", "MapSettingMode": {"waveBaseButton": "$WaveBase"},
         "children": [{"name": "WaveBase", "Widget": {}, "Button": {}}]}]})")
                                                           .value()));
    UI::UIMngr* ui = Node::Create("UI")->AddComponent<UI::UIMngr>();
    ui->SetEnabled(false);
    ui->mapSetting = root->Find("Panel");
    // Builds the editor again now that the panel can be reached through the UI manager, this time
    // with a wave base.
    MakeEditor({{.type = UnitType::Trap}}, 100, 100, EntryShape{.type = UnitType::WaveBase, .unitId = 50});
    const Button* button = root->FindDeep("WaveBase")->GetComponent<Button>();

    UseMapUnit* waveBase = unitMngr->MakeUnit(makers()->GetWaveBaseMaker(), Vec3(0), 0, 0, nullptr);
    UseMapUnit* trap = Make(0, 1, 1);
    unitMngr->SetTouchedUnit(waveBase);
    EXPECT_EQ(button->state(), Button::State::Pressed);
    unitMngr->SetTouchedUnit(trap);
    EXPECT_EQ(button->state(), Button::State::Normal);
    unitMngr->SetTouchedUnit(waveBase);
    // The wave base is destroyed while still touched, so the destroy itself has to let the button
    // go.
    unitMngr->DestroyUnit(waveBase);
    EXPECT_EQ(button->state(), Button::State::Normal);
    EXPECT_EQ(unitMngr->GetTouchedUnit(), nullptr);
}

TEST_F(UseMapUnitTest, TheUnitListRemovesFromAnywhereAndResetDestroysThroughTheManager) {
    UseMapUnitList list(unitMngr.get());
    EXPECT_EQ(list.PopNext(nullptr), nullptr);
    UseMapUnit* a = Make(Trap, 0, 0);
    UseMapUnit* b = Make(Trap, 1, 0);
    UseMapUnit* c = Make(Trap, 2, 0);
    UseMapUnit* outsider = Make(Trap, 3, 0);
    // Units are added at the head, so the list reads c, b, a. The link is a field of the unit
    // itself, so a unit can be in only one such list at a time.
    list.Add(a);
    list.Add(b);
    list.Add(c);
    EXPECT_EQ(list.GetHead(), c);
    EXPECT_FALSE(list.Pop(outsider));
    EXPECT_FALSE(list.Pop(nullptr));
    // Taking b out of the middle joins c to a and clears b's own link, which leaves b free to be
    // added again further down.
    EXPECT_TRUE(list.Pop(b));
    EXPECT_EQ(b->nextNode, nullptr);
    EXPECT_EQ(list.GetNext(c), a);
    // Takes a out of the list, which is why it survives the reset at the end.
    EXPECT_EQ(list.PopNext(c), a);
    EXPECT_EQ(list.GetNext(c), nullptr);

    list.Add(b);
    // Gives c a role in the manager. Its being cleared shows that Reset destroys units through the
    // manager and does not just unlink them.
    unitMngr->SetDraggingUnit(c);
    list.Reset();
    EXPECT_FALSE(list.HasUnit());
    EXPECT_FALSE(b->IsAlive());
    EXPECT_FALSE(c->IsAlive());
    EXPECT_EQ(unitMngr->GetDraggingUnit(), nullptr);
    EXPECT_TRUE(a->IsAlive());
}

using BlockOffsets = std::vector<UseMapUnitData::BlockOffset>;

class UseMapUnitMakerTest : public UnitsTest {};

TEST_F(UseMapUnitMakerTest, MakersOfOneSetShareTheirCounterSlotAndOthersHaveTheirOwn) {
    MakeEditor({
        {.setId = 0},
        {.setId = 4},
        {.setId = 0},
        {.setId = 4},
        {.setId = 4, .exclusive = true},
        {.setId = 5},
    });
    // Palette makers are made from the last button down.
    EXPECT_EQ(maker(5)->GetNoMoreTrapCounterIndex(), 0);
    // The exclusive entry keeps a slot of its own although others use set 4 too.
    EXPECT_EQ(maker(4)->GetNoMoreTrapCounterIndex(), 1);
    EXPECT_EQ(maker(3)->GetNoMoreTrapCounterIndex(), 2);
    // Button 3 was made earlier with set 4, so this maker takes over its slot 2.
    EXPECT_EQ(maker(1)->GetNoMoreTrapCounterIndex(), 2);
    EXPECT_EQ(maker(2)->GetNoMoreTrapCounterIndex(), 3);
    // A new slot takes the maker's place in the order of making, so 4 is passed over because
    // button 1 shared one. Set 0 is not shared: buttons 2 and 0 get 3 and 5.
    EXPECT_EQ(maker(0)->GetNoMoreTrapCounterIndex(), 5);
    EXPECT_EQ(makers()->GetUnitMakerCount(), 6);
    EXPECT_EQ(makers()->GetBtnUnitMaker(-1), nullptr);
    // An id outside the palette, on either side, gives null.
    EXPECT_EQ(makers()->GetBtnUnitMaker(6), nullptr);
}

TEST_F(UseMapUnitMakerTest, TurnedRangesThatRepeatAnEarlierTurnAreMarkedAsItsDuplicates) {
    MakeEditor({
        {.range = BlockOffsets{{1, 0}, {-1, 0}}},
        {.range = BlockOffsets{{1, 0}}},
        {},
    });
    const UseMapUnitMaker* line = maker(0);
    EXPECT_FALSE(line->GetNoMoreTrapRange(0)->IsDuplicated());
    EXPECT_FALSE(line->GetNoMoreTrapRange(1)->IsDuplicated());
    // Two turns swap the ends of the line and give turn 0 again; three turns repeat turn 1 in the
    // same way. A single cell points in a new direction at each turn, so it has no duplicates.
    EXPECT_EQ(line->GetNoMoreTrapRange(2)->GetDupIndex(), 0);
    EXPECT_EQ(line->GetNoMoreTrapRange(3)->GetDupIndex(), 1);
    for (int count = 1; count < 4; ++count) EXPECT_FALSE(maker(1)->GetNoMoreTrapRange(count)->IsDuplicated());
    EXPECT_EQ(maker(1)->GetNoMoreTrapRange(-1), maker(1)->GetNoMoreTrapRange(3))
        << "A stored negative turn reads a range, never before the array";
    // An entry without offsets has no range object at all, so callers have to be ready for null.
    EXPECT_EQ(maker(2)->GetNoMoreTrapRange(0), nullptr);
}

TEST_F(UseMapUnitMakerTest, SavedTrapsFindTheirMakerByUnitIdAndTheLaterMakerWins) {
    MakeEditor({
        {.type = UnitType::Trap, .unitId = 21},
        {.type = UnitType::Ground},
        {.type = UnitType::Trap, .unitId = 21},
        {.type = UnitType::DeathFall, .unitId = 22},
    });
    const auto dic = makers()->MakeUnitIdToMakerDic();
    ASSERT_NE(dic, nullptr);
    EXPECT_EQ(dic->size(), 2U) << "Ground has no battle unit";
    // Makers are made from the last button down, so button 0 comes after button 2 and takes over
    // the shared id 21.
    EXPECT_EQ(dic->at(21), maker(0));
    EXPECT_EQ(dic->at(22), maker(3));
    EXPECT_EQ(makers()->GetGroundMaker(), maker(1));
    EXPECT_EQ(makers()->GetDeathFallMaker(), maker(3));
    // Keyed by entry instead of unit id, so both traps with id 21 and the ground are kept.
    EXPECT_EQ(makers()->MakeUnitPrefabToMakerDic()->size(), 4U);
}

TEST_F(UseMapUnitMakerTest, TheStartUpStepMakesTheMakersOverFramesAsTheOneCallDoes) {
    UseMapUnitData* turned = MakeEntry({.unitId = 52});
    UseMapUnitData* trap = MakeEntry({.unitId = 51});
    // The link goes one way only, so the turned entry gets a maker without being a button.
    trap->rotatedUnitInfo = turned;
    MakeEditorOf({MakeEntry({.type = UnitType::Ground}), trap, MakeEntry({.type = UnitType::DeathFall})}, 100, 100,
                 MakeEntry({.type = UnitType::WaveBase, .unitId = 50}), false);
    const StepHandle step = world.StartStep(makers()->MakeUnitMakersAsync(nullptr));
    // The bound keeps a step that never finishes from hanging the test; the check after the loop
    // reports it instead.
    for (int frame = 0; frame < 10 && step.IsRunning(); ++frame) RunFrames();
    EXPECT_FALSE(step.IsRunning());
    // Three buttons, the turned variant and the wave base.
    EXPECT_EQ(makers()->GetUnitMakerCount(), 5);
    EXPECT_NE(makers()->GetWaveBaseMaker(), nullptr);
    EXPECT_EQ(makers()->GetGroundMaker(), maker(0));
    EXPECT_EQ(makers()->GetDeathFallMaker(), maker(2));
    EXPECT_EQ(maker(1)->GetRotatedMaker()->GetData(), turned);
}

TEST_F(UseMapUnitMakerTest, TurnedTemplatesCloseIntoARingOfMakersThatShareOneCounter) {
    UseMapUnitData* turn0 = MakeEntry({.cost = 6, .unitId = 41});
    UseMapUnitData* turn1 = MakeEntry({.cost = 99, .unitId = 42});
    UseMapUnitData* turn2 = MakeEntry({.cost = 99, .unitId = 43});
    UseMapUnitData* changed = MakeEntry({.cost = 99, .unitId = 44});
    turn0->rotatedUnitInfo = turn1;
    turn1->rotatedUnitInfo = turn2;
    // Closes the ring. The maker for turn0 has to be found again here, since making a new one for
    // each link would never end.
    turn2->rotatedUnitInfo = turn0;
    turn0->changedUnitInfo = changed;
    MakeEditorOf({turn0});

    UseMapUnitMaker* first = maker(0);
    UseMapUnitMaker* second = first->GetRotatedMaker();
    ASSERT_NE(second, nullptr);
    UseMapUnitMaker* third = second->GetRotatedMaker();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->GetRotatedMaker(), first);
    EXPECT_EQ(second->GetData(), turn1);
    EXPECT_EQ(first->GetChangedMaker()->GetData(), changed);
    // Three turns and the changed variant: the link back to the first adds none.
    EXPECT_EQ(makers()->GetUnitMakerCount(), 4);
    for (const UseMapUnitMaker* variant : {second, third, first->GetChangedMaker()}) {
        EXPECT_EQ(variant->GetCounter(), first->GetCounter());
        // The variants' own entries say 99, so the 6 can only have come from turn0.
        EXPECT_EQ(variant->GetCost(), 6) << "Variants take their source's values";
    }

    // One unit is paid through the first maker and one through its second turn. Both land in the
    // same counter, so a limit holds for all turns of a piece together.
    Make(0, 0, 0)->Pay(true);
    unitMngr->MakeUnit(third, Vec3(0), 1, 0, nullptr)->Pay(true);
    EXPECT_EQ(first->GetCounter()->GetCount(), 2);
}

}  // namespace

}  // namespace Ostrevan::Ingame::UseMap::Testing
