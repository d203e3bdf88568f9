/*
 * Fills the panel shown before an attack and guards its buttons. Show keeps the league type and
 * the three callbacks, draws the opponent, the winnings and the searches left, and then gets the
 * one-second refresh running. That refresh redraws the search counter for as long as it is
 * recharging. The callbacks are reached through TakeClick, which sets _onButtonClicked and
 * disables the buttons, so further clicks are ignored until ClearOnButtonClicked or another Show
 * resets the flag.
 */
#include "outgame/competitive/league_battle/minimap_mode.h"

#include <algorithm>

#include "core/tables/db_tier.h"
#include "engine/base/format.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/data_mngr.h"
#include "player/league.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

namespace {

constexpr std::string_view kRefindFull = "FULL";

// Null when there is no data manager or no user, so callers test one pointer for every case.
const League* GetLeague(int leagueType) {
    const User* user = DataMngr::instance() ? CurrentUser() : nullptr;
    return user ? user->GetLeague(leagueType) : nullptr;
}

void SetNumber(Label* label, int number) {
    SetText(label, FormatNumber(number, "N0"));
}

}  // namespace

void MinimapMode::OnCreate() {
    if (_newEnemyButton) _newEnemyButton->onClick.Add(this, [this] { OnClickNewEnemy(); });
    if (_startButton) _startButton->onClick.Add(this, [this] { OnClickStart(); });
    if (_cancelButton) _cancelButton->onClick.Add(this, [this] { OnClickCancel(); });
    if (_refindAdButton) _refindAdButton->onClick.Add(this, [this] { ShowRefindAd(); });
}

void MinimapMode::OnEnable() {
    if (_refindAdPopup) _refindAdPopup->node()->SetActive(false);
    _refreshing = StartStep(Refreshing());
}

void MinimapMode::OnDisable() {
    StopAllSteps();
}

void MinimapMode::Show(const LeagueLog* leagueLog, bool canGetReward, bool canTryNewEnemy, Action newEnemyHandler,
                       Action startHandler, Action cancelHandler) {
    // Without a log or its league the cancel callback just passed in runs at once. Nothing has
    // been stored by then, so the earlier handlers and labels stay as they were.
    const League* league = leagueLog ? GetLeague(leagueLog->type) : nullptr;
    if (!league) {
        if (cancelHandler) cancelHandler();
        return;
    }
    _leagueType = leagueLog->type;
    _newEnemyHandler = std::move(newEnemyHandler);
    _startHandler = std::move(startHandler);
    _cancelHandler = std::move(cancelHandler);

    const DbTier* tiers = DbTier::instance();
    SetText(_enemyName, leagueLog->enemy_name);
    if (_enemyTier) tiers->SetStrSprite(_enemyTier, leagueLog->enemy_tier(), DbTier::Str::icon);
    tiers->SetPointLabel(_enemyPoint, leagueLog->enemy_point);

    // The profile's key limit is never below 0, so the keys to win read 0; what they are meant to show is open.
    int maxKey = 0;
    if (const User* user = CurrentUser(); canGetReward && user && user->GetBoxKeyLimit() < 0)
        maxKey = user->GetBoxKeyLimit();
    SetText(_maxRewardKey, std::to_string(maxKey));
    // Points to win are the total after a win less the current total: winPoint 1230 against 1200
    // shows 30, and a winPoint of 1190 shows 0 rather than -10.
    const int maxPoint = canGetReward ? std::max(leagueLog->winPoint - league->point, 0) : 0;
    SetText(_maxRewardPoint, std::to_string(maxPoint));
    if (_myTier) tiers->SetStrSprite(_myTier, league->tier(), DbTier::Str::icon);

    static const std::vector<LeagueLog::Goal> kNoGoals;
    const std::vector<LeagueLog::Goal>& goals = canGetReward ? leagueLog->goals : kNoGoals;
    // Labels without a matching goal read 0. The total further down adds up the goals themselves,
    // so a goal beyond the last label still counts.
    for (size_t index = 0; index < _boxGoldLabels.size(); ++index)
        SetNumber(_boxGoldLabels[index], index < goals.size() ? goals[index].gold : 0);
    int maxGold = 0;
    for (const LeagueLog::Goal& goal : goals) maxGold += goal.gold;
    SetNumber(_maxRewardGold, maxGold);

    ShowNewEnemyCoin();
    if (_map) _map->DrawMinimap(&leagueLog->map);
    if (_newEnemyButton) _newEnemyButton->node()->SetActive(canTryNewEnemy);
    ClearOnButtonClicked();

    // Activating the node starts the refresh through OnEnable. A node that is already active gets
    // no such call, and its earlier loop may have ended with a full counter, so the loop is
    // replaced here.
    if (!node()->IsActive()) {
        node()->SetActive(true);
    } else {
        StopAllSteps();
        _refreshing = StartStep(Refreshing());
    }
}

void MinimapMode::Hide() {
    if (_refindAdPopup) _refindAdPopup->Hide();
    node()->SetActive(false);
}

void MinimapMode::ClearOnButtonClicked() {
    _onButtonClicked = false;
    EnableButtons(true);
}

void MinimapMode::ShowRefindAdResponse(bool success) {
    if (success) ShowNewEnemyCoin();
}

bool MinimapMode::ShowNewEnemyCoin() {
    const League* league = GetLeague(_leagueType);
    int max = 0, rechargeNextTime = 0, restTime = 0;
    bool onRecharging = false, hasRestTime = false;
    // Without a league the out values keep their zeros, the counter reads 0/0, and the false
    // result ends the refresh.
    const int count = league ? league->GetRefindCount(max, onRecharging, rechargeNextTime, hasRestTime, restTime) : 0;
    SetText(_newEnemyCoinCount, std::to_string(count) + "/" + std::to_string(max));
    if (!_newEnemyCoinRestTime) return onRecharging;
    if (!onRecharging)
        _newEnemyCoinRestTime->SetText(kRefindFull);
    else if (hasRestTime)
        _newEnemyCoinRestTime->Set(restTime, {});
    else
        _newEnemyCoinRestTime->Hide();
    return onRecharging;
}

Task MinimapMode::Refreshing() {
    // The wait comes first because Show has just drawn the counter. The draw that finds the
    // recharge over still updates the label before the loop ends.
    do {
        co_await Seconds(1);
    } while (ShowNewEnemyCoin());
}

void MinimapMode::EnableButtons(bool onOff) {
    Outgame::SetEnabled(_newEnemyButton, onOff);
    Outgame::SetEnabled(_startButton, onOff);
    Outgame::SetEnabled(_cancelButton, onOff);
}

void MinimapMode::TakeClick(const Action& handler) {
    if (!handler || _onButtonClicked) return;
    // Set before the callback runs, so that a Show or ClearOnButtonClicked made inside it has the
    // last word and the buttons stay enabled.
    _onButtonClicked = true;
    EnableButtons(false);
    // The callback may show this screen again, which replaces the handlers.
    const Action callback = handler;
    callback();
}

void MinimapMode::OnClickNewEnemy() {
    if (_onButtonClicked || !DataMngr::instance()) return;
    const League* league = GetLeague(_leagueType);
    if (!league) return;
    // With no searches left the popup opens without taking the click, so start and cancel keep
    // working behind it.
    if (league->GetRefindCount() != 0) return TakeClick(_newEnemyHandler);
    if (_refindAdPopup) _refindAdPopup->Show();
}

}  // namespace Ostrevan::Outgame
