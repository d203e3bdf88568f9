/*
 * Lists the defence logs of one league type and handles the clicks on their rows. OnEnable draws
 * the rows, starts a one-second update of the elapsed times and registers with the hub for log
 * changes. UpdateSlots fills grid rows from the profile, or two scripted ones while a revenge
 * tutorial is attached. A click on a lost defence starts a revenge, and one on a won defence
 * requests its reward. While rows wait for an answer in _defenseRewardRequestSlots, redrawing is
 * postponed and mode changes are locked.
 */
#include "outgame/competitive/league_battle/revenge_mode.h"

#include <algorithm>

#include "core/data_store.h"
#include "outgame/collection/cards/card_skill.h"
#include "outgame/collection/lists/skill_tooltip.h"
#include "outgame/shell/tutorial/league_tutorials.h"
#include "outgame/shell/widgets/day_limit.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/data_mngr.h"
#include "player/league.h"
#include "player/profile_owner.h"
#include "player/server_time_util.h"
#include "player/user.h"

namespace Ostrevan::Outgame::Legacy {

void RevengeMode::Show(Action onHide) {
    _onHide = std::move(onHide);
    if (_popup)
        _popup->Show();
    else
        node()->SetActive(true);
}

void RevengeMode::Hide() {
    if (_popup)
        _popup->Hide();
    else
        node()->SetActive(false);
    Fire(_onHide);
}

bool RevengeMode::IsOn() const {
    return _popup ? _popup->node()->IsActiveInTree() : node()->IsActiveInTree();
}

void RevengeMode::StartRevenge(const LeagueLog* defenseLog) {
    // Called through a copy, so the handler can be replaced during the call without destroying the
    // function that is running.
    if (const StartRevengeHandler startRevenge = _startRevenge) startRevenge(defenseLog);
}

void RevengeMode::SetRevengeTutorial(OutgameTutorialRevenge* revengeTutorial) {
    _revengeTutorial = revengeTutorial;
    // A hidden screen needs no redraw here, because OnEnable draws the rows with the tutorial then
    // attached.
    if (IsOn()) UpdateSlots();
}

void RevengeMode::ClearRevengeTutorial(OutgameTutorialRevenge* revengeTutorial) {
    // A tutorial can detach only itself: a late call from an earlier one leaves the current one in
    // place.
    if (!revengeTutorial || _revengeTutorial.get() != revengeTutorial) return;
    _revengeTutorial = nullptr;
    if (IsOn()) UpdateSlots();
}

void RevengeMode::SetTutorial(TutorialRole role, Component* step) {
    if (role == TutorialRole::Revenge) SetRevengeTutorial(dynamic_cast<OutgameTutorialRevenge*>(step));
}

void RevengeMode::ClearTutorial(TutorialRole role, const Component* step) {
    if (role == TutorialRole::Revenge && step && step == _revengeTutorial.get()) ClearRevengeTutorial(_revengeTutorial);
}

void RevengeMode::OnLeagueDefenseLogUpdated() {
    if (_canUpdateDefenseLogs && IsOn()) UpdateSlots();
}

void RevengeMode::OnEnable() {
    // Log updates are ignored until the end of this method, so one that arrives while registering
    // with the hub does not draw the rows a second time.
    _canUpdateDefenseLogs = false;
    _defenseRewardRequestSlots.clear();
    _resvUpdateSlots = false;
    if (_skillTooltip) _skillTooltip->Hide();
    UpdateSlots();
    UpdateElapsedTimes();
    _updatingElapsedTimes = StartStep(UpdatingElapsedTimes());
    if (IOutgameHub* hub = IOutgameHub::instance) hub->AddLeagueDefenseLogListUpdater(this);
    _canUpdateDefenseLogs = true;
}

void RevengeMode::OnDisable() {
    _updatingElapsedTimes.Stop();
    if (IOutgameHub* hub = IOutgameHub::instance) hub->RemoveLeagueDefenseLogListUpdater(this);
    // The rows are going out of view, so the tutorial must not keep pointing at one of their
    // buttons.
    if (_revengeTutorial) _revengeTutorial->SetTargetButton(nullptr);
}

void RevengeMode::OnDestroy() {
    if (IOutgameHub* hub = IOutgameHub::instance) hub->RemoveLeagueDefenseLogListUpdater(this);
}

Task RevengeMode::UpdatingElapsedTimes() {
    while (true) {
        co_await Seconds(1);
        UpdateElapsedTimes();
    }
}

void RevengeMode::UpdateElapsedTimes() {
    if (!_gridCtrl) return;
    const ServerTimeUtil* clock = ServerTimeUtil::instance();
    const int now = clock ? clock->GetServerUnixtime() : 0;
    _gridCtrl->ApplyToItems([&](RevengeSlot* slot) {
        if (slot->node()->IsActive()) slot->UpdateElapsedTime(now, _elapsedTimeTexts);
    });
}

void RevengeMode::UpdateSlots() {
    // A redraw could give a waiting row to another battle, and the answer would then play its
    // effect on the wrong one. The request is remembered, and ReleasePending carries it out.
    if (!_defenseRewardRequestSlots.empty()) {
        _resvUpdateSlots = true;
        return;
    }
    if (!_gridCtrl) {
        if (!_grid || !_slotPrefab) return;
        _gridCtrl.emplace(_grid, _slotPrefab, false);
    }
    // Counts the rows in use. With 8 grid items and 5 logs it ends at 5, and the loop below hides
    // items 7, 6 and 5.
    int index = 0;
    if (DataMngr::instance() && CurrentUser()) {
        if (_revengeTutorial)
            UpdateTutorialSlots(index);
        else
            UpdateLogSlots(index);
    }
    for (int rest = _gridCtrl->GetItemCount() - 1; rest >= index; --rest) {
        if (RevengeSlot* slot = _gridCtrl->GetItem(rest)) slot->Hide();
    }
    _gridCtrl->RepositionGrid();
    _gridCtrl->ResetScrollPosition();
}

RevengeSlot* RevengeMode::GetSlot(int index) {
    if (RevengeSlot* slot = _gridCtrl->GetItem(index)) return slot;
    bool isNew = false;
    RevengeSlot* slot = _gridCtrl->MakeItem(index, isNew);
    // Rows are reused between redraws, so the handler is added just once, when the item is made.
    if (slot && isNew) slot->SetSkillClickHandler(this, [this](CardSkill* skill) { ShowSkillTooltip(skill); });
    return slot;
}

// Both rows show the same log, one as a won defence and one as a lost defence. The one that
// matches forDefenseSuccess can be clicked and becomes the tutorial's target.
void RevengeMode::UpdateTutorialSlots(int& index) {
    const LeagueLog* tutorialLog = DataMngr::instance()->GetTutorialDefenseLog();
    if (!tutorialLog) {
        _revengeTutorial->SetTargetButton(nullptr);
        return;
    }
    const bool forSuccess = _revengeTutorial->forDefenseSuccess;
    const auto onRevenge = [this](RevengeSlot* slot) { OnClickRevenge(slot); };
    const Button* target = nullptr;
    if (RevengeSlot* won = GetSlot(index++)) {
        won->SetTutorial(tutorialLog, _defenceWinColor, _defenceDefeatColor, onRevenge, true, forSuccess);
        if (forSuccess) target = won->button();
    }
    if (RevengeSlot* lost = GetSlot(index++)) {
        lost->SetTutorial(tutorialLog, _defenceWinColor, _defenceDefeatColor, onRevenge, false, !forSuccess);
        if (!forSuccess) target = lost->button();
    }
    _revengeTutorial->SetTargetButton(target);
}

void RevengeMode::UpdateLogSlots(int& index) {
    // These point into the profile's own list, and the rows keep the same pointers after this
    // method returns, so they depend on that list staying in place.
    std::vector<const LeagueLog*> logs;
    for (const LeagueLog& log : CurrentUser()->leagueDefenseLogs) {
        if (log.type == _leagueType) logs.push_back(&log);
    }
    // Sorted oldest first and then walked backwards; logs with equal start times therefore appear
    // in reverse profile order.
    std::ranges::stable_sort(logs, {}, &LeagueLog::startTime);
    // Newest first.
    for (auto log = logs.rbegin(); log != logs.rend(); ++log) {
        RevengeSlot* slot = GetSlot(index);
        if (!slot) break;
        slot->Set(*log, _defenceWinColor, _defenceDefeatColor, [this](RevengeSlot* row) { OnClickRevenge(row); });
        ++index;
    }
    SaveSeenLogs(logs);
}

// Must run after the rows are filled, because RevengeSlot::Set adds the tag of each log it shows.
// If that brought new tags they are saved; otherwise a changed store is cut down to the tags
// listed now.
void RevengeMode::SaveSeenLogs(const std::vector<const LeagueLog*>& listed) {
    DataMngr* data = DataMngr::instance();
    DataStore<std::string>* seen = data ? data->cachedDefenseLogs.get() : nullptr;
    if (!seen || !seen->IsDirty()) return;
    if (seen->NewCount() > 0) return seen->Save(false);
    // Only the logs that are still listed stay marked.
    std::set<std::string> tags;
    for (const LeagueLog* log : listed) tags.insert(log->tag);
    seen->Set(&tags);
}

void RevengeMode::OnClickRevenge(RevengeSlot* slot) {
    if (!slot) return;
    OutgameTutorialRevenge* tutorial = _revengeTutorial;
    // A lost defence leads to a revenge, unless the attached tutorial is about the won one. From
    // here on the click is a claim for a reward.
    if (!slot->IsDefenseSuccess()) {
        if (!tutorial || !tutorial->forDefenseSuccess) StartRevenge(slot->GetDefenseLog());
        return;
    }

    DataMngr* data = DataMngr::instance();
    if (!data) return;
    const LeagueLog* log = nullptr;
    if (tutorial) {
        if (!tutorial->forDefenseSuccess) return;
        log = data->GetTutorialDefenseLog();
        if (!log) return;
    } else {
        log = slot->GetDefenseLog();
        // The reward needs a won battle whose reward has not been taken yet, and after that a
        // league that still allows one.
        if (!log || !log->result || log->defenseReward) return;
        const User* user = CurrentUser();
        const League* league = user ? user->GetLeague(_leagueType) : nullptr;
        if (!league || !league->CanGetDefenseReward()) {
            IOutgameHub* hub = IOutgameHub::instance;
            if (hub && hub->CanChangeMode()) hub->ShowError_NoMoreDefenseReward();
            return;
        }
    }

    if (_defenseRewardRequestSlots.contains(slot)) return;
    // The row is entered before the request goes out, so the answer finds it however soon it
    // comes. The address of the set also serves as the key for locking and unlocking mode changes.
    _defenseRewardRequestSlots.insert(slot);
    slot->DisableRevengeButton();
    if (IOutgameHub* hub = IOutgameHub::instance) hub->LockModeChange(&_defenseRewardRequestSlots);

    // The screen or the row may be destroyed before the answer arrives. The handles let the
    // callback notice this, where a bare pointer could not.
    const Handle<RevengeSlot> row(slot);
    if (tutorial) {
        data->CompleteTutorial(
            tutorial->GetTutorialId(),
            [this, self = Handle<RevengeMode>(this), row](bool success, int /*gemUp*/, int keyUp) {
                if (self) TutorialRewardResponse(success, keyUp, row);
            },
            false);
        return;
    }
    data->GetDefenseReward(log, [this, self = Handle<RevengeMode>(this), row](bool success, int keyUp) {
        if (self) DefenseRewardResponse(success, keyUp, row);
    });
}

void RevengeMode::DefenseRewardResponse(bool success, int keyUp, Handle<RevengeSlot> slot) {
    // The effect and the button matter only while both are visible, but the pending entry is
    // released either way, or redraws and mode changes would stay blocked.
    if (slot && slot->node()->IsActiveInTree() && node()->IsActiveInTree()) {
        if (success) slot->PlayKeyUpFx(keyUp);
        slot->UpdateRevengeButton();
    }
    ReleasePending(slot);
    if (_dayLimit) _dayLimit->UpdateDefense();
}

void RevengeMode::TutorialRewardResponse(bool success, int keyUp, Handle<RevengeSlot> slot) {
    // The row is released first, so a postponed redraw is done before the tutorial is told that it
    // is complete.
    DefenseRewardResponse(success, keyUp, slot);
    OutgameTutorialRevenge* tutorial = _revengeTutorial;
    if (success && tutorial && tutorial->forDefenseSuccess) tutorial->OnComplete();
}

void RevengeMode::ReleasePending(RevengeSlot* slot) {
    // With two rows waiting, the first answer just removes its row. The second empties the set,
    // which UpdateSlots needs in order to draw instead of postponing again, and then unlocks the
    // mode change.
    if (!_defenseRewardRequestSlots.erase(slot) || !_defenseRewardRequestSlots.empty()) return;
    if (std::exchange(_resvUpdateSlots, false) && node()->IsActiveInTree()) UpdateSlots();
    if (IOutgameHub* hub = IOutgameHub::instance) hub->UnlockModeChange(&_defenseRewardRequestSlots);
}

void RevengeMode::ShowSkillTooltip(CardSkill* skill) {
    if (!skill || !_skillTooltip) return;
    _skillTooltip->Set(skill->GetSkillId(), false);
    const Vec3 iconPos = skill->node()->Position();
    // An icon with a smaller y than this screen's node asks for the tooltip to go to the top.
    const bool toTop = iconPos.y < node()->Position().y;
    _skillTooltip->SetPos(iconPos, false, false, toTop, 0);
    _skillTooltip->Show(true);
}

}  // namespace Ostrevan::Outgame::Legacy
