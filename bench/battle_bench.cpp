// Two equal armies in one long line on open ground, 80% melee and 20% archers, the same battle at every size: model,
// animators and views, without screens and without drawing. In `Battle` nobody dies, so the count holds for the whole
// run; in `BattleMortal` the armies wear each other down as in a real fight, which is measured while they fall, and a
// unit step is one of a unit still standing.
#include <benchmark/benchmark.h>

#include <ctime>

#include "app/game.h"
#include "battle/model/common/summon_args.h"
#include "battle/model/model_handler_impl.h"
#include "battle/model/model_mngrs.h"
#include "battle/model/units/team.h"
#include "battle/model/units/team_buff_ctrl.h"
#include "battle/model/units/unit.h"
#include "battle/setup/loader/res_loader.h"
#include "battle/setup/records/map_data.h"
#include "battle/setup/records/unit_model_id.h"
#include "battle/view/view_handler_impl.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/watch.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui_root.h"
#include "support/allocation_counter.h"
#include "support/test_map.h"

namespace Ostrevan::Ingame::Model {
namespace {

constexpr int kWorld = 1;
constexpr int kBlocks = 40;
constexpr int kTilesPerBlock = 2;
constexpr int kFramesPerSecond = 60;
constexpr int kWarmUpSeconds = 10;
constexpr int kMeasuredSeconds = 30;
// A mortal fight is measured while most of both armies still stand, as long a stretch at every size: from a short while
// after the first contact (the first unit in combat), once the archers' volleys and the first candidate lists have
// filled their pools, until about a quarter have fallen. The bound only keeps a fight that never meets from running on.
constexpr int kMostSecondsToContact = 30;
constexpr int kMortalWarmUpSeconds = 2;
constexpr int kMortalMeasuredSeconds = 5;
constexpr int kRanks = 5;  // The last is of archers.
constexpr float kSpacing = 1.2f;
constexpr float kHpBuff = 1000;
// Ground beyond each end of the line, in blocks.
constexpr int kSideBlocks = 20;
constexpr int kLeaderTeam = 0;
constexpr int kEnemyTeam = 1;
constexpr int kAlliedTeam = 2;
// How far behind his side's front the leader stands, in ranks.
constexpr float kLeaderRow = 20;

void Summon(ModelHandlerImpl& model, int teamId, Node* prefab, const Vec3& pos, RoleType role = RoleType::None) {
    const Setting::UnitPrefab prefabs{{prefab}};
    const int modelId = model.RegisterUnitPrefabs(teamId, &prefabs, {}, {}, 0)->GetIds().front();
    model.ResvSummon({.pos = pos, .forward = {0, 0, -pos.z}, .modelId = modelId, .teamId = teamId, .roleType = role});
}

Team* MakeTeam(ModelHandlerImpl& model, int allianceId, int teamId, TeamType type, bool monster, bool mortal) {
    Team* team = model.MakeTeam(kWorld, allianceId, teamId, type, monster, monster ? "Army" : "Leader");
    team->SetTeamBuffCtrl(std::make_unique<TeamBuffCtrl>(team, model.GetBuffIdMaker()));
    if (!mortal) team->GetTeamBuffCtrl()->AddBuff(Setting::ImpactType::Hp, kHpBuff);
    return team;
}

// The leader stands alone in his own team, well behind the middle of his side's line. Minions of his own team would
// keep within reach of him, which folds a long line into clumps around him; his side's army is therefore a team of
// monsters allied with him, and the line holds its shape at every length. An enemy with nobody in sight makes for the
// leader, so the further back he stands, the longer the survivors of a mortal fight keep finding each other.
void MakeArmy(ModelHandlerImpl& model, int side, int unitCount, bool mortal) {
    const bool enemy = side != 0;
    const int teamId = enemy ? kEnemyTeam : kAlliedTeam;
    MakeTeam(model, side, teamId, enemy ? TeamType::MyMainEnemyTeam : TeamType::None, true, mortal);
    const int files = unitCount / kRanks;
    const float facing = enemy ? 1.0f : -1.0f;
    int soldiers = unitCount;
    if (!enemy) {
        MakeTeam(model, side, kLeaderTeam, TeamType::MyTeam, false, mortal);
        Summon(model, kLeaderTeam, Templates::Load("units/leader"), Vec3(0, 0, facing * kLeaderRow * kSpacing),
               RoleType::LeaderOrBoss);
        --soldiers;
    }
    for (int i = 0; i < soldiers; ++i) {
        const int rank = i / files;
        const Vec3 pos((i % files - files / 2) * kSpacing, 0, facing * (1 + rank) * kSpacing);
        Summon(model, teamId, Templates::Load(rank == kRanks - 1 ? "units/archer" : "units/swordsman"), pos);
    }
}

// The ground is as deep as ever and wide enough for the longest line, with room to spare at both ends.
ModelHandlerImpl& MakeBattle(int unitCount, bool mortal) {
    Node* root = Node::Create("Battle");
    const int lineBlocks = CeilToInt(static_cast<float>(unitCount / 2 / kRanks) * kSpacing / kTilesPerBlock);
    const int width = std::max(kBlocks, lineBlocks + 2 * kSideBlocks);
    Setting::MapSetting* map = Testing::MakeTestMap(Testing::MapRows(kBlocks, std::string(width, '.')), kTilesPerBlock);
    auto* mapData = root->AddComponent<Setting::MapData>();
    mapData->battleAreaRadius = static_cast<float>(width);
    if (width > kBlocks) {
        mapData->battleAreaIsRect = true;
        mapData->battleAreaHalfLength = kBlocks;
    }
    const auto view = std::make_shared<View::ViewHandlerImpl>(map, root);
    auto* model = root->AddComponent<ModelHandlerImpl>();
    model->Init(view, map, nullptr, nullptr, nullptr, false);
    RunToEnd(model->InitMapMngrAsync(kWorld, {mapData}, nullptr, nullptr, nullptr, 0, 1, false, nullptr));
    auto* updater = root->AddComponent<IngameUpdater>();
    updater->SetModelHandler(model);
    RunToEnd(updater->ResetUpdaterAsync(nullptr));
    for (int teamId : {0, 1}) MakeArmy(*model, teamId, unitCount / 2, mortal);
    view->SetMyTeamPoolSet(model->GetMyTeam()->GetPoolSet());
    RunToEnd(model->GetMngrs().summonMngr.ApplySummonsAsync(nullptr));
    return *model;
}

int CountUnits(const IModelHandler& model) {
    int count = 0;
    for (const Team* team : LastToFirst(model.GetTeams())) {
        for (const Unit* unit : LastToFirst(team->GetUnits())) count += !unit->IsFlagOn(UnitFlag::State_DieOrVegetable);
    }
    return count;
}

double ShareInCombat(const IModelHandler& model, int unitCount) {
    int count = 0;
    for (const Team* team : LastToFirst(model.GetTeams())) {
        for (const Unit* unit : LastToFirst(team->GetUnits())) count += unit->IsCombat();
    }
    return static_cast<double>(count) / unitCount;
}

// The thread's own time, so that a busy machine does not show as a slow frame.
double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void RunBattle(benchmark::State& state, bool mortal) {
    Game game;
    // The cross-promotion catalogue would download its pictures during the measured frames: its server is one that
    // refuses at once.
    const GameOptions options{.scene = "root", .settings = {"contentServer=http://127.0.0.1:1"}};
    if (const auto problem = game.Start(options)) return state.SkipWithError(problem->c_str());
    RunToEnd(ResLoader::instance()->LoadingAllClientDb(nullptr, nullptr));
    View::IBattleUi::SetInstance(nullptr);
    // Nothing is drawn, and the work for the eye is skipped as in every run that draws nothing.
    Watch::Set(false);
    for (UiRoot* screen : game.world().FindComponents<UiRoot>()) screen->node()->SetActive(false);
    const int unitCount = static_cast<int>(state.range(0));
    const ModelHandlerImpl& model = MakeBattle(unitCount, mortal);
    const auto runFrame = [&] { game.world().RunFrame(1.0f / kFramesPerSecond); };
    runFrame();
    AudioListener::SetPaused(false);
    if (mortal) {
        for (int frame = 0; frame < kMostSecondsToContact * kFramesPerSecond && ShareInCombat(model, unitCount) == 0;
             ++frame)
            runFrame();
        for (int frame = 0; frame < kMortalWarmUpSeconds * kFramesPerSecond; ++frame) runFrame();
    } else {
        for (int frame = 0; frame < kWarmUpSeconds * kFramesPerSecond; ++frame) runFrame();
    }
    const int measuredFrames = (mortal ? kMortalMeasuredSeconds : kMeasuredSeconds) * kFramesPerSecond;

    const int firstStep = model.GetStepCount();
    int64_t allocations = 0;
    double totalMs = 0;
    double worstMs = 0;
    // The units that stood in each step measured: in a mortal fight a step's cost is that of those still standing.
    double unitSteps = 0;
    for (auto _ : state) {
        allocations -= Testing::AllocationCount();
        for (int frame = 0; frame < measuredFrames; ++frame) {
            const int stepBefore = model.GetStepCount();
            const int standing = mortal ? CountUnits(model) : unitCount;
            const double start = ThreadMs();
            runFrame();
            const double frameMs = ThreadMs() - start;
            totalMs += frameMs;
            worstMs = std::max(worstMs, frameMs);
            unitSteps += static_cast<double>(model.GetStepCount() - stepBefore) * standing;
        }
        allocations += Testing::AllocationCount();
    }
    state.counters["ms_per_game_second"] = totalMs * kFramesPerSecond / (measuredFrames * state.iterations());
    state.counters["worst_frame_ms"] = worstMs;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / (model.GetStepCount() - firstStep);
    state.counters["share_in_combat"] = ShareInCombat(model, unitCount);
    state.counters["us_per_unit_step"] = totalMs * 1e3 / unitSteps;
    if (mortal) state.counters["share_alive"] = static_cast<double>(CountUnits(model)) / unitCount;
}

void Battle(benchmark::State& state) {
    RunBattle(state, /*mortal=*/false);
}

void BattleMortal(benchmark::State& state) {
    RunBattle(state, /*mortal=*/true);
}

BENCHMARK(Battle)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Arg(1600)->Arg(3200)->Unit(benchmark::kMillisecond);
// One battle a run that goes on from one iteration to the next would measure a later, thinner stretch of the fight the
// more iterations it takes: each run measures the same stretch, the first after the warm-up.
BENCHMARK(BattleMortal)
    ->Iterations(1)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Arg(1600)
    ->Arg(3200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ostrevan::Ingame::Model
