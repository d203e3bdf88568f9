#include "battle/battle_fixture.h"
#include "battle/model/model_mngrs.h"
#include "battle/model/targeting/candidate_list.h"
#include "battle/model/units/sp.h"
#include "battle/model/units/team_buff_ctrl.h"
#include "battle/setup/records/body_local_pos.h"
#include "battle/setup/records/unit_model_id.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/view/units/unit_view.h"
#include "engine/render/watch.h"
#include "engine/scene/time.h"
#include "support/allocation_counter.h"

namespace Ostrevan::Ingame::Model {
namespace {

using testing::ElementsAre;
using Testing::UnitKit;
class UnitsTest : public Testing::BattleTest {
protected:
    // Our knight and their goblin, six metres apart, beside a leader who stands idle; `theirs` holds the goblin.
    Unit* StartDuel(UnitCache& theirs) {
        UnitKit knight = UnitKit("Knight").Melee();
        knight.data().atk = 25;
        Start();
        SpawnIdleLeader();
        Unit* ours = Spawn(knight, kPlayers, {-3, 0, 0});
        theirs.SetUnit(Spawn(UnitKit("Goblin").Melee(), kMonsters, {3, 0, 0}));
        return ours;
    }
};

TEST_F(UnitsTest, TwoSidesFightUntilOneIsLeft) {
    UnitCache theirs;
    Unit* ours = StartDuel(theirs);

    ASSERT_TRUE(RunUntil([&] { return !theirs.GetUnit(); }, 20));
    EXPECT_THAT(Hp(ours), testing::AllOf(testing::Gt(0), testing::Lt(100)));
    EXPECT_EQ(ours->GetTarget(), nullptr);
    EXPECT_LT(Distance(ours->GetView()->GetTrPos(), Pos(ours)), 0.2f);
}

// A battle needs no picture: a fight that nobody sees, because the camera looks elsewhere or nothing draws at all,
// still runs every clip and its events, so that blows land and the loser falls.
class UnseenFight : public UnitsTest, public testing::WithParamInterface<bool> {};

TEST_P(UnseenFight, GoesOnUntilOneSideIsLeft) {
    const bool drawnElsewhere = GetParam();
    Watch::Set(drawnElsewhere);
    const std::shared_ptr<void> drawnAgain(nullptr, [](void*) { Watch::Set(true); });
    // The view of a frame drawn far from the fight.
    const Mat4 elsewhere =
        glm::ortho(-1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f) * glm::translate(Mat4(1), {-1000, 0, -1000});
    UnitCache theirs;
    Unit* ours = StartDuel(theirs);

    for (int step = 0; step < 20 * 30 && theirs.GetUnit(); ++step) {
        RunSteps();
        if (!drawnElsewhere) continue;
        // The frame just run went by the view of the one before.
        ASSERT_TRUE(step == 0 || !Watch::Sees(Pos(ours), 1));
        Watch::AddView(elsewhere, Time::FrameCount());
    }
    EXPECT_EQ(theirs.GetUnit(), nullptr);
    EXPECT_THAT(Hp(ours), testing::AllOf(testing::Gt(0), testing::Lt(100)));
}

INSTANTIATE_TEST_SUITE_P(UnitsTest, UnseenFight, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "DrawnElsewhere" : "Undrawn";
});

// Crowds larger than a list holds take parts of the room's block, each as large as a search said it may find. The first
// crowds find the block too small and grow their own lists; once all are cleared, the block holds as many crowds at
// once without an allocation, and the order of the candidates is kept throughout.
TEST_F(UnitsTest, CrowdedCandidateListsShareTheRoomsBlock) {
    Start();
    Unit& unit = *Spawn(UnitKit("Goblin").Melee(), kMonsters, {3, 0, 0});
    CandidateList::Room room;
    room.Expect(500);
    room.Expect(700);
    std::array<CandidateList, 4> lists;
    for (CandidateList& list : lists) list.SetRoom(&room);
    const auto fill = [&](CandidateList& list, int count) {
        // Distances that fall and rise again, with ties, so that the order must be worked out.
        for (int i = 0; i < count; ++i) list.Add(unit.GetId(), static_cast<float>(std::abs(i - count / 2) / 3));
    };
    const auto crowd = [&](CandidateList& list, int count) {
        fill(list, 40);
        list.At(1);  // The order of the first ones is moved along.
        fill(list, count - 40);
    };

    crowd(lists[0], 640);
    crowd(lists[1], 640);
    lists[0].Clear();
    lists[1].Clear();
    fill(lists[2], 10);
    const Candidate* own = lists[2].unordered().data();
    lists[2].Clear();

    const int64_t before = Testing::AllocationCount();
    crowd(lists[2], 700);
    crowd(lists[3], 700);
    EXPECT_EQ(Testing::AllocationCount(), before);
    EXPECT_NE(lists[2].unordered().data(), own);
    EXPECT_NE(lists[2].unordered().data(), lists[3].unordered().data());
    for (CandidateList* list : {&lists[2], &lists[3]}) {
        ASSERT_EQ(list->size(), 700);
        std::vector<float> keys;
        for (int position = 0; position < list->size(); ++position) keys.push_back(list->At(position).dist);
        EXPECT_TRUE(std::ranges::is_sorted(keys));
        EXPECT_EQ(keys.front(), 0);
    }
    lists[2].Clear();
    fill(lists[2], 10);
    EXPECT_EQ(lists[2].unordered().data(), own) << "A cleared list goes back to its own storage";
}

// The block is made for the crowds that a large army has at once as soon as the army's size is known, so that the
// first crowded units, in whatever step they come, take parts of it and do not grow lists of their own.
TEST_F(UnitsTest, TheFirstCrowdsOfALargeArmyAllFindRoomInTheBlock) {
    Start();
    Unit& unit = *Spawn(UnitKit("Goblin").Melee(), kMonsters, {3, 0, 0});
    CandidateList::Room room;
    std::array<CandidateList, 12> lists;
    for (CandidateList& list : lists) list.SetRoom(&room);
    room.Expect(1600);
    const auto crowd = [&](CandidateList& list) {
        for (int i = 0; i < 1600; ++i) list.Add(unit.GetId(), static_cast<float>(i % 7));
    };

    const int64_t before = Testing::AllocationCount();
    for (CandidateList& list : lists) crowd(list);
    EXPECT_EQ(Testing::AllocationCount(), before);
    EXPECT_EQ(lists.back().size(), 1600);
    EXPECT_EQ(lists.back().At(0).dist, 0);
}

// A list ordered by a key of its own (the teammates, by health) keeps each candidate's distance apart from the key,
// orders equal keys as they came, and keeps that order when it moves into the room's block or is read part way.
TEST_F(UnitsTest, ACandidateListOrderedByKeyKeepsEachDistance) {
    Start();
    Unit& unit = *Spawn(UnitKit("Goblin").Melee(), kMonsters, {3, 0, 0});
    CandidateList::Room room;
    room.Expect(400);
    const auto keyOf = [](int i) { return static_cast<float>(std::abs(i - 150) / 4); };
    struct Case {
        const char* name;
        int byDist;  // Added first by their distance alone, which here is their number.
        int byKey;
        int readAfter;  // A read of the second place after so many, or none.
    };
    for (const Case& test : {Case{"small", 0, 40, -1}, Case{"into the block", 0, 300, -1},
                             Case{"read part way", 0, 300, 260}, Case{"after some by distance", 5, 30, 20}}) {
        SCOPED_TRACE(test.name);
        CandidateList list;
        list.SetRoom(&room);
        std::vector<std::pair<float, int>> expected;
        for (int i = 0; i < test.byDist; ++i) {
            list.Add(unit.GetId(), static_cast<float>(i));
            expected.emplace_back(static_cast<float>(i), i);
        }
        for (int i = test.byDist; i < test.byDist + test.byKey; ++i) {
            if (i == test.readAfter) list.At(1);
            list.Add(unit.GetId(), static_cast<float>(i), keyOf(i));
            expected.emplace_back(keyOf(i), i);
        }
        std::ranges::stable_sort(expected, {}, &std::pair<float, int>::first);

        ASSERT_EQ(list.size(), std::ssize(expected));
        EXPECT_EQ(list.At(0).dist, static_cast<float>(expected[0].second));
        std::vector<float> dists;
        std::vector<float> wanted;
        for (int position = 0; position < list.size(); ++position) {
            dists.push_back(list.At(position).dist);
            wanted.push_back(static_cast<float>(expected[static_cast<size_t>(position)].second));
        }
        EXPECT_EQ(dists, wanted);
        list.Clear();
    }
}

TEST_F(UnitsTest, AReferenceStaysEmptyWhenTheObjectLivesAgain) {
    const UnitKit post = UnitKit("Post").Dummy();
    Start();
    Unit* watcher = Spawn(post, kPlayers, {0, 0, 0});
    Unit* first = Spawn(post, kMonsters, {3, 0, 0});
    Unit* other = Spawn(post, kMonsters, {5, 0, 0});
    UnitId* firstLife = first->GetId();
    UnitCache cache;
    cache.SetUnit(first);
    CandidateList found;
    found.Add(first->GetId(), 3);
    EXPECT_EQ(found.At(0).GetUnit(), first);
    watcher->SetTarget(first, false);

    model->DestroyUnit(first);
    EXPECT_EQ(model->GetUnit(other->GetId()), other) << "it has moved into the freed slot";
    EXPECT_NE(Spawn(post, kMonsters, {7, 0, 0}), first) << "not handed out in the frame it was pooled in";
    RunSteps();
    ASSERT_EQ(Spawn(post, kMonsters, {3, 0, 0}), first);

    EXPECT_EQ(cache.GetUnit(), nullptr);
    EXPECT_EQ(found.At(0).GetUnit(), nullptr);
    found.Add(first->GetId(), 3);
    EXPECT_EQ(found.At(1).GetUnit(), first);
    EXPECT_EQ(watcher->GetTarget(), nullptr);
    EXPECT_EQ(watcher->GetLastValidTargetEnemy(), nullptr);
    EXPECT_EQ(model->GetUnit(firstLife), nullptr);
    EXPECT_EQ(model->GetUnit(first->GetId()), first);
}

TEST_F(UnitsTest, AUnitThatNeverJoinedGoesBackToTheTeamThatMadeIt) {
    Start();
    const int modelId = Register(UnitKit("Passenger"), kMonsters);
    Unit* passenger = model->MakeUnit(modelId, kMonsters, false, false, 0, 0);
    model->DestroyUnit(passenger);
    RunSteps();
    EXPECT_EQ(monsters->GetEmptyPooledUnit(modelId), passenger);
    EXPECT_EQ(model->MakeUnit(modelId + 1, kMonsters, false, false, 0, 0), nullptr);
}

// While nothing draws, a frame visits only the units whose views have work: a unit leaves the list once a frame finds
// it at rest, and comes back when something gives it work, such as the dust of a walk that stops and settles.
TEST_F(UnitsTest, AFrameThatNothingDrawsVisitsOnlyUnitsWithWork) {
    const UnitKit post = UnitKit("Post").Dummy();
    Watch::Set(false);
    const std::shared_ptr<void> drawnAgain(nullptr, [](void*) { Watch::Set(true); });
    Start();
    Unit* leader = SpawnIdleLeader();
    Unit* walker = Spawn(post, kPlayers, {-3, 0, 0});
    Unit* other = Spawn(post, kMonsters, {3, 0, 0});
    const auto listed = [] {
        std::vector<const Unit*> units;
        for (const View::FramedUnit* framed : View::UnitFrameWork::Current().Units())
            units.push_back(static_cast<const Unit*>(framed));
        return units;
    };
    RunSteps(3);
    EXPECT_THAT(listed(), ElementsAre(leader)) << "the leader's points and cards are shown every frame";

    walker->GetView()->Move(true);
    walker->GetView()->Move(false);
    EXPECT_THAT(listed(), ElementsAre(leader, walker));
    RunSteps(3);
    EXPECT_THAT(listed(), ElementsAre(leader, walker)) << "the dust still settles";
    RunSteps(15);
    EXPECT_THAT(listed(), ElementsAre(leader)) << "its frames have counted the dust down";

    other->GetView()->SetNextLocalPos({0, 1, 0});
    model->DestroyUnit(other);
    RunSteps();
    EXPECT_THAT(listed(), ElementsAre(leader)) << "a unit that has left the battle is left out";
    ASSERT_EQ(Spawn(post, kMonsters, {3, 0, 0}), other);
    RunSteps();
    EXPECT_THAT(listed(), ElementsAre(leader, other)) << "a floating body is placed every frame";
}

// The steps of a unit that stands still leave its view alone, until its body leaves the root.
TEST_F(UnitsTest, AUnitThatStoodStillTakesItsBodyUpWhenItFloats) {
    Start();
    Unit* post = Spawn(UnitKit("Post").Dummy(), kPlayers, {-3, 0, 0});
    RunSteps(5);
    post->GetView()->SetNextLocalPos({0, 1, 0});
    RunSteps();
    const Setting::BodyLocalPos* body = post->GetView()->GetUnitViewData()->GetBodyLocalPos(false);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetLastLocalPos(), Vec3(0, 1, 0));
}

// The pool of a model has room for every unit made of it, so that a whole army falling at once allocates nothing.
TEST_F(UnitsTest, AModelsUnitsAllDyingInOneStepAllocateNothing) {
    Start();
    const int modelId = Register(UnitKit("Passenger"), kMonsters);
    std::vector<Unit*> made;
    for (int i = 0; i < 40; ++i) made.push_back(model->MakeUnit(modelId, kMonsters, false, false, 0, 0));
    const int64_t before = Testing::AllocationCount();
    for (Unit* unit : made) model->DestroyUnit(unit);
    EXPECT_EQ(Testing::AllocationCount(), before);
    RunSteps();
    EXPECT_NE(monsters->GetEmptyPooledUnit(modelId), nullptr);
}

TEST_F(UnitsTest, RolesAndTraitsAreRebuiltForEachLife) {
    UnitKit kit = UnitKit("Lurker").Dummy();
    kit.data().canTargetAfterAd = true;
    Start();
    Unit* leader = SpawnLeader(kit, {0, 0, 0});
    Unit* boss = SpawnBoss(kit, {9, 0, 9});
    EXPECT_TRUE(leader->IsMyLeader() && leader->GetSp());
    EXPECT_TRUE(boss->IsMyBoss() && !boss->GetSp());
    EXPECT_EQ(model->GetLeader(kWorld), leader);
    EXPECT_EQ(model->GetBoss(kWorld), boss);

    for (bool knows : {true, false}) {
        boss->SetKnowEnemies(knows);
        EXPECT_EQ(boss->IsFlagOn(UnitFlag::Inborn_AvoidDealer), !knows);
        EXPECT_EQ(monsters->GetBattleUnitCount(), knows ? 1 : 0);
    }

    model->DestroyUnit(boss);
    RunSteps();
    ASSERT_EQ(Spawn(kit, kMonsters, {9, 0, 9}), boss);
    EXPECT_FALSE(boss->IsBoss() || model->HasMyBoss());
}

TEST_F(UnitsTest, EachMinionThinksOnceACycleAndFixturesShareTheFirstTurn) {
    struct CountingAi final : IUnitAi {
        void UpdateAi(Unit* unit) override { slots.push_back(unit->GetId()->recordId); }
        std::vector<int> slots;
    } ai;
    UnitKit tower("Tower");
    tower.data().mapObject = true;
    Start();
    UnitMngr units(nullptr, nullptr, nullptr, &ai, false);
    const int teamId = 5;
    units.MakeTeam(kWorld, 0, teamId, TeamType::None, false, "Counted");
    const Setting::UnitPrefab prefabs{{UnitKit("Minion").node(), tower.node()}};
    const std::vector<int> ids = units.RegisterUnitPrefabs(teamId, &prefabs, {}, {}, 0)->GetIds();
    for (int slot = 1; slot <= 7; ++slot) {
        Unit* unit = units.MakeUnit(ids[slot == 3], teamId, false, false, 0, 0);
        units.AddUnitToTeam(unit, teamId, slot, slot == 5 ? RoleType::LeaderOrBoss : RoleType::None, false, 0);
    }

    std::vector<std::vector<int>> turns;
    for (int turn = 0; turn < 4; ++turn) {
        units.UpdateMinionAi(turn, 4);
        turns.push_back(std::exchange(ai.slots, {}));
    }
    EXPECT_EQ(turns, (std::vector<std::vector<int>>{{4, 3}, {1}, {6, 2}, {7}}));
    units.DestroyTeam(teamId);
}

TEST_F(UnitsTest, TheCardCountsStartAfreshAfterARestart) {
    Start();
    players->SetSummonCardCount(3);
    for (int card : {0, 2, 2, 1}) players->IncSurvivorCount(card);
    for (int card : {2, 1}) players->DecSurvivorCount(card);
    EXPECT_EQ(players->GetSurvivalCardCount(), 1);
    EXPECT_THAT(players->GetSummonCumCounts(), ElementsAre(1, 1, 2));

    model->Restart();
    EXPECT_EQ(players->GetSurvivorCount(2), 0);
    EXPECT_EQ(players->GetSurvivalCardCount(), 0);
}

TEST_F(UnitsTest, TeamBuffsReachAllButTheBossAndOnlyTwoOfThemLast) {
    const UnitKit kit("Orc");
    Start();
    Unit* early = Spawn(kit, kMonsters, {0, 0, 0});
    Unit* boss = SpawnBoss(kit, {3, 0, 0});
    monsters->SetTeamBuffCtrl(std::make_unique<TeamBuffCtrl>(monsters, model->GetBuffIdMaker()));
    using enum Setting::ImpactType;
    for (auto type : {Hp, Atk, MoveSpeed}) monsters->GetTeamBuffCtrl()->AddBuff(type, 1);
    Unit* late = Spawn(kit, kMonsters, {6, 0, 0});
    RunSteps(10);

    const auto stats = [](const Unit* unit) {
        const Stat& stat = *unit->GetStat();
        return std::vector{stat.GetHp(), stat.GetCurrent(StatType::Atk), stat.GetCurrent(StatType::MoveSpeed)};
    };
    EXPECT_THAT(stats(early), ElementsAre(200, 20, 6));
    EXPECT_THAT(stats(late), ElementsAre(200, 20, 3));
    EXPECT_THAT(stats(boss), ElementsAre(100, 10, 3));
}

TEST_F(UnitsTest, ATimedTurnUsesOnlyTheTimeThatIsLeft) {
    Start();
    Unit* unit = Spawn(UnitKit("Post").Dummy(), kMonsters, {0, 0, 0});
    model->StartTurn(unit, true, 0.25f, 360);
    RunStepsWithoutAi(12);
    EXPECT_NEAR(YawOf(unit->GetPhy()->GetRootForwardXZNorm()), 90, 0.01f);
}

TEST_F(UnitsTest, ASpinHitsThoseInReachOnceOrWithEverySweep) {
    UnitKit spinner = UnitKit("Spinner").Dummy();
    for (bool canHitAgain : {false, true}) {
        Setting::TurnAtkParam& spin = spinner.params().turnAtkParams.emplace_back();
        spin.impacts = {UnitKit::Impact(Setting::ImpactType::TrueDamage, 1)};
        spin.bodyTurnSpeed = 720;
        spin.duration = 1;
        spin.batLen = 1;
        spin.batLenVar = {{0, 10}, {0.1f, 0}};
        spin.canHitAgain = canHitAgain;
    }
    const UnitKit post = UnitKit("Post").Dummy();
    Start();
    SpawnIdleLeader();
    Unit* unit = Spawn(spinner, kPlayers, {0, 0, 0});
    Unit* near = Spawn(post, kMonsters, {-2, 0, 0});
    Unit* far = Spawn(post, kMonsters, {3, 0, 0});
    Unit* friendly = Spawn(post, kPlayers, {0, 0, -1.5f});

    model->StartTurnAttack(unit, 0);
    RunStepsWithoutAi(40);
    EXPECT_EQ(Hp(near), 9990);
    model->StartTurnAttack(unit, 1);
    RunStepsWithoutAi(40);
    EXPECT_LE(Hp(near), 9970);
    EXPECT_EQ(Hp(far), 10000);
    EXPECT_EQ(Hp(friendly), 10000);
}

TEST_F(UnitsTest, HitsAreLostWhileTheSummonTutorialWaits) {
    UnitKit knight = UnitKit("Knight").Dummy();
    knight.AddDeal(UnitKit::Impact(Setting::ImpactType::TrueDamage, 1));
    Start();
    SpawnIdleLeader();
    Unit* dealer = Spawn(knight, kPlayers, {0, 0, 0});
    Unit* target = Spawn(knight, kMonsters, {1, 0, 0});
    const auto hit = [&] {
        model->ResvDeal(dealer, target, dealer->GetModelEventParam()->GetDealParam(0), 1, Pos(target));
    };

    model->SetCardSummonTutorial(1);
    EXPECT_FALSE(model->IsAiUpdateOn());
    hit();
    model->ClearCardSummonTutorial();
    hit();
    RunSteps();
    EXPECT_EQ(Hp(target), 9990);
}

TEST_F(UnitsTest, ClosingTheBattleLeavesNothingBehind) {
    const UnitKit first("First");
    const UnitKit second("Second");
    Start();
    Spawn(first, kPlayers, {0, 0, 0});
    Spawn(second, kMonsters, {1, 0, 0});
    model->Pause(root);
    Close();

    EXPECT_EQ(ModelHandler::instance(), nullptr);
    EXPECT_EQ(UnitModelHandler::instance(), nullptr);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Setting::UnitModelId::GetModelId(second.node()), 1);
    Setting::UnitModelId::DestroyResources();
    RunFrames(2);
}

// The camera frames the army's fight: of the army within reach of the leader and with a foe within a few metres, the
// one nearest the leader, the first listed of equals, and the foe nearest him, the last listed of equals; and the foe
// nearest the leader, the last listed of equals. One nearer the leader with no foe near him takes no part.
TEST_F(UnitsTest, TheArmysFightIsTheOneNearestTheLeader) {
    const UnitKit post = UnitKit("Post").Dummy();
    Start();
    SpawnLeader(post, {0, 0, 0});
    const auto at = [&](int teamId, float x, float z) { return Spawn(post, teamId, {x, 0, z}); };
    at(kPlayers, -2, -2);  // the nearest, with no foe near
    const Unit* right = at(kPlayers, 5, 0);
    const Unit* ahead = at(kPlayers, 0, 5);
    at(kPlayers, 9, 0);
    at(kPlayers, 0, 11);
    at(kMonsters, 9, 2);
    const Unit* rightFoe = at(kMonsters, 5, -3);
    const Unit* beyondRight = at(kMonsters, 8, 0);
    const Unit* besideAhead = at(kMonsters, 3, 5);
    const Unit* beyondAhead = at(kMonsters, 0, 8);
    at(kMonsters, 20, 20);

    const auto listedFirst = [&](const Unit* a, const Unit* b) {
        for (const Team* team : model->GetTeams()) {
            for (const Unit* unit : team->GetUnits()) {
                if (unit == a || unit == b) return unit;
            }
        }
        return a;
    };
    const auto listedLast = [&](const Unit* a, const Unit* b) { return listedFirst(a, b) == a ? b : a; };
    // `right` and `ahead` stand 5 from the leader, and each has two foes 3 from him.
    const Unit* side = listedFirst(right, ahead);
    const Unit* foe = side == ahead ? listedLast(besideAhead, beyondAhead) : listedLast(rightFoe, beyondRight);
    const std::optional<View::ArmyFight> fight = model->FindMyArmyFight();
    ASSERT_TRUE(fight && fight->armyFights);
    EXPECT_EQ(fight->side, Pos(side));
    EXPECT_EQ(fight->foe, Pos(foe));
    // (5, -3) and (3, 5) lie equally far from the leader.
    ASSERT_TRUE(fight->leaderFoe);
    EXPECT_EQ(*fight->leaderFoe, Pos(listedLast(rightFoe, besideAhead)));
}

// What the camera keeps clear of the HUD besides the fight: the foes near enough to come at the leader, his army about
// him and the army a few strides behind it, and the nearest gold box within reach, which is neither a foe nor of the
// army.
TEST_F(UnitsTest, TheWatchedAreTheNearFoesTheArmyAboutTheLeaderAndTheNearestGoldBox) {
    const UnitKit post = UnitKit("Post").Dummy();
    UnitKit box = UnitKit("Box").Dummy();
    box.data().boxType = Setting::UnitData::BoxType::Box1;
    Start();
    SpawnLeader(post, {0, 0, 0});
    const auto at = [&](const UnitKit& kit, int teamId, float x, float z) { return Spawn(kit, teamId, {x, 0, z}); };
    const Unit* side = at(post, kPlayers, 3, 0);
    const Unit* coming = at(post, kPlayers, 13, 0);  // beyond the army's reach, walking up to it
    at(post, kPlayers, 0, 16);                       // further off still
    const Unit* foe = at(post, kMonsters, 0, 20);
    at(post, kMonsters, 40, 0);  // too far off to be coming
    at(box, kMonsters, 6, 6);
    const Unit* nearBox = at(box, kMonsters, 2, -2);
    at(box, kMonsters, 0, -15);

    View::Watched watched;
    watched.army.push_back(Vec3(99));  // what a last frame left is dropped
    model->FindWatched(watched);
    EXPECT_EQ(watched.army, std::vector{Pos(side)});
    EXPECT_EQ(watched.armyComing, std::vector{Pos(coming)});
    EXPECT_EQ(watched.foes, std::vector{Pos(foe)});
    ASSERT_TRUE(watched.goldBox);
    EXPECT_EQ(*watched.goldBox, Pos(nearBox));
}

// A flyer hovers over his feet: the camera watches him three eighths of his height up, about the foot of his body as it
// is drawn, and a foe on the ground at his feet.
TEST_F(UnitsTest, AFlyingFoeIsWatchedWhereHisBodyHangs) {
    const UnitKit post = UnitKit("Post").Dummy();
    UnitKit bat = UnitKit("Bat").Dummy();
    bat.data().airUnit = true;
    bat.data().bodyHeight = 1.6f;
    Start();
    SpawnLeader(post, {0, 0, 0});
    const Unit* walker = Spawn(post, kMonsters, {4, 0, 0});
    const Unit* flyer = Spawn(bat, kMonsters, {0, 0, 6});

    View::Watched watched;
    model->FindWatched(watched);
    ASSERT_EQ(watched.foes.size(), 2u);
    EXPECT_TRUE(std::ranges::find(watched.foes, Pos(walker)) != watched.foes.end());
    EXPECT_TRUE(std::ranges::find(watched.foes, Pos(flyer) + Vec3(0, 0.6f, 0)) != watched.foes.end());
}

// Units of another team of the leader's alliance fight beside him: the camera frames neither them nor a fight with
// them, and they do not stand for the foe who comes at him.
TEST_F(UnitsTest, TheLeadersAlliesAreNeitherFoesNorHisArmy) {
    constexpr int kAllies = 2;
    const UnitKit post = UnitKit("Post").Dummy();
    Build();
    model->MakeTeam(kWorld, /*allianceId=*/0, kAllies, TeamType::None, /*monster=*/true, "Allies");
    Start();
    SpawnLeader(post, {0, 0, 0});
    const Unit* side = Spawn(post, kPlayers, {5, 0, 0});
    Spawn(post, kAllies, {2, 0, 0});
    Spawn(post, kAllies, {5, 0, -3});  // as near the army's one as a foe in a fight
    const Unit* foe = Spawn(post, kMonsters, {0, 0, 6});

    View::Watched watched;
    model->FindWatched(watched);
    EXPECT_EQ(watched.foes, std::vector{Pos(foe)});
    EXPECT_EQ(watched.army, std::vector{Pos(side)});
    const std::optional<View::ArmyFight> fight = model->FindMyArmyFight();
    ASSERT_TRUE(fight);
    EXPECT_FALSE(fight->armyFights);
    ASSERT_TRUE(fight->leaderFoe);
    EXPECT_EQ(*fight->leaderFoe, Pos(foe));
}

// The lists of what the player watches have room for every unit on the map once they are first asked for: foes who
// come near later are listed without an allocation, in the model and in the camera's copy.
TEST_F(UnitsTest, WatchingMoreFoesAllocatesNothingOnceAsked) {
    const UnitKit post = UnitKit("Post").Dummy();
    Start();
    SpawnLeader(post, {0, 0, 0});
    std::vector<Unit*> foes;
    for (int i = 0; i < 6; ++i) foes.push_back(Spawn(post, kMonsters, {static_cast<float>(i), 0, 40}));
    View::Watched watched;
    model->FindWatched(watched);
    EXPECT_TRUE(watched.foes.empty());

    for (Unit* foe : foes) model->ResvWarp(foe, Pos(foe) - Vec3(0, 0, 30), {0, 0, 1}, /*byPortal=*/false);
    RunSteps(2);
    const int64_t before = Testing::AllocationCount();
    model->FindWatched(watched);
    EXPECT_EQ(Testing::AllocationCount(), before);
    EXPECT_EQ(watched.foes.size(), foes.size());
}

// In an army strung out far beyond the leader's reach, those near him are found where they stand now and in the order
// of their lists, as in a small one: the foes about him, the farthest box within the camera's reach and none beyond.
TEST_F(UnitsTest, TheWatchedOfALongLineAreThoseNearTheLeaderInListedOrder) {
    const UnitKit post = UnitKit("Post").Dummy();
    UnitKit box = UnitKit("Box").Dummy();
    box.data().boxType = Setting::UnitData::BoxType::Box1;
    Start();
    SpawnLeader(post, {0, 0, 0});
    std::vector<const Unit*> near;
    Unit* comer = nullptr;
    // Listed from the far right to the far left, so that the list's order is not that of the places.
    for (int i = 150; i >= -150; --i) {
        const Vec3 pos(static_cast<float>(i) * 4, 0, 1);
        Unit* foe = Spawn(post, kMonsters, pos);
        if (LengthXZ(pos) < 32) near.push_back(foe);
        if (i == -100) comer = foe;
        if (i % 10 == 0) Spawn(post, kPlayers, pos + Vec3(0, 0, 40));
    }
    const Unit* farBox = Spawn(box, kMonsters, {0, 0, -50});
    Spawn(box, kMonsters, {0, 0, -70});
    const auto places = [&] {
        std::vector<Vec3> found;
        for (const Unit* unit : near) found.push_back(Pos(unit));
        return found;
    };

    View::Watched watched;
    model->FindWatched(watched);
    EXPECT_EQ(watched.foes, places());
    EXPECT_TRUE(watched.army.empty());
    EXPECT_EQ(watched.farBoxes, std::vector{Pos(farBox)});

    // One who comes from far off is seen where he stands now, in his place in the list: after those near.
    model->ResvWarp(comer, {-2, 0, 12}, {0, 0, 1}, /*byPortal=*/false);
    RunSteps(1);
    model->FindWatched(watched);
    near.push_back(comer);
    EXPECT_EQ(watched.foes, places());
    EXPECT_NEAR(Pos(comer).x, -2, 0.5f);
}

// The camera asks every frame; a foe summoned between two steps is in the next answer.
TEST_F(UnitsTest, TheArmysFightSeesASummonsBetweenSteps) {
    const UnitKit post = UnitKit("Post").Dummy();
    Start();
    SpawnLeader(post, {0, 0, 0});
    const Unit* side = Spawn(post, kPlayers, {5, 0, 0});
    EXPECT_FALSE(model->FindMyArmyFight());
    const Unit* foe = Spawn(post, kMonsters, {5, 0, -3});
    const std::optional<View::ArmyFight> fight = model->FindMyArmyFight();
    ASSERT_TRUE(fight && fight->armyFights);
    EXPECT_EQ(fight->side, Pos(side));
    EXPECT_EQ(fight->foe, Pos(foe));
}

// One of the army beyond the leader's screen is in the fight while the foe whom he fights stands within it, and not
// once that foe stands beyond it too.
TEST_F(UnitsTest, TheArmysFightTakesInAFarSideWhoseFoeStandsNear) {
    const UnitKit post = UnitKit("Post").Dummy();
    Start();
    SpawnLeader(post, {0, 0, 0});
    const Unit* side = Spawn(post, kPlayers, {0, 0, -14});
    Unit* foe = Spawn(post, kMonsters, {0, 0, -11});
    const std::optional<View::ArmyFight> fight = model->FindMyArmyFight();
    ASSERT_TRUE(fight && fight->armyFights);
    EXPECT_EQ(fight->side, Pos(side));
    EXPECT_EQ(fight->foe, Pos(foe));

    model->ResvWarp(foe, {0, 0, -17}, {0, 0, 1}, /*byPortal=*/false);
    RunSteps(2);
    const std::optional<View::ArmyFight> apart = model->FindMyArmyFight();
    EXPECT_FALSE(apart && apart->armyFights);
}

}  // namespace
}  // namespace Ostrevan::Ingame::Model
