/*
 * Checks how a profile moves forward: stage runs with their stars, chests and energy, level-ups,
 * quests, the idle chest, reminders, and five weeks of daily visits. The tests call operations on
 * the data manager, which change the profile behind user() and fill the reward queue that Queue()
 * reads back. A run has to be started before its result is handed in, and Win does both. Time
 * moves just where a test moves it, so waiting times and daily limits can be checked to the
 * second. Rows loads small tables where a test depends on exact numbers.
 */
#include "core/tables/db_chest.h"
#include "core/tables/db_ingame_rule.h"
#include "core/tables/db_notice.h"
#include "core/tables/db_stage.h"
#include "core/tables/db_stage_type.h"
#include "engine/math/random.h"
#include "engine/services/platform_services.h"
#include "engine/services/wall_clock.h"
#include "player/event_mngr.h"
#include "player/player_fixture.h"
#include "player/quests/quest_cache_ctrl.h"

namespace Ostrevan::Testing {
namespace {

using testing::ElementsAre;

using ProgressTest = PlayerTest;

TEST_F(ProgressTest, AFirstWinPaysAllItsRewardsOnce) {
    // Stage 2 opens with the win of stage 1, so this start is refused and takes no energy.
    EXPECT_REFUSED(data->StageStart(0, 2, Done()));
    Win(1);
    EXPECT_THAT(Queue(), ElementsAre("Gold 921", "Gem 3", "BoxKey 1"));
    EXPECT_EQ(data->rewards.back().fromType, RewardFromType::Stage_3star);
    // A new profile's 30 energy less the 5 that one start costs.
    EXPECT_EQ(user().GetCurrentEnergy(), 25);
    // The win has closed the run, so a second result without a new start is refused.
    EXPECT_REFUSED(data->StageResult(0, 1, 1, true, {}, 0, Done()));

    // Gem and key belong to the first win. A repeat pays just the gold, and the line stays open up
    // to stage 2.
    Win(1);
    EXPECT_THAT(Queue(), ElementsAre("Gold 921"));
    EXPECT_EQ(user().GetProgress(0)->level, 2);
}

// The game's random source is also the battle's: a screen that first asks for a line's maps while a battle runs must
// find them dealt, or the deal takes draws from the battle.
TEST_F(ProgressTest, MapsAreDealtAsTheProfileArrivesAndAskingDrawsNothing) {
    Rows<DbStageType>("id,stage_min,stage_max,stage_count,cost\n0,1,8,5,5\n1,1,1,1,6\n2,1,1,1,7");
    // The emptied list is saved, so the restart has to deal five maps anew.
    user().progress.front().maps.clear();
    data->SaveDataToLocal();
    Restart();
    // Read straight from the list, because GetProgress deals missing maps itself and would hide
    // that the start had not.
    EXPECT_EQ(user().progress.front().maps.size(), 5);

    // A copy of the stream's state. If the copy taken after GetProgress gives the same next
    // number, nothing was drawn in between.
    RandomStream before = Random::Stream();
    ASSERT_NE(user().GetProgress(0), nullptr);
    RandomStream after = Random::Stream();
    EXPECT_EQ(after.Next(), before.Next());
}

// Both lines start from the same seed and deal five maps. If the deal drew once for each stage of
// the line, the line of 50 would leave the stream further on than the line of 8, and the next
// numbers would differ.
TEST_F(ProgressTest, ALongerLineTakesNoMoreDrawsToDeal) {
    std::vector<uint32_t> next;
    for (int last : {8, 50}) {
        Rows<DbStageType>(
            fmt::format("id,stage_min,stage_max,stage_count,cost\n0,1,{},5,5\n1,1,1,1,6\n2,1,1,1,7", last));
        user().progress.front().maps.clear();
        Random::Seed(7);
        ASSERT_NE(user().GetProgress(0), nullptr);
        EXPECT_EQ(user().progress.front().maps.size(), 5);
        next.push_back(Random::Stream().Next());
    }
    EXPECT_EQ(next[0], next[1]);
}

// The cases run in order on one profile, and stars earned in different runs add up. The second
// case earns the star for winning. The third adds the one for time, as 180 is still within the
// limit, but its four flags do not match the three chests. The fourth is too slow but opens
// exactly the three chests, which completes the 3 stars.
TEST_F(ProgressTest, StarsFollowTheTimeAndTheChests) {
    const struct {
        bool won;
        int time;
        std::vector<bool> goals;
        int stars;
        int gold;
    } cases[] = {{false, 1, {true, true, true}, 0, 901},
                 {true, 181, {true, false, true}, 1, 621},
                 {true, 180, {true, true, true, true}, 2, 921},
                 {true, 181, {true, true, true}, 3, 921}};
    for (const auto& [won, time, goals, stars, gold] : cases) {
        EXPECT_SUCCEEDS(data->StageStart(0, 1, Done()));
        EXPECT_SUCCEEDS(data->StageResult(0, 1, time, won, goals, 2, Done()));
        EXPECT_EQ(user().GetStar(), stars);
        // A chest holds 300 gold and a win adds 21, a loss 1: 1 + 3 * 300 = 901, 21 + 2 * 300 =
        // 621, 21 + 3 * 300 = 921. A fourth flag pays nothing extra.
        EXPECT_EQ(data->rewards.front().count, gold);
    }
}

TEST_F(ProgressTest, ARetriedRunHasChestsAgainAndCostsNoEnergy) {
    EXPECT_SUCCEEDS(data->StageStart(0, 1, Done()));
    // Taken after the start has been paid for, so that any charge made by a retry shows up in the
    // last comparison.
    const int energy = user().GetCurrentEnergy();
    data->StageRetry(0, 1);
    EXPECT_EQ(user().GetProgress(0)->goals.size(), 3);
    // Handing in a result empties the goals, even after a loss. Without a retry there would be no
    // chests for another result.
    EXPECT_SUCCEEDS(data->StageResult(0, 1, 9, false, {true, true, true}, 0, Done()));
    EXPECT_TRUE(user().GetProgress(0)->goals.empty());

    // Stage 2 is not the stage that was played, so the retry deals no chests.
    data->StageRetry(0, 2);
    EXPECT_TRUE(user().GetProgress(0)->goals.empty());
    data->StageRetry(0, 1);
    EXPECT_EQ(user().GetProgress(0)->goals.size(), 3);
    EXPECT_EQ(user().GetCurrentEnergy(), energy);
    EXPECT_SUCCEEDS(data->StageResult(0, 1, 9, true, {true, true, true}, 0, Done()));
    EXPECT_EQ(user().GetStar(), 3);
}

TEST_F(ProgressTest, ARevivalCostsATicketUnlessItIsFree) {
    EXPECT_SUCCEEDS(data->StageStart(0, 1, Done()));
    // No ticket is held and the revival is not marked as free, so it is refused. The free one then
    // succeeds without a ticket.
    EXPECT_REFUSED(data->StageRevive(0, 1, 9, false, Done()));
    EXPECT_SUCCEEDS(data->StageRevive(0, 1, 9, true, Done()));
    user().revival = 1;
    EXPECT_SUCCEEDS(data->StageRevive(0, 1, 9, false, Done()));
    EXPECT_EQ(user().revival, 0);
}

TEST_F(ProgressTest, ASweepPaysEveryRunWithItsDraws) {
    Rows<DbStage>("id,starTime,reward\n1,120,{'scrolls':[{'count':2,'min':1,'max':1}]}");
    Win(1, 500);
    // At 500 the win is over the star time of 120, so the stage lacks a star and cannot be swept
    // yet.
    EXPECT_REFUSED(data->SweepStage(0, 1, 1, Done()));
    Win(1);
    // Two wins have left 30 - 2 * 5 = 20 energy, and five runs need 25. A negative count must not
    // give energy back, and the cost of kIntMax runs does not fit in an int.
    for (const int times : {5, -1, kIntMax}) EXPECT_REFUSED(data->SweepStage(0, 1, times, Done()));

    // The two wins have already paid scrolls, which would spoil the count below.
    user().scrolls.clear();
    EXPECT_SUCCEEDS(data->SweepStage(0, 1, 3, Done()));
    // Three runs of three chests at 300 gold each.
    EXPECT_EQ(Queue().front(), "Gold 2700");
    // Equal scrolls may share a stack, so the stacks are summed: 3 runs * 2 draws * 1 scroll = 6.
    int scrolls = 0;
    for (const Scroll& scroll : user().scrolls) scrolls += scroll.stack;
    EXPECT_EQ(scrolls, 6);
}

// A card takes tokens up to 30, and just 201 has room here, for 5. The first chest takes 4 of them
// and the second the 1 that is left. The third finds no room and turns into an item, although the
// item chance is next to nothing.
TEST_F(ProgressTest, ChestsKeepToTheCardsRoomAndPassTheirTurn) {
    Rows<DbChest>("id,token_chance,token_min,token_max,item_chance,item_grade_min,item_grade_max\n1,1.1,4,4,0.001,2,2");
    user().tokens = {Token(101, 30), Token(201, 25), Token(203, 30), Token(207, 30)};
    std::vector<RewardFigure> chests = data->GenerateGoals(1);
    EXPECT_EQ(chests[0].GetTokenCount(), 4);
    EXPECT_EQ(chests[1].GetTokenCount(), 1);
    EXPECT_EQ(chests[2].items.at(0).grade, 2);

    user().tokens[1].stack = 30;
    for (const RewardFigure& chest : data->GenerateGoals(1)) EXPECT_EQ(chest.rewardType(), RewardType::Item);
}

TEST_F(ProgressTest, AStageWithoutAChestRowCanBeWon) {
    // Without a chest row the 900 gold of the chests is missing, and the 21 for the win remain.
    DbChest::instance()->Clear();
    Win(1);
    EXPECT_EQ(Queue().front(), "Gold 21");
}

TEST_F(ProgressTest, TheWeekdayAndAnAdEachDoubleThePlayReward) {
    // Saturday 11:00 in UTC, four hours before the game's day turns.
    EventMngr::instance()->SetNetworkTime(kStart + 5 * kDay - kHour);
    ASSERT_EQ(EventMngr::instance()->GetDayOfWeekLocalId(), 18006);
    // Opens the line far enough for stage 4 to be started.
    user().GetProgress(0)->level = 5;
    Win(4);
    EXPECT_EQ(data->expUp, 20);
    // Twice the usual 921.
    EXPECT_EQ(Queue().front(), "Gold 1842");

    EXPECT_TRUE(data->CanPlayRewardAdUp());
    EXPECT_SUCCEEDS(data->ShowRewardAd(AdType::PlayRewardUp, Done()));
    // The ad pays the same amount once more on top of what was already given, rather than the new
    // total.
    EXPECT_THAT(Queue(), ElementsAre("Gold 1842"));
    // The ad's reward has been paid, so asking for it again is refused.
    EXPECT_REFUSED(data->GetAdReward(AdType::PlayRewardUp, Done()));
}

TEST_F(ProgressTest, LevelUpsPayTheLevelsLeftAndSumsStopAtTheLimit) {
    // One below the limit, so that adding 2 or 40 would overflow an int.
    user().gold = user().revival = kIntMax - 1;
    user().tokens = {Token(201, kIntMax - 1)};
    Grant("{'exp':250,'gold':40,'revival':2,'tokens':[{'type':201,'stack':2}]}");
    data->LevelUpUserToCurrent(nullptr);
    // The queue shows the amounts granted, not the smaller ones that still fitted. The two gem
    // entries come from the two level-ups.
    EXPECT_THAT(Queue(), ElementsAre("Gold 40", "Revival 2", "Token 2", "Gem 1", "Gem 2"));
    // A level takes 100 experience here: 250 makes two levels and leaves 50. Each level also
    // brings 2 energy, from 30 to 34.
    EXPECT_EQ(std::tuple(user().level, user().exp, user().GetCurrentEnergy()), std::tuple(3, 50, 34));
    EXPECT_THAT((std::array{user().gold, user().revival, user().tokens[0].stack}), testing::Each(kIntMax));
}

TEST_F(ProgressTest, EnergyRefillsInWholeTicks) {
    ASSERT_TRUE(user().UseEnergy(2));
    EXPECT_EQ(user().nextEnergyTickRestTime(), 600);
    EXPECT_EQ(user().GetEnergyFullRestTime(), 1200);
    // One tick of 600 seconds has passed and 1 second of the next, so 28 becomes 29.
    WallClock::Advance(601);
    EXPECT_EQ(user().GetCurrentEnergy(), 29);

    // With these rule rows loaded, a new profile still starts with 30 energy.
    Rows<DbIngameRule>("id,value\n10001,1\n10002,2");
    EXPECT_EQ(User::MakeNew()->GetCurrentEnergy(), 30);
}

TEST_F(ProgressTest, TutorialsNoticesTalentsAndNamesComeInOrder) {
    EXPECT_REFUSED(data->CompleteTutorial(2, Done(), false));
    data->CompleteTutorial(1, Done(), false);
    // The callback's number is the next tutorial step.
    EXPECT_EQ(Await().number, 2);
    EXPECT_EQ(std::tuple(user().tutorial, user().gem), std::tuple(2, 7));

    // Brings the 7 gems to 199, one short of what the second change of name costs.
    Rows<DbNotice>("id,reward\n3,{'gem':192}");
    user().notice = 1;
    EXPECT_SUCCEEDS(data->GetNoticeReward(Done()));
    EXPECT_REFUSED(data->GetNoticeReward(Done()));

    // Refused at level 1. At level 2 the same call succeeds and takes 500 of the 10000 gold.
    EXPECT_REFUSED(data->TalentUp(Done()));
    user().level = 2;
    EXPECT_SUCCEEDS(data->TalentUp(Done()));
    EXPECT_EQ(user().gold, 9500);

    // The first name is free and the next costs 200 gems. With 199 the name stays "Free"; one more
    // gem pays for "Paid" and leaves 0.
    data->SetUserName("Free", nullptr);
    data->SetUserName("TooDear", nullptr);
    EXPECT_EQ(user().name, "Free");
    ++user().gem;
    data->SetUserName("Paid", nullptr);
    EXPECT_EQ(std::tuple(user().name, user().gem), std::tuple("Paid", 0));
}

TEST_F(ProgressTest, NewModesAndTheReviewAreAnnouncedOnce) {
    user().GetProgress(0)->level = 11;
    // However the messages are spread over the three visits, none may come twice.
    for (int visit = 0; visit < 3; ++visit) data->CheckWithStageLevel();
    EXPECT_THAT(ui->shown, ElementsAre("review", "3062", "3055"));
}

TEST_F(ProgressTest, TheIdleChestPaysHourlyUpToADay) {
    Rows<DbChest>("id,gold_max,token_max\n1,14400,20");
    user().tokens = {Token(101, 30), Token(201, 22), Token(203, 30), Token(207, 30)};
    data->UpdateTimeReward();
    // One second short of the first full hour, before which the chest pays nothing, with or
    // without an ad.
    WallClock::Advance(kHour - 1);
    EXPECT_REFUSED(data->GetTimeReward(Done()));
    EXPECT_REFUSED(data->GetTimeRewardWithAd(Done()));

    WallClock::Advance(61);
    EXPECT_SUCCEEDS(data->GetTimeRewardWithAd(Done()));
    // The chest makes one gold a second and the ad doubles it: 3660 seconds give 7320, or 7318 if
    // a second is lost to rounding. Card 201 has 22 tokens and room for 8.
    EXPECT_THAT(Queue(), ElementsAre(testing::MatchesRegex("Gold 73(18|20)"), "Token 8"));

    // The chest's tokens fill the last room of the last card, and must still arrive.
    user().FindToken(201)->stack = 27;
    // Leaves just the second payout in the queue.
    data->ClearRewards();
    WallClock::Advance(2 * kDay);
    EXPECT_SUCCEEDS(data->GetTimeReward(Done()));
    // Two days away still pay one day, 86400 seconds.
    EXPECT_THAT(Queue(), ElementsAre(testing::MatchesRegex("Gold 86(399|400)"), "Token 3"));
}

TEST_F(ProgressTest, QuestLinesMoveOnAndSortWhatCanBeClaimedFirst) {
    QuestCacheCtrl& quests = *QuestCacheCtrl::instance();
    quests.Reload();
    EXPECT_FALSE(quests.HasCompleted());
    EXPECT_EQ(quests.GetQuestCache(5), nullptr);
    EXPECT_EQ(quests.GetQuestCacheSet(4)->GetCardQuestCacheSets()->at(0)->GetSetId(), 201);

    for (const int level : {1, 2, 3}) Win(level);
    // Claiming step 11 moves the line on to step 12, which the three wins have completed as well.
    // A claimed step cannot be claimed twice.
    for (const int step : {11, 12}) {
        quests.UpdateAllQuests();
        EXPECT_EQ(quests.GetQuestCache(1)->GetQuestId(), step);
        EXPECT_TRUE(quests.GetQuestCache(1)->IsCompleted());
        EXPECT_SUCCEEDS(data->GetQuestReward(1, step, false, Done()));
        EXPECT_REFUSED(data->GetQuestReward(1, step, false, Done()));
    }
    // Set directly on the profile, so Reload has to pick it up before the lines are sorted.
    user().talent = 5;
    quests.Reload();
    quests.Sort();
    std::vector<int> order;
    for (const auto& line : *quests.GetQuestCacheSet(1)->GetQuestCaches()) order.push_back(line->GetQuestType());
    EXPECT_THAT(order, ElementsAre(7, 6, 1));
}

TEST_F(ProgressTest, RemindersFollowTheProfileAndTheConsent) {
    LoadTexts("id,english\n19001,energy\n19002,.\n19005,box\n19006,.\n19007,chest\n19008,.\n19009,gift\n19010,.");
    // Seconds until each pending reminder with this title. A failed insert means that two of them
    // fire at the same moment.
    const auto delays = [](std::string_view title) {
        std::set<int> found;
        for (const Notification& note : PlatformServices::Get().notifications->Pending()) {
            if (note.title == title) {
                EXPECT_TRUE(found.insert(ToInt(note.fireTime - WallClock::Now())).second);
            }
        }
        return found;
    };
    // It is now 19:00 in UTC, four hours after the day has turned.
    WallClock::Advance(7 * kHour);
    EXPECT_SUCCEEDS(data->StageStart(0, 1, Done()));
    // Pausing a second time must replace the reminders of the first pause, not add to them.
    for (const bool paused : {true, false, true}) world->SetPaused(paused);
    // Five missing energy at 600 seconds each.
    EXPECT_THAT(delays("energy"), ElementsAre(3000));
    EXPECT_THAT(delays("box"), ElementsAre());
    // Midnight, six and noon in UTC, counted from 19:00.
    EXPECT_THAT(delays("chest"), ElementsAre(5 * kHour, 11 * kHour, 17 * kHour));
    EXPECT_EQ(delays("gift").size(), 8u);
    // The first gift reminder comes with the next turn of the day, at 15:00 in UTC.
    EXPECT_EQ(*delays("gift").begin(), 20 * kHour);

    data->SetNotificationAgree(false);
    // Registering without consent also removes what was pending.
    data->RegisterNotifications();
    EXPECT_TRUE(PlatformServices::Get().notifications->Pending().empty());
}

// Each day's visit is a new start of the game, one second after the day has turned. The tenth day is skipped.
TEST_F(ProgressTest, AProfileLivesThroughFiveWeeks) {
    // Sets the clock to a second after the previous turn of the day, so that the loop's first step
    // lands on day 0.
    WallClock::Advance(3 * kHour + 1 - kDay);
    user().gem = 10;
    data->SaveGame();
    int visits = 0;
    int passRewards = 0;
    for (int day = 0; day < 35; ++day) {
        WallClock::Advance(kDay);
        if (day == 9) continue;
        SCOPED_TRACE(day);
        ++visits;
        data->SaveGame();
        const std::string saved = Snapshot();
        Restart();
        // Saving and loading must bring back the same profile on each visit.
        ASSERT_EQ(Snapshot(), saved);
        QuestCacheCtrl& quests = *QuestCacheCtrl::instance();
        quests.Reload();

        if (day == 0) {
            EXPECT_SUCCEEDS(data->Buy(13, Done()));
        }
        // Claims until nothing is left. The total must come to 30 although a day is skipped.
        for (; user().GetMonthRewardCount() > 0; ++passRewards) EXPECT_SUCCEEDS(data->Buy(14, Done()));

        // The gold follows the number of visits, the revivals the days in a row. On day 10, the
        // tenth visit, the row starts again: the gold is 9 % 3 + 1 = 1 and the revivals 0 % 2 + 1
        // = 1, where an unbroken row would give 2.
        const int inARow = day < 9 ? day : day - 10;
        EXPECT_SUCCEEDS(data->Attend(Done()));
        EXPECT_THAT(Queue(), ElementsAre(fmt::format("Gold {}", (visits - 1) % 3 + 1),
                                         fmt::format("Revival {}", inARow % 2 + 1)));
        EXPECT_REFUSED(data->Attend(Done()));
        data->AttendFirst(Done());
        EXPECT_EQ(Await().success, day < 2);

        // The win and the five sweeps below need exactly 30.
        EXPECT_GE(user().GetCurrentEnergy(), 30);
        EXPECT_FALSE(quests.GetQuestCacheSet(2)->HasCompleted());
        Win(visits);
        EXPECT_SUCCEEDS(data->SweepStage(0, visits, 5, Done()));
        for (const int type : {2, 3}) {
            quests.UpdateAllQuests();
            ASSERT_TRUE(quests.GetQuestCache(type)->IsCompleted());
            EXPECT_SUCCEEDS(data->GetQuestReward(type, type * 10 + 1, true, Done()));
            EXPECT_REFUSED(data->GetQuestReward(type, type * 10 + 1, true, Done()));
        }

        for (int view = 0; view < 3; ++view) {
            data->ShowRewardAd(AdType::Gem, Done());
            // Two gem ads a day are paid, the third is refused.
            EXPECT_EQ(Await().success, view < 2);
        }
        EXPECT_SUCCEEDS(data->ShowRewardAd(AdType::Box, Done()));
        EXPECT_SUCCEEDS(data->Buy(2, Done()));
        if (day > 0) {
            EXPECT_SUCCEEDS(data->GetTimeReward(Done()));
        }
        // These may fail on some visits, so just their combined effect is checked after the loop.
        data->Buy(4, nullptr);
        data->LevelUpCard(kMinion, nullptr);
        data->LevelUpItem(1, nullptr);
    }
    EXPECT_EQ(passRewards, 30);
    // Six runs a visit give 10 experience each. 34 visits make 2040, which is 20 levels above the
    // first.
    EXPECT_EQ(user().level, 1 + visits * 60 / 100);
    EXPECT_EQ(user().GetStar(), visits * 3);
    EXPECT_EQ(std::ssize(user().items), visits);
    EXPECT_TRUE(data->GetUserCard(kMinion)->isMaxLevel());
    EXPECT_EQ(data->GetUserItem(1)->level, 2);

    // A game that stays open sees the day turn too.
    WallClock::Advance(kDay - 2);
    // One second before the day turns, so the claimed daily quests stay closed. The next second is
    // the turn itself and opens them again.
    QuestCacheCtrl::instance()->CheckDay();
    EXPECT_TRUE(QuestCacheCtrl::instance()->GetQuestCacheSet(2)->HasNoMoreQuests());
    WallClock::Advance(1);
    QuestCacheCtrl::instance()->CheckDay();
    EXPECT_FALSE(QuestCacheCtrl::instance()->GetQuestCacheSet(2)->HasNoMoreQuests());
    EXPECT_EQ(user().actCounter.stagePlay_daily, 0);
    EXPECT_THAT(log.problems, ElementsAre());
}

}  // namespace
}  // namespace Ostrevan::Testing
