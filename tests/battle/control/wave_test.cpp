/*
 * Checks when, where and in what number waves bring monsters, for spawners carried by a unit and
 * for one attached to a whole team. The fixture prepares a base unit with a spawner; a test fills
 * in its wave notes, starts the stage and places the base. Arrivals() then advances the battle and
 * turns the growth in living monsters into a list of times, while NotesAfter() catches warnings.
 * Both advance the same clock, so successive calls follow on from each other.
 */
#include "battle/control/control_fixture.h"
#include "battle/setup/records/defense_wave_data.h"

namespace Ostrevan::Ingame::Model {

namespace {

using namespace Setting;
using namespace Testing;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class WaveTest : public StageTest {
protected:
    WaveTest() {
        base.data().hasSpawner = true;
        waves().mobPool.prefabs = {UnitKit("Goblin").Dummy().node()};
        // The spawn place is an offset from the spawner: a base at (3, 0, 0) sends its goblin to
        // (3, 0, 2).
        waves().spawnPosDir.center = {0, 0, 2};
        waves().loopStartWaveNoteId = -1;
    }

    SpawnData& waves() { return base.data().spawnData; }

    // When each new monster appeared.
    std::vector<float> Arrivals(float seconds) {
        // The list is as long as the number of monsters gained, and new entries take the time of
        // the current step. No monster may die meanwhile, since a smaller count would drop times
        // already noted.
        std::vector<float> times;
        const size_t before = Living(kMonsters).size();
        for (int step = 1; step * kStep <= seconds; ++step) {
            RunSteps();
            times.resize(Living(kMonsters).size() - before, step * kStep);
        }
        return times;
    }

    // Times must agree within two and a half steps, and the number of arrivals must be equal.
    static auto At(std::vector<float> times) { return Pointwise(FloatNear(2.5f * kStep), times); }

    UnitKit base = UnitKit("Base").Dummy();
};

TEST_F(WaveTest, TheIntervalShrinksToItsMinimumAndAWaveMayBeDouble) {
    waves().waveNotes = {WaveNote(1)};
    waves().loopStartWaveNoteId = 0;
    waves().waveNoteInterval = 5;
    waves().hasWaveNoteIntervalDec = true;
    waves().waveNoteIntervalDec = 2;
    waves().waveNoteIntervalMin = 2;
    waves().doubleWaveIntervals = {2};
    Start();
    Unit* summoner = Spawn(base, kMonsters, {3, 0, 0});
    // The gaps are 5, then 5 - 2 = 3, then 2, because 3 - 2 = 1 is below the minimum. The wave
    // that follows two intervals, at 8 seconds, comes twice.
    EXPECT_THAT(Arrivals(12.5f), At({0, 5, 8, 8, 10, 12}));
    EXPECT_NEAR(Distance(Pos(Named("Goblin").front()), {3, 0, 2}), 0, 0.01f);

    model->NoMoreSummon(kWorld, /*byUnitEvent=*/true);
    EXPECT_THAT(Arrivals(5), ElementsAre());
    // The waves are held back, not used up, so the spawner still reports more to come.
    EXPECT_TRUE(summoner->GetSpawner()->HasMoreSpawn());
}

// A team's list knows whether any of its units spawns, as they come and go: a summoner goes on with his waves after
// another summoner and a plain unit listed before him are gone, and a team whose last summoner is gone spawns no more.
TEST_F(WaveTest, ASummonerSpawnsOnAfterOthersOfHisTeamAreGone) {
    waves().waveNotes = {WaveNote(1)};
    waves().loopStartWaveNoteId = 0;
    waves().waveNoteInterval = 1;
    Start();
    Unit* other = Spawn(base, kMonsters, {-3, 0, 0});
    Unit* plain = Spawn(UnitKit("Post").Dummy(), kMonsters, {0, 0, -4});
    Unit* summoner = Spawn(base, kMonsters, {3, 0, 0});
    monsters->DestroyUnit(other);
    monsters->DestroyUnit(plain);
    ASSERT_TRUE(summoner->GetSpawner());
    // The summoner's waves at about 0, 1 and 2 seconds. Had the destroyed one gone on as well,
    // there would be more.
    EXPECT_EQ(Arrivals(2.5f).size(), 3u);

    monsters->DestroyUnit(summoner);
    EXPECT_THAT(Arrivals(2), ElementsAre());
}

TEST_F(WaveTest, ALoopThatTakesNoTimeEndsTheSchedule) {
    waves().waveNotes.assign(3, WaveNote(1));
    // The loop covers notes 1 and 2, and no time passes in it, so repeating it would bring endless
    // monsters at one moment. Each note is played once instead, which makes 3.
    waves().loopStartWaveNoteId = 1;
    Start();
    Unit* summoner = Spawn(base, kMonsters, kZero3);
    EXPECT_EQ(Arrivals(1).size(), 3u);
    EXPECT_FALSE(summoner->GetSpawner()->HasMoreSpawn());
}

TEST_F(WaveTest, ATeamsWavesComeAtTheirGapsAndPlacesWithWarningsAndOneBoss) {
    auto* data = Marker(kZero3)->AddComponent<DefenseWaveData>();
    data->mobPool = waves().mobPool;
    data->spawnPosTrs = {Marker({-8, 0, 0}), Marker({0, 0, 8}), Marker({8, 0, 0})};
    data->waveNoteTimes = {2, 3};
    data->waveNotes = {WaveNote(2), WaveNote(1), WaveNote(3)};
    data->waveNotes[0].spawnInterval = 0.5f;
    WaveNote& last = data->waveNotes[2];
    last.specialMobs.prefabs = {UnitKit("Ogre").Dummy().node()};
    last.specialMobCountMin = last.specialMobCountMax = 2;
    last.specialMobIsBoss = last.warning = true;
    last.warningTime = -1;
    last.warningSpriteName = "ogres";
    // The team's spawner is attached after the stage is built and before it starts.
    Build();
    model->AttachDefenseWaveSpawner(monsters, data);
    Start();

    // The first wave comes at 2 seconds, with its second monster 0.5 later, and the next at 2 + 3
    // = 5. The third note has no gap of its own and takes the last one, so it comes at 8 and its
    // warning at 7.
    EXPECT_THAT(Arrivals(6.8f), At({2, 2.5f, 5}));
    EXPECT_THAT(NotesAfter(0), ElementsAre());
    EXPECT_THAT(NotesAfter(0.4f), ElementsAre("ogres"));
    // The two ogres are part of the wave's 3 monsters, not added to them.
    EXPECT_EQ(Arrivals(5).size(), 3u);

    const std::vector<Unit*> ogres = Named("Ogre");
    ASSERT_EQ(ogres.size(), 2u);
    // Both are special, but just the first of them becomes the boss.
    EXPECT_TRUE(ogres[0]->IsBoss() && !ogres[1]->IsBoss());
    EXPECT_NEAR(Pos(ogres[0]).x, 8, 1);
    EXPECT_FALSE(monsters->GetSpawner()->HasMoreSpawn());
}

TEST_F(WaveTest, ALoopingWarningComesBeforeEveryLap) {
    waves().waveNotes = {WaveNote(1), WaveNote(1)};
    waves().waveNotes[1].warning = true;
    waves().waveNotes[1].warningTime = -0.5f;
    waves().waveNoteInterval = 1;
    waves().loopStartWaveNoteId = 0;
    Start();
    Spawn(base, kMonsters, kZero3);
    EXPECT_EQ(NotesAfter(0.3f).size(), 0u);
    // The second note falls at 1, 3, 5 and 7 seconds, so the warnings come at 0.5, 2.5, 4.5 and
    // 6.5. The spans end at 0.3, 2.3 and 6.3 and hold none, one and two of them.
    EXPECT_EQ(NotesAfter(2).size(), 1u);
    EXPECT_EQ(NotesAfter(4).size(), 2u);
}

TEST_F(WaveTest, GuardsPatrolBehindTheFirstOfThemUntilTheyAreProvoked) {
    const UnitKit guard = UnitKit("Guard").Melee();
    // With a range of 1 the guards cannot notice the leader from their route, so nothing but the
    // call further down provokes them.
    guard.data().detectRange = 1;
    waves().mobPool.prefabs = {guard.node()};
    waves().waveNotes = {WaveNote(3)};
    waves().spawnPosDir.halfWidth = 2;
    FieldMob* post = PlaceMob(base, {-8, 0, 6});
    post->waveNotesForGuard = true;
    post->waypoints = {Marker({8, 0, 8}), Marker({-8, 0, 8})};
    Start();
    const Unit* leader = SpawnLeader(UnitKit("Leader").Dummy(), {0, 0, -10});
    Named("Base").at(0)->GetMonsterGroup()->GroupAd(true);

    RunFor(4);
    ASSERT_EQ(Named("Guard").size(), 3u);
    // They started around x = -8, so the whole group must be well on its way to the first
    // waypoint.
    for (const Unit* unit : Named("Guard")) EXPECT_TRUE(Pos(unit).x > -4 && Pos(unit).z > 3);

    // Called through one guard, it has to rouse the three of them, since they share a group.
    Named("Guard").at(0)->GetMonsterGroup()->GroupAd(true);
    RunFor(10);
    for (const Unit* unit : Named("Guard")) EXPECT_LT(Distance(Pos(unit), Pos(leader)), 3);
}

TEST_F(WaveTest, ASharedWaveComesFromTheBaseThatIsNearestOnFoot) {
    SetMap({".......",  //
            ".#####.",  //
            "...#...",  //
            "...#..."});
    waves().shareSpawnPosDir = true;
    waves().spawnPosDir.center = kZero3;
    waves().waveNotes = {WaveNote(1)};
    Start();
    SpawnLeader(UnitKit("Leader").Dummy(), BlockCenter(2, 3));
    Spawn(base, kMonsters, BlockCenter(4, 3));
    Spawn(base, kMonsters, BlockCenter(2, 0));
    RunSteps(3);
    ASSERT_EQ(Named("Goblin").size(), 2u);
    // The base at (4, 3) is 2 blocks from the leader in a straight line, but the wall makes it 16
    // steps on foot. From (2, 0) it is 3 blocks straight and 7 steps, so the goblins of both bases
    // appear there.
    for (const Unit* goblin : Named("Goblin")) EXPECT_LT(Distance(Pos(goblin), BlockCenter(2, 0)), 1);
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
