#include "app/stage_option.h"

#include <algorithm>

#include "battle/setup/loader/res_loader.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/manager/ui_mngr.h"
#include "core/tables/db_stage.h"
#include "core/tables/db_stage_sprint.h"
#include "core/tables/db_stage_tower.h"
#include "core/tables/db_trap.h"
#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/services/http.h"
#include "player/data_mngr.h"
#include "player/user.h"

namespace Ostrevan {

namespace {

using Kind = StageOption::Kind;
using PlayType = SceneMngr::PlayType;
using SceneType = SceneMngr::SceneType;

constexpr std::string_view kKindNames[] = {"stage", "tower", "sprint", "tutorial", "racing", "test"};
constexpr float kLoadingFrame = 1.0f / 60;
constexpr int kMostLoadingFrames = 10000;
// The league whose defence map the editor opens: the one kind of map a player keeps.
constexpr int kEditorLeagueType = 1;
// The tutorial counter at which the map editor's tutorial plays, after the lobby's.
constexpr int kMapTutorialId = 5;
// The time that a floor climbed past on the way to the one asked for counts in the run. No time passes on the way,
// and the server takes no floor that lasted longer than the time since its start.
constexpr int kClimbSecondsAFloor = 1;

SceneType SceneTypeOf(Kind kind) {
    switch (kind) {
        case Kind::Tower: return SceneType::Tower;
        case Kind::Sprint: return SceneType::Sprint;
        case Kind::Tutorial: return SceneType::StageTutorial;
        case Kind::Racing: return SceneType::Racing;
        case Kind::Test: return SceneType::Test;
        default: return SceneType::Stage;
    }
}

// Runs frames until the request given `answer` calls it. Before each frame the server's answers that are on their way
// are waited for (each request has its time-out), so that a server slow to answer, on a busy machine, is not taken for
// one that never answers once the frames, which cost nothing here, have run out.
bool RunUntilAnswered(const std::function<void(std::function<void()> answer)>& request) {
    const auto answered = std::make_shared<bool>(false);
    request([answered] { *answered = true; });
    for (int frame = 0; frame < kMostLoadingFrames && !*answered; ++frame) {
        Http::WaitForAnswers();
        World::Current().RunFrame(kLoadingFrame);
    }
    return *answered;
}

bool LoadProfile(DataMngr& data) {
    return RunUntilAnswered([&data](auto answer) { data.GetUserData([answer](bool /*success*/) { answer(); }); });
}

// As the tower screen does before a floor: the season from the server, then a run that it will take a result for.
// The run's floor after the server was asked for a new run or for the next floor of this one; 0 when it refused.
int StartTowerFloor(DataMngr& data, bool isContinue) {
    const auto runLevel = std::make_shared<int>(0);
    RunUntilAnswered([&data, runLevel, isContinue](auto answer) {
        const auto started = [answer, runLevel](bool success, int floor) {
            *runLevel = success ? floor : 0;
            answer();
        };
        data.InfiniteTowerStart(started, isContinue);
    });
    return *runLevel;
}

bool WinTowerFloor(DataMngr& data, int level) {
    auto won = std::make_shared<bool>(false);
    RunUntilAnswered([&data, level, won](auto answer) {
        data.InfiniteTowerResult(true, level, kClimbSecondsAFloor, /*revived=*/false, [answer, won](bool success) {
            *won = success;
            answer();
        });
    });
    return *won;
}

// The server takes a result only for the floor that the run stands on. A floor above it is reached as the tower
// screen would reach it, by winning the floors below; a floor below it, or any floor without a season, is played
// without the season, and its end says that the season is over.
void StartTowerRun(DataMngr& data, int level) {
    if (!data.user()) return;
    const InfiniteTower_League league = data.user()->infiniteTower;
    const InfiniteTower_Transaction seasons = data.user()->infiniteTowerTrxn;
    RunUntilAnswered([&data](auto answer) { data.GetInfiniteTowerLeague([answer](bool /*success*/) { answer(); }); });
    if (!data.user() || !data.user()->IsOnInfiniteTowerSeason()) return;
    int runLevel = StartTowerFloor(data, /*isContinue=*/false);
    while (runLevel > 0 && runLevel < level && data.user()) {
        Log::Info("The tower run climbs past floor {} on its way to floor {}.", runLevel, level);
        const int next = WinTowerFloor(data, runLevel) ? StartTowerFloor(data, /*isContinue=*/true) : 0;
        runLevel = next > runLevel ? next : 0;
    }
    if (runLevel == level || !data.user()) return;
    Log::Info("The tower run stands on floor {}, so floor {} is played outside the season.", runLevel, level);
    data.user()->infiniteTower = league;
    data.user()->infiniteTowerTrxn = seasons;
}

}  // namespace

// The editor budgets a map by the level of the player's wave base, so a profile without one could place nothing.
void StageOption::GiveEditorTraps(User& user) {
    if (user.waveBase()) return;
    const DbTrap& table = *DbTrap::instance();
    for (const int trapId : table.GetKeysInFileOrder()) {
        const int type = table.GetInt(trapId, DbTrap_Int::type);
        const bool wanted =
            type == static_cast<int>(DbTrap_Type::Racing) || type == static_cast<int>(DbTrap_Type::Trap5);
        const bool owned =
            std::ranges::any_of(user.traps, [trapId](const Trap& trap) { return trap.trap_id == trapId; });
        if (wanted && !owned) user.traps.push_back({trapId, 1});
    }
}

std::optional<StageOption> StageOption::Parse(std::string_view text) {
    const std::vector<std::string_view> words = Split(text, ':');
    const std::optional<Kind> kind = ParseEnum<Kind>(words.front());
    const std::optional<int> id = ParseNumber<int>(words.back());
    if (words.size() != 2 || !kind || !id || *id < 0) return std::nullopt;
    return StageOption{*kind, *id};
}

std::optional<std::string> StageOption::Open() const {
    SceneMngr* scenes = SceneMngr::instance();
    DataMngr* data = DataMngr::instance();
    if (!scenes || !data) return "This scene has no managers to open a stage with.";
    if (auto* battleUi = World::Current().FindComponent<Ingame::UI::UIMngr>()) battleUi->SkipTitle();
    if (!LoadProfile(*data)) return "The game's data did not finish loading.";
    if (!Exists()) return fmt::format("There is no stage '{}:{}'.", kKindNames[static_cast<int>(kind)], id);
    if (kind == Kind::Stage) StartStage(*data);
    if (kind == Kind::Racing && data->user()) {
        GiveEditorTraps(*data->user());
        // Tier 0 is the editor's tutorial, which a profile reaches only after the lobby's. A tier above opens the
        // editor itself, so a profile that has come to the editor's tutorial is taken past it.
        int& counter = data->user()->tutorial;
        if (id == 0) counter = std::max(counter, kMapTutorialId);
        if (id > 0 && counter == kMapTutorialId) counter = kMapTutorialId + 1;
    }
    if (kind == Kind::Tower) StartTowerRun(*data, id - DbStageTower::instance()->GetMinId() + 1);
    scenes->UpdateBuffed();
    Request(*scenes);
    return std::nullopt;
}

// The stage is started as the lobby starts it, which draws its chests and lets a win count. The lobby starts no stage
// past the profile's reach, so such a stage is first put within it, as a tower floor above the run is climbed to.
void StageOption::StartStage(DataMngr& data) const {
    const DbStage& stages = *DbStage::instance();
    const int type = stages.GetInt(id, DbStage::Int::type);
    const int level = stages.GetInt(id, DbStage::Int::level);
    Progress* progress = data.user() ? data.user()->GetProgress(type) : nullptr;
    if (progress && progress->level < level) {
        Log::Info("The profile reaches stage {} of its line, so it is put within reach of stage {}.", progress->level,
                  level);
        progress->level = level;
    }
    data.StageStart(type, level, [level](bool success) {
        if (!success) Log::Info("Stage {} could not be started, so it is played without its chests.", level);
    });
}

bool StageOption::Exists() const {
    // The loader's keys would wrap round onto other stages.
    if (id > kIntMax / 8) return false;
    bool found = false;
    RunToEnd(ResLoader::instance()->LoadingScenePrefab(ResLoader::GetSceneDicKey(SceneTypeOf(kind), id),
                                                       [&found](const auto* prefab) { found = prefab != nullptr; }));
    return found;
}

void StageOption::Request(SceneMngr& scenes) const {
    const auto play = [&](PlayType playType) { scenes.LoadScene(playType, id, nullptr, nullptr, 0, id); };
    switch (kind) {
        case Kind::Stage: return play(PlayType::Single);
        case Kind::Test: return play(PlayType::TestScene);
        case Kind::Tutorial: return play(PlayType::Tutorial);
        // A racing tier opens the map editor on that tier's board, and tier 0 its tutorial.
        case Kind::Racing: {
            const PlayType editor = id == 0 ? PlayType::MapSettingTutorial : PlayType::MapSetting;
            return scenes.LoadScene(editor, id, nullptr, nullptr, kEditorLeagueType, 0);
        }
        // This would need opponents from the server, so it is played as a test.
        case Kind::Sprint:
            return scenes.LoadTestSprintScene(id, DbStageSprint::instance()->GetInt(id, DbStageSprint::Int::type),
                                              nullptr, nullptr);
        case Kind::Tower: {
            const DbStageTower& floors = *DbStageTower::instance();
            return scenes.LoadTowerScene(id, floors.GetInt(id, DbStageTower::Int::type), id - floors.GetMinId() + 1,
                                         nullptr, nullptr);
        }
    }
}

}  // namespace Ostrevan
