/*
 * Shows a quest's reward, progress and claimable state on one button. The setters are independent
 * and skip widgets that aren't set, so they may be called in any order; the longer Set merely
 * joins two of them.
 */
#include "outgame/progression/quest/quest_button.h"

#include <fmt/format.h>

#include "core/text/db_local.h"

namespace Ostrevan::Outgame {

void QuestButton::SetPossible(bool canGet) {
    _canGet = canGet;
    if (button) {
        const std::string disabled = button->disabledSprite();
        // An unclaimable quest wears the disabled sprite in both states, so pressing it changes
        // nothing visible. Only the sprites are swapped; the button itself isn't disabled here.
        button->SetNormalSprite(canGet ? _buttonIcon_normal : disabled);
        button->SetPressedSprite(canGet ? _buttonIcon_pressed : disabled);
    }
    SetActive(_inscriptionOffset, canGet);
}

void QuestButton::SetProgress(int value, int max) {
    // The casts keep the fraction: 3 of 10 fills 0.3 of the bar, where integer division would give
    // 0. A max of 0 is caught before the division.
    if (_progress) _progress->SetValue(max != 0 ? static_cast<float>(value) / static_cast<float>(max) : 0, false);
    if (!_progressLabel) return;
    const DbLocal* texts = DbLocal::instance();
    if (value >= max && _completeLocalId > 0 && texts)
        _progressLabel->SetText(texts->GetStr(_completeLocalId));
    else
        _progressLabel->SetText(fmt::format("{} / {}", value, max));
}

void QuestButton::SetReward(const std::string& spriteName, const std::string& rewardName) {
    // An empty sprite name keeps the present icon, whereas the label is always replaced.
    if (_rewardIcon && !spriteName.empty()) {
        _rewardIcon->SetSpriteName(spriteName);
        _rewardIcon->MakePixelPerfect();
    }
    if (_rewardLabel) _rewardLabel->SetText(rewardName);
}

void QuestButton::Set(bool canGet, int current, int max) {
    SetPossible(canGet);
    SetProgress(current, max);
}

}  // namespace Ostrevan::Outgame
