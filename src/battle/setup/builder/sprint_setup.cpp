/*
 * Fills the lanes of a sprint race from the current user: first the recorded runs, then the
 * player's own lane, each with its name. In a test play, made-up runs replace those stored in the
 * user's sprint record, so both cases take the same way into the model. Without a user no runs are
 * added and the player's name is blank.
 */
#include "battle/setup/builder/sprint_setup.h"

#include "battle/model/model_handler_impl.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/view/battle_setup_ui.h"
#include "core/tables/db_stage_sprint.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Ingame::Control {

namespace {

constexpr int kPlayerLane = 4;
// The run at index 4 goes to lane 5, because lane 4 is the player's.
constexpr int kEnemyLanes[] = {0, 1, 2, 3, 5};

void SetName(int lane, const std::string& name) {
    if (auto* ui = View::IBattleSetupUi::instance()) ui->SetSprinterName(lane, name);
}

void MakeTestEnemies(const Model::ModelHandlerImpl& model, Sprint_League& sprint) {
    constexpr float kSurvives = -1;
    constexpr struct {
        float bossTime;
        float goalInTime;
        float deadTime;
    } kRuns[] = {{25, 30, kSurvives}, {40, 50, 10}, {43, 48, 45}, {60, 70, kSurvives}, {63, 68, kSurvives}};

    sprint.enemyData.clear();
    for (const auto& run : kRuns) {
        Sprint_Data& enemy = sprint.enemyData.emplace_back();
        enemy.playData = model.MakeTestSprintEnemyPlayData(run.bossTime, run.goalInTime, run.deadTime);
        // The size already counts the new entry, so the names start at Enemy1.
        enemy.player.emplace().name = fmt::format("Enemy{}", sprint.enemyData.size());
    }
    sprint.UpdateEnemyData();
}

void AddEnemies(Model::ModelHandlerImpl& model, Sprint_League& sprint) {
    std::vector<Sprint_Data>& enemies = sprint.GetEnemyData();
    // A sixth run and later ones are left out; with fewer than five, the remaining lanes are not
    // touched.
    for (size_t i = 0; i < std::min(enemies.size(), std::size(kEnemyLanes)); ++i) {
        Sprint_Data& enemy = enemies[i];
        const int lane = kEnemyLanes[i];
        model.AddSprintEnemyData(lane, enemy.playData, DbStageSprint::GetEnemyTimeScale(sprint.tier()));
        // The model is asked for the end time by lane, so the run must have been added there
        // first.
        enemy.SetEndTime(model.HasSprinterGoalInTime(lane), model.GetSprinterEndTime(lane));
        // The server may send a run without its player.
        SetName(lane, enemy.player ? enemy.player->name : "");
    }
}

}  // namespace

void ReadSprinterData(Model::ModelHandlerImpl& model) {
    User* user = CurrentUser();
    if (user) {
        if (SceneMngr::instance() && SceneMngr::instance()->IsOnSprint_TestPlay()) MakeTestEnemies(model, user->sprint);
        AddEnemies(model, user->sprint);
    }
    model.SetSprintPlayerIndex(kPlayerLane);
    SetName(kPlayerLane, user ? user->name : "");
}

}  // namespace Ostrevan::Ingame::Control
