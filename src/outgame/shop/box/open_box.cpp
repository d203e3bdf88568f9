/*
 * Drives the box screen as a state machine: Down, Open, Summary, Close and Up. Show activates the
 * node, OnEnable starts the fall, and finished tweens or taps move the phase on until Hide runs
 * the caller's callback. In Open each pass of DoOpen takes the next reward from DataMngr, or all
 * of them at once in summary-only mode, and gathers them in a list that lasts for one showing. The
 * tween callbacks check _phase, since the same tween may finish in more than one of them, so the
 * phase has to be set before its tweens are started.
 */
#include "outgame/shop/box/open_box.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "outgame/collection/cards/card_skill.h"
#include "outgame/collection/lists/skill_tooltip.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

namespace {

// A box that holds a single reward keeps it on screen this long before a tap may close it.
constexpr float kSingleRewardBlock = 1.0f;

void ApplyTo(std::optional<BoxTweensCtrl>& group, void (BoxTweensCtrl::*operation)()) {
    if (group) ((*group).*operation)();
}

}  // namespace

OpenBox::BoxDownUpCtrl::BoxDownUpCtrl(std::vector<Handle<Tween>> tweens, const Object* owner,
                                      const std::function<void()>& onFinished)
    : BoxTweensCtrl(std::move(tweens)) {
    // Each tween reports to the same callback, whether it ran down or up; NextPhase tells the two
    // apart by phase.
    AddOnFinished(owner, onFinished);
}

void OpenBox::BoxDownUpCtrl::AddOnFinished(const Object* owner, const std::function<void()>& onFinished) {
    for (const Handle<Tween>& tween : _tweens) {
        if (tween) tween->onFinished.Add(owner, onFinished);
    }
}

bool OpenBox::BoxDownUpCtrl::PlayDownFirst(bool skipFirstTween) {
    // _step comes out as the first non-empty tween, or -1 when there is none, and false then tells
    // the caller to go straight on.
    ResetToStart(skipFirstTween, _step, false);
    if (_step < 0) return false;
    if (skipFirstTween) return PlayDownNext();
    At(_step)->PlayForward();
    return true;
}

// Settles the step that ended and starts the next non-empty one. With tweens A, empty, C, the call
// after A moves _step from 0 to 2 and plays C; the call after C moves it to 3 and returns false.
bool OpenBox::BoxDownUpCtrl::PlayDownNext() {
    if (_step < 0 || _step >= Count()) return false;
    ResetToEnd(At(_step));
    do {
        if (++_step >= Count()) return false;
    } while (!At(_step));
    At(_step)->PlayForward();
    return true;
}

// Mirror of PlayDownFirst, from the last tween towards the first. Skipping the final one puts it
// at its start without playing, so with A and B only A runs in reverse.
bool OpenBox::BoxDownUpCtrl::PlayUpFirst(bool skipFinalTween) {
    ResetToEnd(skipFinalTween, _step);
    if (_step < 0) return false;
    if (skipFinalTween) return PlayUpNext();
    At(_step)->PlayReverse();
    return true;
}

bool OpenBox::BoxDownUpCtrl::PlayUpNext() {
    if (_step < 0 || _step >= Count()) return false;
    ResetToStart(At(_step), false);
    do {
        if (--_step < 0) return false;
    } while (!At(_step));
    At(_step)->PlayReverse();
    return true;
}

// Refreshes the hub for the reward last noted, then forgets it, so of the several places that call
// this only the first after a reward has an effect.
void OpenBox::RewardToUi::UpdateUi() {
    IOutgameHub* hub = IOutgameHub::instance.get();
    if (!hub || _rewardType == RewardType::None) return;
    switch (_rewardType) {
        case RewardType::Exp: hub->UpdateExp(false); break;
        case RewardType::Gem: hub->UpdateGem(); break;
        case RewardType::Gold: hub->UpdateGold(); break;
        default: break;
    }
    _rewardType = RewardType::None;
}

void OpenBox::Open(BoxType type, bool onPlayResult, Action onHideBox, bool onlySummary) {
    // Set before Show, because activation runs StartDown, which uses it to decide whether to skip
    // the first fall step.
    _onPlayResult = onPlayResult;
    SetBox(static_cast<int>(type), onlySummary);
    Show(std::move(onHideBox));
}

void OpenBox::OpenSingleplayBox(Action onHideBox) {
    _onPlayResult = true;
    SetBox(static_cast<int>(BoxType::CommonBox), false);
    Show(std::move(onHideBox));
}

void OpenBox::OpenMutliplayBox(Action onHideBox) {
    OpenSingleplayBox(std::move(onHideBox));
}

void OpenBox::SetBox(int boxId, bool onlySummary) {
    const DbBox* boxes = DbBox::instance();
    const DbBox_Record* row = boxes ? boxes->GetRecord(boxId) : nullptr;
    // Without a row both names are empty, and the icon then keeps the sprite it has.
    _closedBoxSpriteName = row ? row->GetStr(DbBox_Str::icon_001) : "";
    _openedBoxSpriteName = row ? row->GetStr(DbBox_Str::icon_002) : "";
    if (_boxIcon && !_closedBoxSpriteName.empty()) {
        _boxIcon->SetSpriteName(_closedBoxSpriteName);
        _boxIcon->MakePixelPerfect();
    }
    SetText(_boxNameLabel.get(), "");
    _onlySummary = onlySummary;
}

void OpenBox::Show(Action onHideBox) {
    // Stored before activation, which begins the whole sequence.
    _onHideBox = std::move(onHideBox);
    node()->SetActive(true);
}

// The box is put away before its callback runs, so that the callback may show it again for what comes next.
void OpenBox::Hide() {
    Action onHideBox = std::exchange(_onHideBox, nullptr);
    node()->SetActive(false);
    if (onHideBox) onHideBox();
}

OpenBox::RewardToUi& OpenBox::GetRewardToUi() {
    if (!_rewardToUi) _rewardToUi.emplace();
    return *_rewardToUi;
}

void OpenBox::OnCreate() {
    // Without a button of its own set, the one on this node takes the taps.
    Button* button = _button ? _button.get() : node()->GetComponent<Button>();
    if (button) button->onClick.Add(this, [this] { ClickBox(); });
    // This tween finishes both when the box opens and when it closes; BoxEnd acts only on the
    // second.
    if (_boxOpenStartTween) _boxOpenStartTween->onFinished.Add(this, [this] { BoxEnd(); });
    if (_rewardEndTween) _rewardEndTween->onFinished.Add(this, [this] { RewardEnd(); });
    _boxDownUpCtrl.emplace(_showBoxTweens, this, [this] { NextPhase(); });
    _boxTweens.emplace(_boxIcon ? _boxIcon->node() : nullptr);
    _rewardTweens.emplace(_reward.get());
    _rewardExTweens.emplace(_rewardEx.get());
    if (_skills) _skills->SetClickHandler(this, [this](CardSkill* skill) { OnClickSkill(skill); });
    GetRewardToUi();
}

void OpenBox::OnEnable() {
    if (_skillTooltip) _skillTooltip->node()->SetActive(false);
    // Makes the first update set the lid sprite even if the last showing ended in the same state.
    _badOpenedBoxSprite = true;
    _onlySummaryStartIndex = 0;
    StartDown();
}

void OpenBox::OnDisable() {
    // The list must not outlive the showing, or the next summary would repeat these rewards and
    // its count would be wrong.
    if (_rewardDataList) _rewardDataList->Clear();
}

void OpenBox::StartDown() {
    _phase = Phase::Down;
    HideRewardPanels();
    SetActive(_firstOpenedFx.get(), false);
    SetActive(_openedFx.get(), false);
    ApplyTo(_rewardExTweens, &BoxTweensCtrl::ResetToStart);
    ApplyTo(_rewardTweens, &BoxTweensCtrl::ResetToStart);
    ApplyTo(_boxTweens, &BoxTweensCtrl::ResetToStart);
    const bool skip = _skipFirstTweenOnPlayResult && _onPlayResult;
    // With no fall to play, the box opens at once.
    if (!_boxDownUpCtrl || !_boxDownUpCtrl->PlayDownFirst(skip)) DoOpen();
}

void OpenBox::NextPhase() {
    if (_phase == Phase::Down) {
        if (!_boxDownUpCtrl || !_boxDownUpCtrl->PlayDownNext()) DoOpen();
    } else if (_phase == Phase::Up) {
        if (!_boxDownUpCtrl || !_boxDownUpCtrl->PlayUpNext()) Hide();
    }
}

// Opens the box for the next reward. It is entered from the end of the fall, from a tap that cuts
// the fall short, and again from a tap for each further reward, so it resets everything the
// earlier pass may have left half played.
void OpenBox::DoOpen() {
    _phase = Phase::Open;
    _showRewardEx = false;
    // Covers a tap that came before RewardEnd could show the previous reward in the hub.
    GetRewardToUi().UpdateUi();
    HideRewardPanels();
    // Puts the box at the bottom even when a tap interrupted the fall.
    if (_boxDownUpCtrl) _boxDownUpCtrl->ResetToEnd();
    ApplyTo(_rewardExTweens, &BoxTweensCtrl::ResetToStart);
    ApplyTo(_rewardTweens, &BoxTweensCtrl::ResetToStart);
    ApplyTo(_boxTweens, &BoxTweensCtrl::PlayAllForward);

    DataMngr* data = DataMngr::instance();
    if (!data) return Close();
    if (!_rewardDataList) _rewardDataList = std::make_unique<RewardSlot::DataList>();
    std::optional<Reward> reward = data->PopReward();

    const float now = Time::SinceSceneLoad();
    if (_onlySummary) {
        // The queue is emptied on the first pass; a later pass finds nothing to pop and shows the
        // list again from the start index.
        for (; reward; reward = data->PopReward()) _rewardDataList->Add(&*reward);
        _noClickEndTime = now + _onlySummaryDurationBase;
        if (!_rewardSummary) {
            // With no summary panel the index is put at the end of the list, so the next tap
            // closes the box instead of opening it again.
            _onlySummaryStartIndex = _rewardDataList->GetCount();
            return;
        }
        const int used = _rewardSummary->Show(_rewardDataList.get(), true, _onlySummaryStartIndex);
        // The wait grows with the number Show returns: a base of 1 second and 0.2 for each of 5
        // would block taps for 2 seconds.
        if (used >= 1) _noClickEndTime += _onlySummaryDurationUp * static_cast<float>(used);
        return;
    }

    if (!reward) return Close();
    GetRewardToUi().Set(reward->type);
    ShowEntry(_rewardDataList->Add(&*reward));
    // True only when this reward is the whole content. Of three rewards, the first two still leave
    // some waiting and the third makes the count 3, so none of them blocks taps.
    const bool single = !data->HasReward() && _rewardDataList->GetCount() == 1;
    _noClickEndTime = single ? now + kSingleRewardBlock : 0;
}

void OpenBox::ShowEntry(const RewardSlot::Data* entry) {
    if (!entry) return Close();
    if (_rewardSlot) _rewardSlot->Set(entry);
    // Only these two kinds go on to the skill box; the others are done once the slot is filled.
    if (entry->rewardType != RewardType::Wyvel && entry->rewardType != RewardType::Unit) return;
    const DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    if (!user) return;
    // Owned entries can be null, hence the check before the id is compared.
    const auto card =
        std::ranges::find_if(user->cards, [&](const auto& owned) { return owned && owned->id == entry->id; });
    if (card == user->cards.end() || !_skillBox || !_skills) return;
    if (!_skills->SetCard(card->get(), 0)) return;
    _skillBox->Show();
    // Set only once the skills are filled, since RewardEnd plays the extra tweens on the strength
    // of it.
    _showRewardEx = true;
}

void OpenBox::ShowSummary() {
    // A single reward has already been seen by itself, so it gets no summary.
    if (!_rewardSummary || !_rewardDataList || _rewardDataList->GetCount() <= 1) return Close();
    _phase = Phase::Summary;
    _noClickEndTime = Time::SinceSceneLoad() + _summaryDuration;
    HideRewardPanels();
    _rewardSummary->Show(_rewardDataList.get());
}

void OpenBox::Close() {
    // Set before the tweens run back, so that BoxEnd takes the opening tween's finish as the end
    // of closing.
    _phase = Phase::Close;
    HideRewardPanels();
    if (_boxDownUpCtrl) _boxDownUpCtrl->ResetToEnd();
    ApplyTo(_boxTweens, &BoxTweensCtrl::PlayAllReverse);
    GetRewardToUi().UpdateUi();
    if (IOutgameHub* hub = IOutgameHub::instance.get()) {
        // Summary-only mode notes no reward for UpdateUi, so gem and gold are refreshed here in
        // any case.
        hub->UpdateGem();
        hub->UpdateGold();
    }
}

void OpenBox::BoxEnd() {
    if (_phase != Phase::Close) return;
    _phase = Phase::Up;
    SetActive(_firstOpenedFx.get(), false);
    SetActive(_openedFx.get(), false);
    ApplyTo(_rewardExTweens, &BoxTweensCtrl::ResetToStart);
    ApplyTo(_rewardTweens, &BoxTweensCtrl::ResetToStart);
    ApplyTo(_boxTweens, &BoxTweensCtrl::ResetToStart);
    // When there is nothing to play on the way up, the box hides right away.
    if (!_boxDownUpCtrl || !_boxDownUpCtrl->PlayUpFirst(_skipFinalTweenOnBoxUp)) Hide();
}

void OpenBox::RewardEnd() {
    // A finish that arrives after the phase has moved on must not start the extra tweens over the
    // summary or the closing box.
    if (_phase != Phase::Open) return;
    if (_showRewardEx) ApplyTo(_rewardExTweens, &BoxTweensCtrl::PlayAllForward);
    GetRewardToUi().UpdateUi();
}

// A tap moves to the next stage: it cuts the fall short, takes the next reward, leaves the summary
// or, once the box is closing or rising, hides it at once. In Open and Summary, taps before
// _noClickEndTime are ignored.
void OpenBox::ClickBox() {
    const float now = Time::SinceSceneLoad();
    switch (_phase) {
        case Phase::Down: return DoOpen();
        case Phase::Open:
            if (now < _noClickEndTime) return;
            if (_onlySummary) {
                const int count = _rewardDataList ? _rewardDataList->GetCount() : 0;
                // Entries from the start index on are still to be shown, so the box opens again
                // for them: with 12 entries and an index of 8 it opens, with an index of 12 it
                // closes.
                return _onlySummaryStartIndex < count ? DoOpen() : Close();
            }
            if (const DataMngr* data = DataMngr::instance(); data && data->HasReward()) return DoOpen();
            return ShowSummary();
        case Phase::Summary:
            if (now < _noClickEndTime) return;
            return Close();
        case Phase::Close:
        case Phase::Up: return Hide();
    }
}

void OpenBox::HideRewardPanels() {
    if (_rewardSlot) _rewardSlot->HideRewardBoxs();
    if (_skillBox) _skillBox->Hide();
    if (_runeEx) _runeEx->Hide();
    if (_rewardSummary) _rewardSummary->Hide();
}

void OpenBox::OnUpdate() {
    UpdateBoxSprite();
}

// The lid comes off part of the way through the opening tween, and the reward flies out then.
void OpenBox::UpdateBoxSprite() {
    if (!_boxIcon || !_boxOpenStartTween) return;
    const bool opened = _boxOpenStartTween->tweenFactor() >= _boxSpriteChangeFactor;
    // Work is done only when the lid state flips, so the reward tweens are started once and not on
    // each update.
    if (opened == _openedBoxSprite && !_badOpenedBoxSprite) return;
    _badOpenedBoxSprite = false;
    _openedBoxSprite = opened;
    SetActive(_openedFx.get(), opened);
    if (opened) {
        if (_phase == Phase::Open) SetActive(_firstOpenedFx.get(), true);
        ShowBoxSprite(_openedBoxSpriteName);
        ApplyTo(_rewardTweens, &BoxTweensCtrl::PlayAllForward);
        return;
    }
    // Between two rewards the opening tween restarts and the lid shuts briefly; this effect stays
    // on through that and goes off only when the box is closing for good.
    if (_phase == Phase::Close || _phase == Phase::Up) SetActive(_firstOpenedFx.get(), false);
    ShowBoxSprite(_closedBoxSpriteName);
    ApplyTo(_rewardTweens, &BoxTweensCtrl::ResetToStart);
    ApplyTo(_rewardExTweens, &BoxTweensCtrl::ResetToStart);
}

// Needs _boxIcon, which UpdateBoxSprite has checked.
void OpenBox::ShowBoxSprite(const std::string& spriteName) {
    if (!spriteName.empty()) _boxIcon->SetSpriteName(spriteName);
}

void OpenBox::OnClickSkill(CardSkill* cardSkill) {
    if (!cardSkill || !_skillTooltip) return;
    // Filled and placed before it is shown, so it does not appear with the previous skill or at
    // the old spot.
    _skillTooltip->Set(cardSkill->skillId(), false);
    _skillTooltip->SetPos(cardSkill->node()->Position(), true, false, false, 0);
    _skillTooltip->Show(true);
}

}  // namespace Ostrevan::Outgame
