// Whole battles on the shipped stages, played by the bot.
#include <gtest/gtest.h>

#include <sstream>

#include "app/stage_option.h"
#include "battle/model/common/summon_args.h"
#include "battle/model/marbles/marble_mngr.h"
#include "battle/model/model_handler_impl.h"
#include "battle/model/model_mngrs.h"
#include "battle/model/tilemap/tile_grid.h"
#include "battle/model/tilemap/tile_map.h"
#include "battle/model/units/i_squad.h"
#include "battle/model/units/sp.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"
#include "battle/setup/records/unit_model_id.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/manager/ui_mngr.h"
#include "core/tables/db_encoder.h"
#include "core/tables/db_stage.h"
#include "core/tables/db_stage_sprint.h"
#include "core/tables/db_stage_tower.h"
#include "drive/bot/fight.h"
#include "drive/driver.h"
#include "engine/base/content.h"
#include "engine/base/json.h"
#include "engine/math/random.h"
#include "engine/scene/templates.h"

namespace Ostrevan::Testing {
namespace {

using namespace Driving;
using namespace Ingame::Model;

// Lets a bot fight whole battles and checks their outcome, the rules that must hold in every step,
// and that a battle can be repeated exactly. The stages are read straight from the shipped tables,
// as the list of tests is built from them. Play opens one stage in a driver of its own, and Fight
// then runs the battle and calls back after steps or frames. The referee, the hashes and the
// counters are such callbacks, and the referee ends a fight by throwing. Other tests compare
// several runs or measure what a battle leaves behind and costs to draw.
struct Stage {
    std::string kind;
    int id = 1;
    int level = 1;

    // Also names the parameterized tests, so kind and id are joined without a separator: test
    // names allow no colon. Stage 5 becomes "stage5".
    friend void PrintTo(const Stage& stage, std::ostream* out) { *out << stage.kind << stage.id; }
};

// Only the kind is given, so id and level keep their defaults of 1.
const Stage kFirstStage{"stage"};
// By then a player has added a Wyvel and two minions to the three that he began with.
constexpr int kFullDeckLevel = 9;

template <class Table>
void AddStages(const char* kind, std::vector<Stage>& stages) {
    Table table;
    // Fills a table local to this call. If the file cannot be read the table stays empty and no
    // stage is added.
    if (const auto stored = Content::Read(table.GetClientFilePath())) table.Read(DbEncoder::DecodeDb(*stored), true);
    // Read through the record: a lookup by id goes to the table's one instance, which is not loaded yet.
    for (int id : table.GetKeys()) {
        const auto* record = table.GetRecord(id);
        // A missing record or a level of 0 becomes level 1, while a level of 7 stays 7.
        stages.push_back({kind, id, std::max(1, record ? record->GetInt(Table::Int::level_unit) : 0)});
    }
}

std::vector<Stage> AllStages() {
    std::vector<Stage> stages;
    AddStages<DbStage>("stage", stages);
    AddStages<DbStageTower>("tower", stages);
    AddStages<DbStageSprint>("sprint", stages);
    // The proving grounds bring their own decks. The fifth holds more cards than the HUD has buttons.
    for (int id : {901, 902, 903, 904}) stages.push_back({"test", id});
    return stages;
}

// The game, opened on a stage with cards of the stage's level. It fails on any logged warning.
struct Play {
    explicit Play(const Stage& stage, uint64_t seed = 1, FrameRate fps = {})
        : driver({.game = {.stage = fmt::format("{}:{}", stage.kind, stage.id), .seed = seed},
                  .fps = fps,
                  .width = 640,
                  .height = 360},
                 output) {
        // The additional cards are equipped first and the level is set after them, with the whole
        // deck in place.
        if (stage.level >= kFullDeckLevel) {
            for (const char* line : {"equip 0 1001", "equip 4 202", "equip 5 205"}) driver.RunLine(line);
        }
        driver.RunLine(fmt::format("card-level {}", stage.level));
    }

    // The stream is emptied first so that it holds nothing but the answer, which must parse as one
    // JSON value.
    Json Stats() {
        output.str("");
        driver.RunLine("stats");
        return Json::Parse(output.str()).value();
    }

    // Comes before the driver, which is constructed with it and must be destroyed before it.
    std::ostringstream output;
    Driver driver;
};

// What must hold in every step. The first breach ends the fight.
class Referee {
public:
    // Has the form of a step callback, so a Referee can be handed to Fight as it is.
    void operator()(ModelHandlerImpl& model) {
        for (const Team* team : LastToFirst(model.GetTeams())) {
            for (Unit* unit : LastToFirst(team->GetUnits())) Check(model, *unit);
        }
    }

private:
    // Long enough to be thrown or to walk clear of a wall that has just risen.
    static constexpr int kMostStepsInWall = 30;

    static bool IsInWall(ModelHandlerImpl& model, const Unit& unit) {
        // A body in flight may pass over a wall; it lands outside.
        constexpr uint64_t kExempt =
            UnitFlag::State_NonAlive | UnitFlag::State_UnmovableAir | UnitFlag::Mask_AirMover | UnitFlag::Inborn_NoMove;
        if (unit.IsFlagOn(kExempt)) return false;
        const int world = unit.GetWorldMask();
        // In a defence battle monsters, and squads sent to a block, walk across the player's buildings.
        TileMap& tileMap = model.GetMngrs().tileMap;
        const bool overTraps = unit.IsMonster() || (unit.GetSquad() && unit.GetSquad()->CanMoveOverTrap());
        // Where there is no such map the pointer is null, and the plain ground then applies to
        // these units too.
        TypedMap* noTrap = overTraps ? tileMap.GetTypedMap(false, true) : nullptr;
        const BoolGrid& ground = noTrap ? noTrap->GetOnOff() : tileMap.GetTypedMap(false).GetOnOff();
        // The distance between the starts of tiles 0 and 1 is the tile size. With starts at -4 and
        // -3.5, a position of -2.8 gives 1.2 / 0.5 = 2.4, so tile 2. Rounding down matters before
        // the first tile, where -0.3 must give -1 and not 0. If an axis runs the other way, both
        // differences are negative and the quotient is still right.
        const auto tileOf = [&](bool alongX, float at) {
            const float start = model.GetTileStartPos(world, alongX, 0);
            return FloorToInt((at - start) / (model.GetTileStartPos(world, alongX, 1) - start));
        };
        const int x = tileOf(true, unit.GetPhy()->GetRootPos().x);
        const int z = tileOf(false, unit.GetPhy()->GetRootPos().z);
        // Beyond the grid counts as wall. Contains has to come first, as it keeps the lookup
        // within the grid.
        return !ground.Contains(x, z) || !ground(x, z);
    }

    void Check(ModelHandlerImpl& model, Unit& unit) {
        const Vec3& pos = unit.GetPhy()->GetRootPos();
        // Throws, which leaves the fight at once, and names the step and the unit, so that the
        // same stage and seed lead back to the spot.
        const auto require = [&](bool holds, const char* breach) {
            if (holds) return;
            throw DriveError(fmt::format("step {}: unit {} at ({}, {}, {}) {}", model.GetStepCount(),
                                         unit.GetUnitData()->id, pos.x, pos.y, pos.z, breach));
        };
        const float hp = unit.GetStat()->GetHp();
        require(hp >= 0 && hp <= unit.GetStat()->GetMaxHp(), "has HP out of range");
        require(!unit.GetSp() || unit.GetSp()->GetSp() >= 0, "has negative SP");
        // One infinite or undefined coordinate makes the sum so too, hence a single check for all
        // three. It comes before the wall check, which turns the position into whole tile numbers.
        require(std::isfinite(pos.x + pos.y + pos.z), "is nowhere");
        int& stepsInWall = _stepsInWall[&unit];
        // Counts steps in a row: a single step outside sets it back to 0. The 30th step in a wall
        // still passes and the 31st is a breach.
        stepsInWall = IsInWall(model, unit) ? stepsInWall + 1 : 0;
        require(stepsInWall <= kMostStepsInWall, "rests in a wall");
    }

    // Keyed by the unit's address, which means nothing in another battle, so each fight is given a
    // new Referee.
    std::map<const Unit*, int> _stepsInWall;
};

class EveryStage : public testing::TestWithParam<Stage> {};

TEST_P(EveryStage, IsWonByTheBot) {
    Play play(GetParam());
    // The outcome is optional: a battle that has not ended is neither won nor lost, and comparing
    // with true rejects that as well.
    EXPECT_EQ(Fight(play.driver, {.afterStep = Referee()}).win, true);
    // Runs on past the win, so that what follows the battle is covered too.
    play.driver.RunSeconds(5);
    play.driver.Finish();
}

// The tables are read when the tests are registered, before any of them runs, so every stage in
// them gets a test of its own.
INSTANTIATE_TEST_SUITE_P(Battles, EveryStage, testing::ValuesIn(AllStages()), testing::PrintToStringParamName());

// Shows that the bot's wins mean something: without it, these stages must be lost. last(2) needs
// at least two stages in the table.
TEST(Battles, OfTheLastStagesAreLostByStandingStill) {
    std::vector<Stage> stages;
    AddStages<DbStage>("stage", stages);
    for (const Stage& stage : std::span(stages).last(2)) {
        Play play(stage);
        EXPECT_EQ(Fight(play.driver, {.withBot = false, .afterStep = Referee()}).win, false) << stage.id;
        play.driver.Finish();
    }
}

TEST(Battles, FollowFromTheSeedAloneWhetherDrawnOrNot) {
    const auto hashOf = [](uint64_t seed, bool drawn) {
        Play play(kFirstStage, seed);
        // Asking for the statistics at every tenth step puts extra work between the steps, which
        // must leave the battle untouched.
        const auto draw = [&](ModelHandlerImpl& model) {
            if (drawn && model.GetStepCount() % 10 == 0) play.Stats();
        };
        return Fight(play.driver, {.seconds = 20, .afterFrame = draw}).hash;
    };
    const uint64_t hash = hashOf(1, false);
    EXPECT_EQ(hashOf(1, true), hash);
    // Another seed has to give another hash; if it did not, the equality above would prove
    // nothing.
    EXPECT_NE(hashOf(2, false), hash);
}

// Steps and commands alone make a battle: the frames in which they fall do not, however many steps each holds.
class AtEveryFrameRate : public testing::TestWithParam<Stage> {};

TEST_P(AtEveryFrameRate, RunsTheSame) {
    const Stage& stage = GetParam();
    const auto play = [&](FrameRate fps) {
        Play play(stage, 1, fps);
        std::vector<uint64_t> hashes;
        const auto record = [&](ModelHandlerImpl& model) {
            // The list grows to the current step count, so the hash of step n lies at index n - 1
            // and equal indexes mean the same step in every run.
            hashes.resize(model.GetStepCount());
            hashes.back() = HashOf(model);
        };
        const std::optional<bool> win = Fight(play.driver, {.afterStep = record}).win;
        play.driver.Finish();
        return std::pair(win, hashes);
    };
    // The default frame rate gives the reference run. It must be won, so that the comparison
    // covers a battle to its end.
    const auto [win, hashes] = play({});
    ASSERT_EQ(win, true);
    // Four steady rates, and two ranges whose frames may differ in length within one run.
    for (const FrameRate& fps : {FrameRate{20, 20}, {30, 30}, {144, 144}, {240, 240}, {20, 240}, {25, 70}}) {
        const auto [otherWin, others] = play(fps);
        // Finds the first differing step; index 0 is reported as step 1. If the other run is
        // merely longer, all of the reference matches and only the comparison of sizes below
        // notices it.
        const auto [differs, _] = std::ranges::mismatch(hashes, others);
        EXPECT_EQ(differs, hashes.end()) << "at " << fps.min << "-" << fps.max << " fps differs from step "
                                         << differs - hashes.begin() + 1;
        EXPECT_EQ(others.size(), hashes.size()) << "at " << fps.min << "-" << fps.max;
        EXPECT_EQ(otherWin, win);
    }
}

// A few stages of each kind, each a test of its own: the six frame rates make each a long one.
std::vector<Stage> FrameRateStages() {
    const std::vector<Stage> stages = AllStages();
    std::vector<Stage> chosen;
    const std::pair<std::string_view, int> kinds[] = {{"stage", 1},  {"stage", 5}, {"stage", 8},
                                                      {"stage", 10}, {"tower", 1}, {"sprint", 1}};
    for (const auto& [kind, id] : kinds) {
        // Taken from the full list because the entry there carries the level from its table. Each
        // pair must exist, as the result of the search is used without a check.
        chosen.push_back(
            *std::ranges::find_if(stages, [&](const Stage& stage) { return stage.kind == kind && stage.id == id; }));
    }
    return chosen;
}

INSTANTIATE_TEST_SUITE_P(Battles, AtEveryFrameRate, testing::ValuesIn(FrameRateStages()),
                         testing::PrintToStringParamName());

TEST(Battles, LeaveOrbsForTheLeaderToGather) {
    const std::vector<Stage> stages = AllStages();
    Play play(*std::ranges::find_if(stages, [](const Stage& stage) { return stage.kind == "stage" && stage.id == 4; }));
    std::set<const Marble*> gathered;
    const auto watch = [&](ModelHandlerImpl& model) {
        for (const Marble* marble : model.GetMngrs().marbleMngr.GetMarbles()) {
            // Noted by address in a set, so an orb counts once however many steps it lies there.
            if (!marble->CanAbsorb(model.GetMyTeam()->GetWorldMask())) gathered.insert(marble);
        }
    };
    EXPECT_EQ(Fight(play.driver, {.afterStep = watch}).win, true);
    EXPECT_GT(gathered.size(), 5u);
}

TEST(Battles, KeepMeleeMinionsOutOfEachOtherAroundABoss) {
    constexpr float kNearBoss = 3.5f;
    Play play(kFirstStage);
    int pairs = 0;
    int merged = 0;
    const auto countPairs = [&](ModelHandlerImpl& model) {
        const Unit* boss = model.GetBoss(model.GetMyTeam()->GetWorldMask());
        std::vector<const UnitPhy*> crowd;
        for (const Unit* unit : LastToFirst(model.GetMyTeam()->GetUnits())) {
            // Without a boss nothing is counted. Units that belong to no card and those no longer
            // alive are passed over.
            if (!boss || unit->GetCardIndex() < 0 || unit->IsFlagOn(UnitFlag::State_NonAlive)) continue;
            const UnitPhy* phy = unit->GetPhy();
            if (LengthXZ(phy->GetRootPos() - boss->GetPhy()->GetRootPos()) > kNearBoss) continue;
            // Each unit is compared only with those gathered before it, so a pair counts once a
            // step: four minions give six pairs.
            for (const UnitPhy* other : crowd) {
                ++pairs;
                // Two bodies count as merged when their centres are closer than one body radius,
                // which is far more than touching.
                merged += LengthXZ(phy->GetRootPos() - other->GetRootPos()) < phy->GetBodyRadius();
            }
            crowd.push_back(phy);
        }
    };
    Fight(play.driver, {.afterStep = countPairs});
    // Demands enough samples first, for with hardly any pairs the share below would say little.
    ASSERT_GT(pairs, 500);
    // At most about one pair in fifty may merge: of 1000 pairs, fewer than 20.
    EXPECT_LT(merged, pairs / 50);
}

// Counts the node itself as well, so a node without children gives 1.
int CountTree(const Node& node) {
    int count = 1;
    for (int i = 0; i < node.ChildCount(); ++i) count += CountTree(*node.Child(i));
    return count;
}

// The battle's interface outlives every battle, and so do the pools of its HUD and its message columns: a later battle
// makes no more of what an earlier one made. All else that a battle makes goes with it.
TEST(Battles, LeaveNoNodesBehind) {
    std::ostringstream output;
    Driver driver({.game = {.scene = "root"}, .width = 640, .height = 360}, output);
    driver.RunSeconds(1);
    const Node& battleUi = *Ingame::UI::UIMngr::instance()->node();
    // The interface is subtracted because its pools may grow in the first battle; it is compared
    // separately below.
    const auto outsideUi = [&] { return World::Current().NodeCount() - CountTree(battleUi); };
    const int before = outsideUi();
    std::optional<int> inUi;
    for (int round = 0; round < 20; ++round) {
        ASSERT_EQ(StageOption::Parse("stage:1")->Open(), std::nullopt);
        Random::Seed(1);  // The same battle each time: another could rightly want more pooled HUD items at once.
        Fight(driver, {.seconds = 4});
        SceneMngr::instance()->UnloadStage();
        // Gives the unloaded stage time to go before the nodes are counted.
        driver.RunSeconds(1);
        ASSERT_EQ(outsideUi(), before) << "round " << round;
        // In round 0 there is no earlier count, so the value is compared with itself and passes.
        // If that round leaves 300 nodes, every later one must leave 300 too.
        ASSERT_EQ(CountTree(battleUi), inUi.value_or(CountTree(battleUi))) << "round " << round;
        inUi = CountTree(battleUi);
    }
    driver.Finish();
}

TEST(Battles, OfAHundredUnitsAreCheapToDraw) {
    Play play(kFirstStage);
    ModelHandlerImpl& model = AwaitBattle(play.driver);
    play.driver.RunSeconds(4);
    const Team& ours = *model.GetMyTeam();
    // The list of teams can hold null entries, so each is checked before its alliance is read. A
    // team of another alliance must exist, since the result is dereferenced.
    const Team& theirs = **std::ranges::find_if(
        model.GetTeams(), [&](const Team* team) { return team && team->GetAllianceId() != ours.GetAllianceId(); });
    const Vec3 center = ours.GetLeaderOrBoss()->GetPhy()->GetRootPos();
    const auto summon = [&](const Team& team, std::initializer_list<const char*> kinds) {
        for (const char* kind : kinds) {
            const Ingame::Setting::UnitPrefab prefab{{Templates::Load(fmt::format("units/{}", kind))}};
            const int modelId = model.RegisterUnitPrefabs(team.GetTeamId(), &prefab, {}, {}, 0)->GetIds().front();
            for (int i = 0; i < 10; ++i) {
                // Ten units stand 0.2 apart, from 0 to 1.8 along the row, and the two sides face
                // each other one unit apart. Every kind starts on the same spots, which makes the
                // crowd dense.
                const Vec3 pos = center + Vec3(0.2f * i, 0, &team == &ours ? -0.5f : 0.5f);
                model.ResvSummon({.pos = pos, .forward = kRight, .modelId = modelId, .teamId = team.GetTeamId()});
            }
        }
    };
    summon(ours, {"swordsman", "archer", "guardian", "mage", "lancer"});
    summon(theirs, {"goblin", "goblin_archer", "skeleton", "wolf", "ogre"});
    // The calls above only reserve the units; running this to its end puts them on the field
    // before time goes on.
    RunToEnd(model.GetMngrs().summonMngr.ApplySummonsAsync(nullptr));
    play.driver.RunSeconds(2.5f);

    // Five kinds of ten on each side make 100. A few may have fallen by now, but the limits below
    // mean something only with a full field.
    ASSERT_GT(ours.GetUnits().size() + theirs.GetUnits().size(), 90u);
    const Json stats = play.Stats();
    EXPECT_LE(stats["drawCalls"].AsInt(), 300);
    EXPECT_LE(stats["triangles"].AsInt(), 120000);
    play.driver.Finish();
}

}  // namespace
}  // namespace Ostrevan::Testing
