/*
 * Fills a league's panel of daily limits with bars, amounts and the time left. While the panel is
 * enabled, a coroutine calls UpdateDayLimit about once a second, which fetches the league and the
 * server time afresh instead of caching them. Static helpers turn an amount and its limit into a
 * bar ratio and a text. Between OnAdvStarted and OnAdvFinished the hub is asked to hold back mode
 * changes and league updates, with this panel as the holder.
 */
#include "outgame/shell/widgets/day_limit.h"

#include "core/tables/db_tier.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/profile_owner.h"
#include "player/server_time_util.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

namespace {

void ShowKeys(ProgressBar* bar, Label* label, int todayGet) {
    SetValue(bar, DayLimit::GetBarRatio(0, todayGet));
    SetText(label, DayLimit::GetKeyText(0, todayGet));
}

}  // namespace

float DayLimit::GetBarRatio(int max, int value) {
    // Testing this first caps the ratio at 1 and makes 0 of 0 a full bar, and the division below
    // runs only with a max of at least 1. An amount of 25 of 100 gives 0.25, and -5 of 100 gives
    // 0.
    if (value >= max) return 1;
    return max < 1 || value < 1 ? 0 : static_cast<float>(value) / static_cast<float>(max);
}

std::string DayLimit::GoldToString(int gold) {
    return FormatNumber(std::max(gold, 0), "N0");
}

bool DayLimit::CanRequestToServer() {
    return IOutgameHub::instance && IOutgameHub::instance->CanChangeMode();
}

void DayLimit::OnCreate() {
    if (!_onOff) return;
    _onOff->onClick.Add(this, [this] {
        if (_onOffTween) _onOffTween->Toggle();
    });
}

void DayLimit::OnDestroy() {
    if (IOutgameHub::instance) IOutgameHub::instance->ResumeLeagueInfoUpdate(this);
}

Task DayLimit::Refresh() {
    while (true) {
        // Updating before the wait spares a newly shown panel a second of old figures.
        UpdateDayLimit();
        co_await Seconds(1);
    }
}

const League* DayLimit::GetLeague() const {
    return CurrentUser() ? CurrentUser()->GetLeague(static_cast<int>(_leagueType)) : nullptr;
}

void DayLimit::UpdateDayLimit() {
    const League* league = GetLeague();
    // Hiding the node also triggers OnDisable, which stops the refresh, so the panel does not come
    // back by itself when a league appears later.
    if (!league) return node()->SetActive(false);
    UpdateGold(league->tier(), 0, 0);
    UpdateKey(league->tier(), 0);
    EnableAdv();
    UpdateDefense();
    if (_restTimeLabel) _restTimeLabel->Set(ServerTimeUtil::instance()->GetRestTimeToDayLimit());
}

void DayLimit::UpdateDefense() {
    if (const League* league = GetLeague())
        UpdateDefense(league, league->tier(), ServerTimeUtil::instance()->GetServerUnixtime());
}

void DayLimit::UpdateDefense(const League* league, int /*tierId*/, int serverUnixtime) {
    // A count from outside the current day limit may still be stored in day_defense, so it is
    // shown as 0.
    if (league) UpdateDefenseKey(league->IsDefenseRewardInDayLimit(serverUnixtime) ? league->day_defense : 0);
}

void DayLimit::UpdateGold(int tierId, int todayGet, int limitUpByAdv) {
    // The extra allowance raises the limit itself: 500 from the table plus 100 makes 600, and 300
    // earned then fills half the bar.
    const int limit = DbTier::instance()->GetInt(tierId, DbTier_Int::L1_day_gold) + limitUpByAdv;
    SetValue(_goldBar, GetBarRatio(limit, todayGet));
    SetText(_goldLabel, GetGoldText(limit, todayGet));
}

void DayLimit::UpdateKey(int /*tierId*/, int todayGet) {
    ShowKeys(_keyBar, _keyLabel, todayGet);
}

void DayLimit::UpdateDefenseKey(int todayGet) {
    ShowKeys(_defenseKeyBar, _defenseKeyLabel, todayGet);
}

void DayLimit::ShowAdv(bool on, int restTime) {
    Outgame::SetEnabled(_adv, on);
    Outgame::SetEnabled(_advLabel, on);
    if (_advTimeLabel) _advTimeLabel->Set(restTime, {});
}

void DayLimit::OnAdvStarted() {
    if (!IOutgameHub::instance) return;
    IOutgameHub::instance->LockModeChange(this);
    IOutgameHub::instance->PauseLeagueInfoUpdate(this);
}

void DayLimit::OnAdvFinished() {
    if (!IOutgameHub::instance) return;
    IOutgameHub::instance->ResumeLeagueInfoUpdate(this);
    IOutgameHub::instance->UnlockModeChange(this);
}

void DayLimit::MultiplayAdResponse(bool success) {
    if (success) UpdateDayLimit();
    // Runs after a failure too, since the hub would otherwise stay paused and locked.
    OnAdvFinished();
}

}  // namespace Ostrevan::Outgame
