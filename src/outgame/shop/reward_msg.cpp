/*
 * Fills a message panel with either a reward grid or plain text, shows it, and runs the close
 * callback from OnDisable. The notice and the monthly message look up their texts and bundle, then
 * go through the same Show. A tap starts the reward particles held in reserve and hides the panel
 * after a short delay, or hides it at once when none are held.
 */
#include "outgame/shop/reward_msg.h"

#include <algorithm>

#include "core/tables/db_notice.h"
#include "core/tables/db_shop.h"
#include "engine/base/format.h"
#include "outgame/screens/screen_util.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

constexpr float kHideDelay = 0.5f;

// Granting a notice moves the profile's counter past it.
const DbNotice_Record* GetGrantedNotice() {
    if (!CurrentUser()) return nullptr;
    const std::vector<int>& ids = DbNotice::instance()->GetKeys();
    // Needs the keys in ascending order. With ids 1, 2 and 5 and a counter of 3, the search stops
    // at 5 and the record before it, 2, is returned.
    const auto next = std::ranges::lower_bound(ids, CurrentUser()->notice);
    // Null when no id lies below the counter, which covers an empty table too.
    return next == ids.begin() ? nullptr : DbNotice::instance()->GetRecord(*std::prev(next));
}

}  // namespace

void RewardMsg::OnCreate() {
    if (_button) _button->onClick.Add(this, [this] { OnClick(); });
}

void RewardMsg::OnDisable() {
    StopAllSteps();
    // Last, since it may open the next message.
    Fire(_onClosed);
}

void RewardMsg::Show(std::string_view title, std::string_view text, const RewardFigure* rewardFigure,
                     Callback onClosed) {
    _onClosed = std::move(onClosed);
    Set(title, text, rewardFigure);
    _popup ? _popup->Show() : node()->SetActive(true);
}

void RewardMsg::ShowNotice(Callback onClosed) {
    const DbNotice* table = DbNotice::instance();
    const DbNotice_Record* notice = GetGrantedNotice();
    Show(table->GetTitle(notice), table->GetText(notice), table->GetCachedRewardFigure(notice), std::move(onClosed));
}

void RewardMsg::ShowMonthRewardMsg(Callback onClosed) {
    const DbLocal* texts = DbLocal::instance();
    Show(texts->GetStr(_monthRewardTitleLocalId), texts->GetStr(_monthRewardTextLocalId),
         DbShop::instance()->GetCachedRewardFigure_MonthReward(), std::move(onClosed));
}

void RewardMsg::ResvMonthRewardMsg() {
    // Particles reserved here are still held when the message opens, so SetReward finds them and
    // does not reserve the same reward twice.
    if (_particleResver)
        _particleResver->ResvParticles(DbShop::instance()->GetCachedRewardFigure_MonthReward(), nullptr);
}

void RewardMsg::Hide() {
    if (!_popup) return node()->SetActive(false);
    // A popup that is already inactive is left alone, so a second Hide does nothing.
    if (_popup->node()->IsActive()) _popup->Hide();
}

void RewardMsg::OnClick() {
    // Further taps during the delay are ignored, so the particles start once and only one hide is
    // pending.
    if (_delayedHide.IsRunning()) return;
    if (!_particleResver || !_particleResver->HasResvdParticles()) return Hide();
    _particleResver->StartResvdParticles();
    _delayedHide = StartStep(DelayedHide());
}

Task RewardMsg::DelayedHide() {
    co_await Seconds(kHideDelay);
    Hide();
}

void RewardMsg::Set(std::string_view title, std::string_view text, const RewardFigure* rewardFigure) {
    // A null bundle and one that fails hasNonZero() both get the text layout.
    const bool hasReward = rewardFigure && rewardFigure->hasNonZero();
    SetText(_title, title);
    SetActive(_textWithReward, hasReward);
    SetActive(_grid, hasReward);
    SetActive(_textWithoutReward, !hasReward);
    SetActive(_textScroll, !hasReward);
    if (hasReward) {
        SetText(_textWithReward, text);
        return SetReward(*rewardFigure);
    }
    if (_textWithoutReward) {
        // The list is appended to, so the previous message has to be cleared first.
        _textWithoutReward->Clear();
        _textWithoutReward->Add(std::string(text));
        _textWithoutReward->Add(" ");
    }
    SetValue(_textScroll, 0);
}

void RewardMsg::SetReward(const RewardFigure& reward) {
    SetRewardCount(_gem, _gemNum, reward.gem);
    SetRewardCount(_gold, _goldNum, reward.gold);
    SetRewardCount(_token, _tokenNum, reward.token);
    SetRewardCount(_key, _keyNum, reward.boxKey);
    Reposition(_grid);
    if (_particleResver && !_particleResver->HasResvdParticles()) _particleResver->ResvParticles(&reward, nullptr);
}

void RewardMsg::SetRewardCount(Node* rewardRoot, Label* countLabel, int count) {
    if (!rewardRoot) return;
    // A count below 1 leaves the label's text as it was and only hides the root.
    if (count >= 1) SetText(countLabel, FormatText("x {0:N0}", count));
    rewardRoot->SetActive(count >= 1);
}

}  // namespace Ostrevan::Outgame
