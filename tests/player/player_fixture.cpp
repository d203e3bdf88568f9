/*
 * Builds the small game that the player tests run in: rows for the tables, a virtual clock, a
 * fixed random seed, and the managers with a UI that records what it is told. The constructor sets
 * up what is global and then calls Restart(), which replaces only the world and opens the same
 * folder again, so saves outlive it. Operations report through Done(), and Await() runs frames
 * until that report has come. The destructor puts the global state back for the next test.
 */
#include "player/player_fixture.h"

#include "battle/setup/loader/prefab_store.h"
#include "core/tables/db_ability.h"
#include "core/tables/db_ad.h"
#include "core/tables/db_attendance.h"
#include "core/tables/db_buff.h"
#include "core/tables/db_card.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_chest.h"
#include "core/tables/db_grade.h"
#include "core/tables/db_ingame_rule.h"
#include "core/tables/db_item.h"
#include "core/tables/db_item_secondary.h"
#include "core/tables/db_lv_ability.h"
#include "core/tables/db_lv_item.h"
#include "core/tables/db_lv_unit.h"
#include "core/tables/db_lv_user.h"
#include "core/tables/db_notice.h"
#include "core/tables/db_quest.h"
#include "core/tables/db_quest_type.h"
#include "core/tables/db_scroll.h"
#include "core/tables/db_shop.h"
#include "core/tables/db_stage.h"
#include "core/tables/db_stage_type.h"
#include "core/tables/db_talent.h"
#include "core/tables/db_tutorial.h"
#include "core/tables/db_unit.h"
#include "engine/base/content.h"
#include "engine/base/enum_names.h"
#include "engine/math/random.h"
#include "engine/services/data_folder.h"
#include "engine/services/http.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "engine/services/wall_clock.h"
#include "player/ad_mngr.h"

namespace Ostrevan::Testing {

namespace {

void LoadCardTables() {
    Rows<DbCard>(R"(id,type,sp,uIds,skills,ability1_id,ability2_id
                    101,0,0,1,[7],1,2
                    201,1,10,2,[7],1,2
                    203,1,10,2,[7],1,2
                    207,1,10,2,[7],1,2
                    209,1,10,2,[7],1,2
                    1001,2,0,3,[7],1,2
                    2001,3,0,4,[7],1,2)");
    Rows<DbLvUnit>("id,token,gold\n1,10,100\n2,20,200\n3,0,0");
    Rows<DbLvAbility>("id,token,gold\n1,5,50\n2,0,0");
    Rows<DbGrade>(R"(id,weight,composeCost,decomposeScroll,decomposeGold,gradeUpChance
                     1,1,300,2,40,1.1
                     2,1,600,4,80,0
                     3,1,0,8,160,0)");
    Rows<DbItem>("id,type,stat,statVal,cardskill_id\n1,1,1,0.5,0\n2,2,14,2.5,31\n3,3,12,0.25,0");
    Rows<DbItemSecondary>("id,stat,value\n1,4,0.125");
    Rows<DbLvItem>("id,grade,scroll,cost\n0,1,0,0\n1,1,3,70\n2,2,5,90\n3,0,0,0");
    Rows<DbScroll>("id,price\n1,10\n2,10\n3,10");
}

void LoadProgressTables() {
    Rows<DbIngameRule>("id,value\n5,6\n6,99.5\n8,3\n10001,600\n10002,1\n10003,30\n200000,14");
    Rows<DbStageType>("id,stage_min,stage_max,stage_count,cost\n0,1,1,1,5\n1,1,1,1,6\n2,1,1,1,7");
    for (int level = 1; level <= 60; ++level) {
        // The reward cells are passed as an argument because fmt would read their braces as
        // placeholders if they stood in the format itself.
        Rows<DbStage>(fmt::format("id,starTime,baseReward,reward,firstReward,starReward\n{},120,{}", level,
                                  "{'exp':10,'gold':1},{'gold':20},{'gem':3},{'boxKey':1}"));
        Rows<DbChest>(fmt::format("id,gold_min,gold_max\n{},300,300", level));
        // The level is used twice: level 7 needs 100 experience and gives 7 gems.
        Rows<DbLvUser>(fmt::format("id,exp,energy,gem\n{0},100,2,{0}", level));
        Rows<DbTalent>(fmt::format("id,type,cost,value\n{},1,500,0.1", level));
    }
    Rows<DbTalentType>("id,stat\n1,1");
    Rows<DbTutorial>("id,stage,reward\n1,1,{'gem':7,'boxKey':2}\n2,2,");
    Rows<DbAttendance>(R"(id,type,day,reward
                          1,1,1,{'gem':50}
                          2,1,2,{'gem':60}
                          3,2,1,{'gold':1}
                          4,2,2,{'gold':2}
                          5,2,3,{'gold':3}
                          6,3,1,{'revival':1}
                          7,3,2,{'revival':2})");
    Rows<DbQuestType>("id,tab,category,card_id\n1,1,1,0\n2,2,2,0\n3,2,9,0\n4,4,17,201\n5,0,1,0\n6,1,4,0\n7,1,6,0");
    Rows<DbQuest>(R"(id,type,value,reward
                     11,1,1,{'gem':1}
                     12,1,3,{'gem':2}
                     21,2,2,{'gold':9}
                     31,3,1,{'gem':5}
                     41,4,2,{'gem':4}
                     51,5,1,
                     61,6,1,
                     71,7,5,)");
}

void LoadShopTables() {
    Rows<DbBuff>("id,time\n1,3600\n2,600\n3,3600\n4,600");
    Rows<DbAd>(R"(id,period,max,cool,android,reward
                  3,0,0,7200,video,{'items':[{'itemType':1}]}
                  4,86400,2,0,video,{'items':[{'item_id':2,'grade':1}]}
                  5,86400,2,0,video,{'gem':10}
                  6,86400,9,0,video,
                  11,86400,9,0,video,{'buffs':[{'type':2}]}
                  13,86400,9,0,video,
                  14,86400,1,0,,{'energy':5})");
    // Product 5 is paid for with ad 11, so that row has to exist in the ad table above.
    Rows<DbShop>(R"(id,order,costType,cost,rewardType,discount,discountMaxStack,buyCool,ad,productLimit,token,rewardJson
                    1,9,2,120,1,10,3,0,0,0,,{'gold':1000}
                    2,8,1,100,5,0,0,600,0,0,,{'scrolls':[{'count':2,'min':1,'max':1}]}
                    3,7,12,0,6,0,0,0,0,0,goldKey,{'items':[{'itemType':2}]}
                    4,6,2,10,8,0,0,0,0,0,,{'tokens':[{'count':4,'min':99,'max':99}]}
                    5,5,4,0,10,0,0,0,11,0,,{'buffs':[{'type':2}]}
                    6,0,2,10,4,0,0,0,0,0,,{'revival':1}
                    12,1,2,10,12,0,0,0,0,0,,{'gold':1}
                    13,2,2,10,13,0,0,0,0,0,,{'gold':1}
                    14,0,3,0,14,0,0,0,0,0,,{'gold':30}
                    16,3,2,10,16,0,0,0,0,2,,{'gold':1}
                    17,4,2,10,17,0,0,0,0,0,,{'gem':5})");
}

}  // namespace

// Turns the readable rows of the tests into proper CSV: 1,{'gem':5} becomes 1,"{""gem"":5}", so
// commas inside the JSON don't split the cell. Brackets must be balanced, and an apostrophe is
// turned into quotes wherever it stands, also outside of JSON.
std::string QuoteJsonCells(std::string_view csv) {
    std::string quoted;
    int depth = 0;
    for (const char letter : csv) {
        // The depth changes only at a bracket, as the && stops before it otherwise. The quote is
        // added at the outermost one, so nested lists stay inside their cell.
        if ((letter == '{' || letter == '[') && depth++ == 0) quoted += '"';
        quoted += letter == '\'' ? "\"\"" : std::string(1, letter);
        if ((letter == '}' || letter == ']') && --depth == 0) quoted += '"';
    }
    return quoted;
}

// The former content folder is remembered before it is replaced. Tables, clock and seed are ready
// before Restart(), because that already loads the profile.
PlayerTest::PlayerTest() : _contentFolder(Content::Folder()) {
    Content::SetFolder(_content.path());
    Files::Replace(_content.path() / "settings.json", R"({"requestTimeout": 10, "leaderboardId": "stars",
        "levelAchievementIds": ["ten", "twenty"], "storePage": "market://details?id={0}"})");
    WallClock::SetVirtual(kStart);
    Random::Seed(1);
    LoadCardTables();
    LoadProgressTables();
    LoadShopTables();
    Restart();
}

PlayerTest::~PlayerTest() {
    // Faults are switched off first so that the end of the world doesn't meet them. The world goes
    // before the tables, the clock and the content folder that its objects may still use.
    Files::SetFaultInjector(nullptr);
    world.reset();
    ClearTables();
    WallClock::UseMachine();
    Content::SetFolder(_contentFolder);
}

void PlayerTest::Restart() {
    // This destroys the old world with its managers, so data and ui are invalid until they are set
    // again below. Pointers that a test took from them earlier must not be used afterwards.
    world.emplace();
    // ASSERT_EQ returns from the function and so can't stand in a constructor, but it can here.
    ASSERT_EQ(DataFolder::Open(folder.path()), std::nullopt);
    // Values set during an earlier run, such as server addresses, have to be set again by the
    // test.
    Settings::Override(folder.path() / "settings.json");
    Preferences::Open(folder.path() / "preferences.json");
    Node* managers = Node::Create("Managers");
    data = managers->AddComponent<DataMngr>(managers->AddComponent<PrefabStore>());
    managers->AddComponent<AdMngr>();
    ui = managers->AddComponent<RecordingUi>();
    // The UI is connected before the profile is loaded, so messages from loading are recorded too.
    data->SetDataMngrUI(ui);
    EXPECT_SUCCEEDS(data->GetUserData(Done()));
}

void PlayerTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Answers are waited for before the frame, so the frame can handle them and the result
        // doesn't depend on how fast the network was.
        Http::WaitForAnswers();
        world->RunFrame(0.1f);
    }
}

Outcome PlayerTest::Await() {
    // Holding the outcome keeps it alive and the same while frames run, even if a callback asks
    // for a new one.
    const std::shared_ptr<Outcome> outcome = _outcome;
    // At most 100 frames are run, so an operation that never reports fails the count below instead
    // of hanging the test.
    for (int frame = 0; frame < 100 && outcome->calls == 0; ++frame) RunFrames();
    // Two more frames give a wrong second report the chance to show up in the count.
    RunFrames(2);
    EXPECT_EQ(outcome->calls, 1);
    return *outcome;
}

void PlayerTest::Grant(std::string_view bundle) {
    // The figure lives until the end of this statement, which covers the call that takes the bare
    // pointer.
    data->GetReward(RewardFigure::MakeFromDbJson(ReplaceAll(bundle, "'", "\"")).get());
}

void PlayerTest::Win(int level, int time) {
    // The start has to be answered before the result is sent.
    EXPECT_SUCCEEDS(data->StageStart(0, level, Done()));
    EXPECT_SUCCEEDS(data->StageResult(0, level, time, true, {true, true, true}, 0, Done()));
}

std::string PlayerTest::Snapshot() {
    user().GetProgress(0);  // Deals the maps, as any look at the progress does.
    User copy = user();
    // The time of saving is cleared, on a copy, so that snapshots compare equal when nothing but
    // that time differs.
    copy.savedTime = 0;
    return copy.ToJsonText();
}

std::vector<std::string> PlayerTest::Queue() const {
    std::vector<std::string> queue;
    for (const Reward& reward : data->rewards)
        queue.push_back(fmt::format("{} {}", EnumName(reward.type), reward.count));
    return queue;
}

}  // namespace Ostrevan::Testing
