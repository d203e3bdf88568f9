/*
 * Declares the daily-limit panel and the league kinds it can show. A screen chooses the league
 * with Set, and the enable and disable hooks start and stop the periodic refresh. The static
 * formatters need no panel, so other code can use them for the same style of text.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/tween.h"
#include "outgame/shell/widgets/time_labels.h"

namespace Ostrevan {
class League;
}

namespace Ostrevan::Outgame {

// The numeric value is the key for the user's league lookup, with Racing as 1 and Survival as 2.
// Reordering the entries would select a different league.
enum class LeagueType { None, Racing, Survival, Size };

// The league's panel of daily limits. It hides itself when the profile has no such league.
class DayLimit : public Component {
public:
    static float GetBarRatio(int max, int value);
    static std::string GoldToString(int gold);
    static std::string KeyToString(int key) { return GoldToString(key); }
    static std::string GetGoldText(int max, int value) { return GoldToString(value) + " / " + GoldToString(max); }
    static std::string GetKeyText(int max, int value) { return GetGoldText(max, value); }
    static bool CanRequestToServer();

    // Only stores the choice; the figures follow at the next UpdateDayLimit, about a second later
    // at most while the panel is enabled.
    void Set(LeagueType leagueType) { _leagueType = leagueType; }
    void UpdateDayLimit();
    void UpdateDefense();
    // The tierId is not read here, nor in UpdateKey; in UpdateGold it selects the limit.
    void UpdateDefense(const League* league, int tierId, int serverUnixtime);
    void UpdateGold(int tierId, int todayGet, int limitUpByAdv);
    void UpdateKey(int tierId, int todayGet);
    void UpdateDefenseKey(int todayGet);

    void EnableAdv() { ShowAdv(true, 0); }
    // The restTime counts only together with hasRestTime; otherwise 0 is passed on.
    void DisableAdv(bool hasRestTime, int restTime) { ShowAdv(false, hasRestTime ? restTime : 0); }
    void OnAdvStarted();
    void OnAdvFinished();
    void MultiplayAdResponse(bool success);

    OSV_FIELDS(_leagueType, Optional(_onOff), Optional(_onOffTween), Optional(_adv), Optional(_advLabel),
               Optional(_advTimeLabel), Optional(_goldBar), Optional(_goldLabel), Optional(_keyBar),
               Optional(_keyLabel), Optional(_defenseKeyBar), Optional(_defenseKeyLabel), Optional(_restTimeLabel))

private:
    void OnCreate() override;
    // Each enabling starts a new coroutine, and holding its handle is what lets OnDisable stop it.
    void OnEnable() override { _refresh = StartStep(Refresh()); }
    void OnDisable() override { _refresh.Stop(); }
    void OnDestroy() override;
    Task Refresh();
    const League* GetLeague() const;
    void ShowAdv(bool on, int restTime);

    LeagueType _leagueType = LeagueType::Racing;
    Handle<Button> _onOff;
    Handle<Tween> _onOffTween;
    Handle<Button> _adv;
    Handle<Label> _advLabel;
    Handle<RestTimeLabel> _advTimeLabel;
    Handle<ProgressBar> _goldBar, _keyBar, _defenseKeyBar;
    Handle<Label> _goldLabel, _keyLabel, _defenseKeyLabel;
    Handle<RestTimeLabel> _restTimeLabel;
    StepHandle _refresh;
};

}  // namespace Ostrevan::Outgame
