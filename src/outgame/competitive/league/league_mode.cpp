/*
 * Draws the league panel and keeps it current while it is shown. OnCreate wires the buttons and
 * pop-ups; OnEnable draws the figures and starts a loop that redraws the times until OnDisable
 * stops it. The tier marker has a path of its own: UpdateModeOnEnabled locks screen changes,
 * UpdateMode builds the tier row and hands the points to LeagueProgress, and OnTierUpEnded unlocks
 * when that reports back. A point change that arrives under an open pop-up leaves the marker for
 * when the pop-up closes. Tutorial steps sit in slots that decide whether the revenge list may
 * open.
 */
#include "outgame/competitive/league/league_mode.h"

#include <algorithm>

#include "core/tables/db_tier.h"
#include "core/text/local_mngr.h"
#include "engine/base/format.h"
#include "outgame/competitive/league/league_gold.h"
#include "outgame/competitive/league_battle/minimap_mode.h"
#include "outgame/competitive/league_battle/revenge_mode.h"
#include "outgame/competitive/league_battle/set_enemy_tag.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "player/data_mngr.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

namespace {

// Wires a click to a member function and skips a missing button, so OnCreate can pass the panel's
// optional buttons unchecked.
template <class Owner>
void Bind(Button* button, Owner* owner, void (Owner::*action)()) {
    if (button) button->onClick.Add(owner, [owner, action] { (owner->*action)(); });
}

// Answers false without a hub, so the pop-ups that ask the server and the marker updates after
// them do not run then.
bool CanChangeMode() {
    IOutgameHub* hub = IOutgameHub::instance;
    return hub && hub->CanChangeMode();
}

}  // namespace

void LeagueMode::OnCreate() {
    if (tweensRoot) {
        for (Tween* tween : tweensRoot->GetComponentsInChildren<Tween>()) _tweens.emplace_back(tween);
    }
    // The grid and the prefab are both needed. Without the controller, Init builds no tier row and
    // UpdateFirstGems has nothing to mark.
    if (tierGrid && tierPrefab) _gridCtrl = std::make_unique<GridCtrl<TierButton>>(tierGrid, tierPrefab, true);

    Bind(start, this, &LeagueMode::LeagueStart);
    Bind(mapSetting, this, &LeagueMode::MapSetting);
    Bind(revengeModeButton, this, &LeagueMode::ShowRevengeList);
    Bind(goldChestButton, this, &LeagueMode::ShowGoldChest);
    Bind(seasonRewardButton, this, &LeagueMode::ShowSeasonReward);
    Bind(_setEnemyTagButton, this, &LeagueMode::OnClickSetEnemyTag);
    Bind(keyDescButton, this, &LeagueMode::SwitchKeyDescription);
    Bind(keyDescBalloon, this, &LeagueMode::HideKeyDescription);
    // The pop-ups hold these callbacks and may call them once the panel is gone. The handle then
    // tests false and the call does nothing, where a plain this would dangle.
    const Handle<LeagueMode> self(this);
    if (revengeMode) {
        revengeMode->SetStartRevange([self](const LeagueLog* defenseLog) {
            if (self) self->LeagueRevenge(defenseLog);
        });
    }
    if (_setEnemyTag) {
        _setEnemyTag->SetHandlers(
            [self](const std::string& enemyTag) {
                if (self) self->OnClickSetEnemyTagYes(enemyTag);
            },
            [self] {
                if (self) self->OnClickSetEnemyTagNo();
            });
    }
    if (_loginRewardCtrl) {
        _loginRewardCtrl->SetOnComplete([self] {
            if (self) self->OnLoginComplete();
        });
    }
}

void LeagueMode::OnEnable() {
    // Notices are refused until the panel is fully drawn: the three notice operations test this
    // flag, which is raised again only at the end. The early return below leaves it false.
    _canUpdateDefenseLogs = false;
    HideKeyDescription();
    if (_setEnemyTag) _setEnemyTag->Hide();
    if (_minimapMode) _minimapMode->Hide();

    const League* league = GetLeague();
    // With type None or Size, or without a record, the node turns itself off before the time loop
    // or a marker update has started.
    if (_type == LeagueType::None || _type == LeagueType::Size || !league) return node()->SetActive(false);

    Ostrevan::SetActive(matching, false);
    for (Tween* tween : _tweens) {
        if (tween) tween->Restart();
    }
    if (startSound) startSound->Stop();

    UpdateRevengeButton();
    _updatingTimes = StartStep(UpdatingTimes());
    UpdateMapSettingWarning();
    UpdateGoldChestButton();
    UpdateRank(league);
    UpdateAttackWinRatio(league);
    UpdateDefenseWinRatio(league);
    // Until OnLoginComplete raises this flag, showing the panel leaves the tier points, the tier
    // row and the marker as they are.
    if (_canUpdateModeOnEnabled)
        UpdateModeOnEnabled([self = Handle(this)] {
            if (self) self->AutoOpenRevengeMode();
        });
    // The hub keeps no league listener in this build, so none is registered here; its news reach the panel only
    // through the three notice operations.
    _canUpdateDefenseLogs = true;
}

// The loop in UpdatingTimes has no end of its own, so it must be stopped here; the next OnEnable
// starts a new one.
void LeagueMode::OnDisable() {
    _updatingTimes.Stop();
}

// The panel can go while it still holds back the league's news for a request, so the hold under
// its own key is lifted here.
void LeagueMode::OnDestroy() {
    if (IOutgameHub* hub = IOutgameHub::instance) hub->ResumeLeagueInfoUpdate(this);
}

// Draws first and waits afterwards, so the times are current as soon as the step runs and not a
// second later.
Task LeagueMode::UpdatingTimes() {
    for (;;) {
        UpdateSeasonRestTime();
        UpdateKeyInfo();
        co_await Seconds(1);
    }
}

League* LeagueMode::GetLeague() const {
    return FindLeague(_type);
}

// The tier progress

void LeagueMode::UpdateModeOnEnabled(Callback callback) {
    // The lock is keyed by the progress component, while LockModeChange uses the panel, so a
    // marker update and a request each release their own. It is taken before UpdateMode because
    // that may call back at once, and the unlock would then come ahead of the lock.
    const void* key = _leagueProgress.get();
    if (IOutgameHub* hub = IOutgameHub::instance) hub->LockModeChange(key);
    UpdateMode([self = Handle(this), callback = std::move(callback)] {
        if (self) self->OnTierUpEnded(callback);
    });
}

void LeagueMode::OnTierUpEnded(const Callback& callback) {
    // The callback is copied before it runs, so it stays alive even if running it replaces the
    // function object that holds the original. It may be empty, as it is for updates after a point
    // change or a closed pop-up.
    if (const Callback call = callback) call();
    // Must use the same key as UpdateModeOnEnabled. The callback above still runs under the lock.
    if (IOutgameHub* hub = IOutgameHub::instance) hub->UnlockModeChange(_leagueProgress.get());
    UpdateFirstGems();
}

// Calls onFinished on every path, at once when there is no league or no progress component.
// UpdateModeOnEnabled depends on that, since its lock is released only through this callback.
void LeagueMode::UpdateMode(Callback onFinished) {
    const League* league = DataMngr::instance() ? GetLeague() : nullptr;
    if (_type != LeagueType::None && _type != LeagueType::Size && league) {
        UpdateTierPoint(*league);
        // The row has to exist before UpdateProgress, which finds the marker's place by searching
        // the tier buttons.
        Init();
        if (_leagueProgress) {
            return _leagueProgress->UpdateProgress(static_cast<int>(_type), league->tier(), league->point,
                                                   std::move(onFinished));
        }
    }
    if (onFinished) onFinished();
}

// Builds the tier row once. An empty tier table returns before the flag is set, so a later call
// tries again.
void LeagueMode::Init() {
    if (_initDone || !_gridCtrl || !tierGrid || !tierPrefab) return;
    const std::vector<int>& keys = DbTier::instance()->GetKeys();
    if (keys.empty()) return;
    _initDone = true;
    for (const int tierId : keys) {
        // Ids of zero and below get no button. UpdateFirstGems relies on this when there is no
        // league: its limit is then 0 and every button lies above it.
        if (tierId <= 0) continue;
        Node* anchor = nullptr;
        TierButton* button = _gridCtrl->MakeItem(anchor, nullptr);
        if (!button) break;
        button->SetScaler(anchor);
        button->Set(_type, tierId);
    }
    _gridCtrl->RepositionGrid();
    if (_gridCtrl->GetItemCount() > 0) _gridCtrl->SetBackgroundWidth(scrollBg, 0, _gridCtrl->GetItemCount() - 1);
    // The panel keeps ownership of the grid controller; the marker works on the same buttons
    // through a plain pointer.
    if (_leagueProgress) _leagueProgress->Init(_gridCtrl.get());
}

void LeagueMode::UpdateTierPoint(const League& league) {
    DbTier::instance()->SetStrSprite(userTierImage, league.tier(), DbTier::Str::icon);
    DbTier::instance()->SetPointLabel(userTierPoint, league.point);
}

// Shows the rank as a place up to _rankNumMax and as a share of the league beyond it. With the
// limit at 100, rank 100 reads #100, while rank 250 of 2000 gives 12.5, plus 0.5 makes 13, and
// reads 13%.
void LeagueMode::UpdateRank(const League* league) {
    if (!_rankNum) return;
    const DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    // The rank means nothing to a player who has not yet been through the step that explains it.
    if (!user || !_rankStartTutorial || user->tutorial <= _rankStartTutorial->GetTutorialIdMin() || !league) {
        _rankNum->node()->SetActive(false);
        return;
    }
    // A rank below 1 is drawn as 1.
    const int rank = std::max(league->rank, 1);
    if (rank > _rankNumMax) {
        // A total below 1 cannot serve as a divisor, so the share then reads 100%.
        const int percent = league->total < 1
                                ? 100
                                : ToInt(static_cast<float>(rank) / static_cast<float>(league->total) * 100.0f + 0.5f);
        _rankNum->SetText(fmt::format("{}%", percent));
    } else {
        _rankNum->SetText(fmt::format("#{}", rank));
    }
    _rankNum->node()->SetActive(true);
}

namespace {

// The ratio comes as a fraction, and the added 0.5 rounds its percentage to the nearest whole:
// 0.625 gives 62.5, then 63, and reads 63%.
void ShowWinRatio(Label* winCount, Label* defeatCount, Label* winRatio, int wins, int defeats, float ratio) {
    SetText(winCount, std::to_string(wins));
    SetText(defeatCount, std::to_string(defeats));
    SetText(winRatio, fmt::format("{}%", ToInt(ratio * 100.0f + 0.5f)));
}

}  // namespace

// Does nothing when all three labels are absent; one is enough to go on. Without a league or a
// profile the labels are set to zero, so no earlier player's figures stay on screen.
void LeagueMode::UpdateAttackWinRatio(const League* league) {
    if (!_attackWinCount && !_attackDefeatCount && !_attackWinRatio) return;
    User* user = CurrentUser();
    if (!league || !user) return ShowWinRatio(_attackWinCount, _attackDefeatCount, _attackWinRatio, 0, 0, 0);
    // The profile updates its ratios before the league's getters are read; the other order could
    // show figures from before the update.
    user->UpdateWinRatio();
    ShowWinRatio(_attackWinCount, _attackDefeatCount, _attackWinRatio, league->GetAttackWinCount(),
                 league->GetAttackDefeatCount(), league->GetAttackWinRatio());
}

// Follows UpdateAttackWinRatio step for step, with the defense figures and labels.
// OnLeagueDefenseLogUpdated calls it too, as a new defense changes them.
void LeagueMode::UpdateDefenseWinRatio(const League* league) {
    if (!_defenseWinCount && !_defenseDefeatCount && !_defenseWinRatio) return;
    User* user = CurrentUser();
    if (!league || !user) return ShowWinRatio(_defenseWinCount, _defenseDefeatCount, _defenseWinRatio, 0, 0, 0);
    user->UpdateWinRatio();
    ShowWinRatio(_defenseWinCount, _defenseDefeatCount, _defenseWinRatio, league->GetDefenseWinCount(),
                 league->GetDefenseDefeatCount(), league->GetDefenseWinRatio());
}

void LeagueMode::UpdateFirstGems() {
    if (!_initDone || !_gridCtrl) return;
    const League* league = GetLeague();
    const int first = league ? league->first : 0;
    // Tiers ascend along the row, so once a tier's gems were given so were those of every tier before it.
    bool above = true;
    const std::vector<TierButton*> buttons = _gridCtrl->GetItems();
    // Walks from the highest tier down, and the flag stays false once it has dropped. With tiers 1
    // to 5 and first at 3, tiers 5 and 4 show their gem and 3, 2 and 1 do not.
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
        if (!*button) continue;
        above = above && (*button)->tierId() > first;
        (*button)->ShowFirstGem(above);
    }
}

// Buttons and badges

bool LeagueMode::HasDefenseLogs() const {
    // Only logs of this panel's league type count; the profile keeps those of all types in one
    // list.
    const User* user = DataMngr::instance() ? CurrentUser() : nullptr;
    return user && std::ranges::any_of(user->leagueDefenseLogs,
                                       [this](const LeagueLog& log) { return log.type == static_cast<int>(_type); });
}

void LeagueMode::UpdateRevengeButton() {
    _hasDefenseLogs = false;
    if (newDefenseLogCount) {
        newDefenseLogCount->SetText("0");
        newDefenseLogCount->node()->SetActive(false);
    }
    if (revengeModeButton) _hasDefenseLogs = HasDefenseLogs();
}

// The chest button needs both a league record and a map of this league type whose version is not
// empty. It is worked out again when the chest pop-up closes.
void LeagueMode::UpdateGoldChestButton() {
    if (!goldChestButton && !newGoldChest) return;
    if (goldChestButton) {
        const User* user = DataMngr::instance() ? CurrentUser() : nullptr;
        const bool hasMap = user && std::ranges::any_of(user->maps, [this](const CustomMap& map) {
                                return map.type == static_cast<int>(_type) && !map.version.empty();
                            });
        goldChestButton->node()->SetActive(hasMap && GetLeague());
    }
    Ostrevan::SetActive(newGoldChest, false);
}

void LeagueMode::UpdateMapSettingWarning() {
    if (!newTrapCount) return;
    newTrapCount->SetText("0");
    newTrapCount->node()->SetActive(false);
}

void LeagueMode::UpdateSeasonRestTime() {
    if (!seasonRestTimeLabel) return;
    const League* league = GetLeague();
    bool valid = false;
    // The league sets valid to tell whether the time can be used, so a rest time of 0 is still
    // drawn when valid is true. Otherwise the label is hidden.
    const int restTime = league ? league->GetRestTimeSeasonEnd(valid) : 0;
    seasonRestTimeLabel->node()->SetActive(league && valid);
    if (league && valid) seasonRestTimeLabel->Set(restTime, LocalMngr::GetRestTimeTexts());
}

void LeagueMode::UpdateKeyInfo() {
    const User* user = DataMngr::instance() ? CurrentUser() : nullptr;
    // Without a profile the key figures stay as they were last drawn.
    if (!user) return;
    int max = 0, rechargeNextTime = 0, rechargeRestTime = 0;
    bool onRecharging = false, hasRechargeRestTime = false;
    // The call returns the key count and fills the other five through its arguments. A count of 3
    // with a maximum of 10 reads 3/10.
    const int count = user->GetBoxKeyLimit(max, onRecharging, rechargeNextTime, hasRechargeRestTime, rechargeRestTime);
    SetText(keyCount, fmt::format("{}/{}", count, max));

    // Both flags are needed: keys may be recharging without a known rest time, and the label and
    // its two side texts are then hidden together.
    const bool showTime = onRecharging && hasRechargeRestTime;
    if (keyTimeLabel) {
        if (showTime) {
            // Korean reads the recharge without the trailing word; every other language takes the letters.
            const LocalMngr* local = LocalMngr::instance();
            if (local && local->GetLocalType() == Localization::korean) {
                // Built on first use and kept, since this method runs every second.
                if (!_keyRestTimeTexts) {
                    const LocalMngr::RestTimeTexts texts = LocalMngr::MakeRestTimeTexts(true);
                    _keyRestTimeTexts.emplace(texts.begin(), texts.end());
                }
                keyTimeLabel->Set(rechargeRestTime, *_keyRestTimeTexts);
            } else {
                keyTimeLabel->Set(rechargeRestTime, {});
            }
        } else {
            keyTimeLabel->Hide();
        }
    }
    Outgame::SetEnabled(keyTimePrefix, showTime);
    Outgame::SetEnabled(keyTimeSuffix, showTime);
}

// News from the hub

void LeagueMode::OnLeaguePointUpdated() {
    if (!_canUpdateDefenseLogs || !node()->IsActiveInTree()) return;
    if (IsRevengeListOn() || IsSeasonRewardOn() || IsSetEnemyTagOn()) {
        if (const League* league = GetLeague()) UpdateTierPoint(*league);
        return;
    }
    UpdateModeOnEnabled(nullptr);
}

void LeagueMode::OnLeagueRankUpdated() {
    if (!_canUpdateDefenseLogs || !node()->IsActiveInTree()) return;
    UpdateRank(GetLeague());
}

// A new defense can change both the log list and the defense win figures, so both are refreshed.
void LeagueMode::OnLeagueDefenseLogUpdated() {
    if (!_canUpdateDefenseLogs || !node()->IsActiveInTree()) return;
    UpdateRevengeButton();
    UpdateDefenseWinRatio(GetLeague());
}

// Pop-ups

bool LeagueMode::IsRevengeListOn() const {
    return revengeMode && revengeMode->IsOn();
}

bool LeagueMode::IsSeasonRewardOn() const {
    return seasonReward && seasonReward->IsOn();
}

bool LeagueMode::IsSetEnemyTagOn() const {
    return _setEnemyTag && _setEnemyTag->IsOn();
}

// The play and revenge steps are left out on purpose of the callers: the first does not shut the
// revenge list, and the second lets ShowRevengeList open it.
bool LeagueMode::HasBlockingTutorial() const {
    return _defLogCtrlOnTutorial || _sceneTutorial || _rewardTutorial || _mapSettingTutorial;
}

void LeagueMode::ShowRevengeList() {
    // An attached revenge step opens the list whatever the logs or other steps say. Without it,
    // the list needs at least one log of this type and no blocking step; either failure gives the
    // same message.
    if (!_revengeTutorial && (!HasDefenseLogs() || HasBlockingTutorial())) {
        if (IOutgameHub* hub = IOutgameHub::instance) hub->ShowError(_hasNoDefenseRecordMsgLocalId);
        return;
    }
    if (!CanRequestToServer() || !revengeMode) return;
    revengeMode->Show([self = Handle(this)] {
        if (self) self->OnRevengeListClosed();
    });
}

// Brings the marker up to date after any point change that came while the list was open. It waits
// if another pop-up is still open or the screen may not change, and that pop-up's own closing then
// does the update.
void LeagueMode::OnRevengeListClosed() {
    UpdateRevengeButton();
    if (!IsSeasonRewardOn() && !IsSetEnemyTagOn() && CanChangeMode()) UpdateModeOnEnabled(nullptr);
}

// Unlike the other pop-ups here, the chest opens without asking CanRequestToServer.
void LeagueMode::ShowGoldChest() {
    if (!goldChestMode) return;
    goldChestMode->Show([self = Handle(this)] {
        if (self) self->OnGoldChestClosed();
    });
}

void LeagueMode::ShowSeasonReward() {
    if (!CanRequestToServer() || !seasonReward) return;
    seasonReward->Show([self = Handle(this)] {
        if (self) self->OnSeasonRewardClosed();
    });
}

// Makes the same catch-up as OnRevengeListClosed, testing the two other pop-ups.
void LeagueMode::OnSeasonRewardClosed() {
    if (!IsRevengeListOn() && !IsSetEnemyTagOn() && CanChangeMode()) UpdateModeOnEnabled(nullptr);
}

void LeagueMode::OnClickSetEnemyTag() {
    if (CanRequestToServer() && _setEnemyTag) _setEnemyTag->Show();
}

void LeagueMode::OnClickSetEnemyTagNo() {
    if (_setEnemyTag) _setEnemyTag->Hide();
    if (!IsRevengeListOn() && !IsSeasonRewardOn() && CanChangeMode()) UpdateModeOnEnabled(nullptr);
}

void LeagueMode::SwitchKeyDescription() {
    if (keyDescription) keyDescription->SetActive(!keyDescription->IsActive());
}

void LeagueMode::HideKeyDescription() {
    Ostrevan::SetActive(keyDescription, false);
}

// The first call starts the marker update that OnEnable held back, provided the panel is on
// screen. If it is hidden, only the flag is set and the next OnEnable does the update. Later calls
// change nothing.
void LeagueMode::OnLoginComplete() {
    if (!_canUpdateModeOnEnabled && node()->IsActiveInTree()) {
        UpdateModeOnEnabled([self = Handle(this)] {
            if (self) self->AutoOpenRevengeMode();
        });
    }
    _canUpdateModeOnEnabled = true;
}

// Screen changes

void LeagueMode::LockModeChange() {
    if (IOutgameHub* hub = IOutgameHub::instance) hub->LockModeChange(this);
}

void LeagueMode::UnlockModeChange() {
    if (IOutgameHub* hub = IOutgameHub::instance) hub->UnlockModeChange(this);
}

bool LeagueMode::CanRequestToServer() const {
    return CanChangeMode();
}

// Tutorial hooks

void LeagueMode::UpdateButtonsForTutorial() {
    if (HasDefenseLogs() && HasBlockingTutorial() && revengeMode) revengeMode->Hide();
}

void LeagueMode::SetSceneTutorial(OutgameTutorialScene* tutorial) {
    _sceneTutorial = tutorial;
    UpdateButtonsForTutorial();
}

// Clears the slot only if it still holds this step, so a late call from a step already replaced
// does not remove its successor. The other Clear methods keep the same rule.
void LeagueMode::ClearSceneTutorial(const OutgameTutorialScene* tutorial) {
    if (_sceneTutorial == tutorial) _sceneTutorial = nullptr;
    UpdateButtonsForTutorial();
}

void LeagueMode::SetRewardTutorial(OutgameTutorial* tutorial) {
    _rewardTutorial = tutorial;
    UpdateButtonsForTutorial();
}

void LeagueMode::ClearRewardTutorial(const OutgameTutorial* tutorial) {
    if (_rewardTutorial == tutorial) _rewardTutorial = nullptr;
    UpdateButtonsForTutorial();
}

void LeagueMode::SetMapSettingTutorial(OutgameTutorial* tutorial) {
    _mapSettingTutorial = tutorial;
    UpdateButtonsForTutorial();
}

void LeagueMode::ClearMapSettingTutorial(const OutgameTutorial* tutorial) {
    if (_mapSettingTutorial == tutorial) _mapSettingTutorial = nullptr;
    UpdateButtonsForTutorial();
}

void LeagueMode::SetPlayTutorial(OutgameTutorial* tutorial) {
    _playTutorial = tutorial;
    UpdateButtonsForTutorial();
}

void LeagueMode::ClearPlayTutorial(const OutgameTutorial* tutorial) {
    if (_playTutorial == tutorial) _playTutorial = nullptr;
    UpdateButtonsForTutorial();
}

// The buttons are not updated here, because this step is not one of the blocking ones.
void LeagueMode::SetRevengeTutorial(OutgameTutorial* tutorial) {
    _revengeTutorial = tutorial;
}

void LeagueMode::ClearRevengeTutorial(const OutgameTutorial* tutorial) {
    if (_revengeTutorial == tutorial) _revengeTutorial = nullptr;
}

void LeagueMode::SetDefLogCtrlOnTutorial(Component* ctrl) {
    _defLogCtrlOnTutorial = ctrl;
    UpdateButtonsForTutorial();
}

void LeagueMode::ClearDefLogCtrlOnTutorial(const Component* ctrl) {
    if (_defLogCtrlOnTutorial == ctrl) _defLogCtrlOnTutorial = nullptr;
    UpdateButtonsForTutorial();
}

// Routes a step to the slot of its role. A step of the wrong class becomes null in the cast and so
// empties the slot; DefLogCtrl takes any component. Unknown roles are ignored.
void LeagueMode::SetTutorial(TutorialRole role, Component* step) {
    switch (role) {
        case TutorialRole::Scene: return SetSceneTutorial(dynamic_cast<OutgameTutorialScene*>(step));
        case TutorialRole::Reward: return SetRewardTutorial(dynamic_cast<OutgameTutorial*>(step));
        case TutorialRole::MapSetting: return SetMapSettingTutorial(dynamic_cast<OutgameTutorial*>(step));
        case TutorialRole::Play: return SetPlayTutorial(dynamic_cast<OutgameTutorial*>(step));
        case TutorialRole::Revenge: return SetRevengeTutorial(dynamic_cast<OutgameTutorial*>(step));
        case TutorialRole::DefLogCtrl: return SetDefLogCtrlOnTutorial(step);
        default: return;
    }
}

// Here a step of the wrong class becomes null too, but null matches only a slot that is already
// empty, so no other step is lost.
void LeagueMode::ClearTutorial(TutorialRole role, const Component* step) {
    switch (role) {
        case TutorialRole::Scene: return ClearSceneTutorial(dynamic_cast<const OutgameTutorialScene*>(step));
        case TutorialRole::Reward: return ClearRewardTutorial(dynamic_cast<const OutgameTutorial*>(step));
        case TutorialRole::MapSetting: return ClearMapSettingTutorial(dynamic_cast<const OutgameTutorial*>(step));
        case TutorialRole::Play: return ClearPlayTutorial(dynamic_cast<const OutgameTutorial*>(step));
        case TutorialRole::Revenge: return ClearRevengeTutorial(dynamic_cast<const OutgameTutorial*>(step));
        case TutorialRole::DefLogCtrl: return ClearDefLogCtrlOnTutorial(step);
        default: return;
    }
}

}  // namespace Ostrevan::Outgame
