/*
 * Turns the current scene and the signed-in profile into a BattleRequest, and fills the battle
 * UI's header on the way. PrepareBattle picks one of two routes: league and map-setting scenes go
 * to PrepareLeagueBattle, while other scenes, or no scene manager, go to PrepareSingleBattle. The
 * league route first settles both sides' names and standings in a LeagueMatch, then lets tutorial
 * data override parts of it, and only then derives gold and UI text from the result. The request
 * is returned whether or not a UI exists.
 */
#include "battle/setup/builder/battle_request.h"

#include <algorithm>
#include <numeric>

#include "battle/setup/builder/battle_rules.h"
#include "battle/setup/records/tutorial_data.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/view/battle_setup_ui.h"
#include "core/tables/db_stage.h"
#include "core/tables/db_stage_sprint.h"
#include "core/tables/db_stage_tower.h"
#include "core/tables/db_tier.h"
#include "player/data_mngr.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Ingame::Control {

using View::IBattleSetupUi;
using UiType = SceneMngr::UiType;

namespace {

// One side of a league battle's header.
struct Contender {
    std::string name;
    int tier = 0;
    int point = 0;

    // Without a league of this type the contender keeps tier 0 and point 0, and the name is left
    // alone either way.
    void TakeStanding(const User& user, int leagueType) {
        const League* league = user.GetLeague(leagueType);
        if (!league) return;
        tier = league->tier();
        point = league->point;
    }
};

struct LeagueMatch {
    Contender player;
    Contender enemy;
    std::optional<std::vector<LeagueLog::Goal>> goals;
};

// A single stage's name carries its level, so a stage called Forest at level 4 reads "Forest 4".
// Without scenes, or for a type not listed, the name is empty.
std::string GetStageName(const SceneMngr* scenes) {
    switch (scenes ? scenes->GetUiType() : UiType::None) {
        case UiType::Single:
            return fmt::format("{} {}", DbStage::instance()->GetLocalStr(GetStageRowId(*scenes), DbStage::Local::name),
                               scenes->GetSceneLevel());
        case UiType::Tower: return DbStageTower::instance()->GetStr(scenes->GetStageId(), DbStageTower::Str::name);
        case UiType::Sprint:
            return DbStageSprint::instance()->GetLocalStr(scenes->GetStageId(), DbStageSprint::Local::name);
        default: return "";
    }
}

BattleRequest PrepareSingleBattle(const SceneMngr* scenes) {
    if (IBattleSetupUi* ui = IBattleSetupUi::instance()) {
        ui->SetSingleMode();
        ui->SetStageName(GetStageName(scenes));
        ui->SetStageLevelLimit(scenes ? GetStageUnitLevel(*scenes) : 0);
        ui->ClearMapOwner();
        ui->StealOnOff(false);
    }

    BattleRequest request;
    // Tower and sprint scenes also take this route, but get no stage goals because user stays null
    // for them.
    User* user = scenes && scenes->GetUiType() == UiType::Single ? CurrentUser() : nullptr;
    if (const Progress* progress = user ? user->GetProgress(scenes->GetSceneType()) : nullptr) {
        request.stageGoals.emplace();
        // Each goal is copied into its own shared pointer, so the request does not point into the
        // profile's progress.
        for (const RewardFigure& goal : progress->goals)
            request.stageGoals->push_back({std::make_shared<RewardFigure>(goal), goal.gold});
    }
    return request;
}

// With an attack record, the player's tier and point come from that record rather than from the
// current league. Without one, the enemy side stays blank and the request gets neither enemy nor
// map.
LeagueMatch MatchAgainstEnemy(const SceneMngr& scenes, const User& user, BattleRequest& request) {
    LeagueMatch match;
    match.player.name = user.name;
    const LeagueLog* attack = user.attackInfo();
    if (!attack) {
        match.player.TakeStanding(user, scenes.GetSceneType());
        return match;
    }

    request.enemy = attack->GetEnemy();
    request.map = attack->map;
    match.player.tier = attack->tier();
    match.player.point = attack->point;
    if (scenes.CanGetEnemyBoxGolds()) match.goals = attack->goals;
    if (request.enemy) {
        match.enemy.name = request.enemy->name;
        match.enemy.TakeStanding(*request.enemy, scenes.GetSceneType());
    }
    return match;
}

// The player stands on both sides: in a test of their own map, and in a tutorial until its data names an opponent.
LeagueMatch MatchAgainstSelf(const SceneMngr& scenes, const User& user, BattleRequest& request) {
    LeagueMatch match;
    match.player.name = user.name;
    match.player.TakeStanding(user, scenes.GetSceneType());
    // The copy has to follow TakeStanding, or the enemy side would show tier 0 and point 0.
    match.enemy = match.player;
    if (!request.applySavedMapData) return match;

    // The opponent is rebuilt from the player's JSON text, which makes it a separate User rather
    // than a second reference to the profile.
    request.enemy = User::FromConvert(user.ToJsonText());
    const auto map = std::ranges::find(user.maps, scenes.GetSceneType(), &CustomMap::type);
    if (map != user.maps.end()) request.map = *map;
    return match;
}

BattleRequest PrepareLeagueBattle(const SceneMngr& scenes, const Setting::TutorialData* tutorialData) {
    BattleRequest request;
    request.hasEnemyData = scenes.GetMapType() == SceneMngr::MapType::EnemyMap;
    request.applySavedMapData = scenes.GetMapType() != SceneMngr::MapType::None;

    const User* user = CurrentUser();
    LeagueMatch match;
    if (user)
        match =
            request.hasEnemyData ? MatchAgainstEnemy(scenes, *user, request) : MatchAgainstSelf(scenes, *user, request);
    // This replaces only the enemy's header; request.enemy and request.map stay as the match set
    // them.
    if (tutorialData) {
        match.enemy = {tutorialData->enemyName, DbTier::instance()->UpdateTierId(1, tutorialData->enemyPoint),
                       tutorialData->enemyPoint};
    }
    if (user && scenes.CanGetTutorialBoxGolds()) {
        // A tutorial reward takes the place of goals from the attack record, so it must be read
        // before boxGolds is filled below.
        if (const auto reward = DataMngr::GetTutorialRewardFigure(scenes.GetPlayTutorialId()))
            match.goals = reward->goals;
    }
    if (match.goals) {
        for (const LeagueLog::Goal& goal : *match.goals) request.boxGolds.push_back(goal.gold);
    }

    if (IBattleSetupUi* ui = IBattleSetupUi::instance()) {
        // Goals of 100, 50 and 25 gold give 175 here; with no goals boxGolds is empty and the sum
        // is 0.
        const int gold = std::accumulate(request.boxGolds.begin(), request.boxGolds.end(), 0);
        const int key = match.goals && user ? std::min(user->GetBoxKeyLimit(), 0) : 0;
        ui->SetMultiMode();
        ui->SetLeaguePlayerInfo(match.player.name, match.player.tier, match.player.point, match.enemy.name,
                                match.enemy.tier, match.enemy.point);
        ui->SetMapOwner(match.enemy.name, match.enemy.tier, gold, key);
        ui->StealOnOff(match.goals.has_value());
    }
    return request;
}

}  // namespace

BattleRequest PrepareBattle(const Setting::TutorialData* tutorialData) {
    const SceneMngr* scenes = SceneMngr::instance();
    const bool league = scenes && (scenes->GetUiType() == UiType::Multi || scenes->GetUiType() == UiType::MapSetting);
    return league ? PrepareLeagueBattle(*scenes, tutorialData) : PrepareSingleBattle(scenes);
}

}  // namespace Ostrevan::Ingame::Control
