/*
 * Spreads a battle's rewards over a fixed row of slots and later adds the bonus from a reward ad
 * to them. SetRewards takes over the list, arranges it, fills the slots and then lines up their
 * entrances, positions and particles, which depend on what was filled. ShowRewardAdUp changes the
 * counts of slots already shown and reserves the particles anew. The tooltip is shared by all
 * slots, with _tooltipCaller telling which one opened it.
 */
#include "battle/ui/results/play_reward_ctrl.h"

#include <algorithm>

#include "battle/ui/hud/event_tween.h"
#include "battle/ui/results/ingame_result_ad_reward_ctrl.h"
#include "battle/ui/results/play_reward_particle_ctrl.h"
#include "battle/ui/results/reward_tooltip.h"
#include "engine/ui/grid.h"
#include "engine/ui/tween.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "player/data_mngr.h"
#include "player/event_mngr.h"

namespace Ostrevan::Ingame::UI {

using namespace Parts;

namespace {

void EnsureKind(std::vector<Reward>& rewards, RewardType type) {
    if (std::ranges::find(rewards, type, &Reward::type) == rewards.end()) rewards.push_back({.type = type});
}

// The key of a slot's icon in its table; none for a card or item that the player no longer owns.
std::optional<int> DbKeyOf(const PlayReward& slot) {
    // For types without a name the slot's id is already the key; for the others it names an owned
    // item or card, which has to be looked up.
    if (!PlayReward::IsWithName(slot.GetRewardType())) return slot.GetId();

    const DataMngr* data = DataMngr::instance();
    if (!data) return {};
    if (slot.GetRewardType() == RewardType::Item) {
        const std::shared_ptr<Item> item = data->GetUserItem(slot.GetId());
        return item ? std::optional(item->item_id) : std::nullopt;
    }
    const std::shared_ptr<Card> card = data->GetUserCard(slot.GetId());
    return card ? std::optional(card->card_id) : std::nullopt;
}

}  // namespace

bool PlayRewardCtrl::IsAdReward(RewardType type) {
    return type == RewardType::Gold || type == RewardType::Scroll || type == RewardType::Token;
}

void PlayRewardCtrl::OnCreate() {
    for (PlayReward* slot : GetSlots()) AddClick(slot->button, this, [this, slot] { OnClickReward(slot); });
}

void PlayRewardCtrl::OnEnable() {
    SetActive(_rewardTooltip, false);
    _tooltipCaller = nullptr;
}

PlayReward* PlayRewardCtrl::TryGetNextValidSlot(int& index) const {
    const int count = static_cast<int>(_playRewards.size());
    // The index is both input and output: start with -1 and pass it back unchanged to walk the
    // slots. Empty entries are passed over, and at the end it stays at the slot count, so further
    // calls return null.
    for (index = std::max(index + 1, 0); index < count; ++index) {
        if (_playRewards[index]) return _playRewards[index];
    }
    index = count;
    return nullptr;
}

PlayRewardCtrl::Slots PlayRewardCtrl::GetSlots() const {
    Slots slots;
    for (int index = -1; PlayReward* slot = TryGetNextValidSlot(index);) slots.push_back(slot);
    return slots;
}

void PlayRewardCtrl::SetRewards(std::vector<Reward>* rewards, bool checkEvent) {
    for (IngameResultAdRewardCtrl* preview : {_adRewardCtrl, _adFreeRewardCtrl}) SetActive(preview, false);

    Slots slots = GetSlots();
    std::vector<Reward> shown;
    // The caller's list is emptied here, but left alone when there is no slot to show it in.
    if (rewards && !slots.empty()) shown = std::exchange(*rewards, {});
    // Runs even on an empty list, since the slots that are always on may still have to be added.
    Arrange(shown);

    for (PlayReward* slot : slots) slot->Hide();
    // With 5 slots, 3 rewards leave the last two slots hidden, and of 7 rewards the last two are
    // not shown. Arranging comes first, so the order decides which ones drop out.
    slots.resize(std::min(slots.size(), shown.size()));
    Fill(slots, shown, checkEvent);
    ChainEntrances(slots);
    Center(slots);
    // Has to follow Fill, because it reads type, id and count back from the slots.
    ReserveParticles();
    ShowCanAdUpFx(true);

    for (IngameResultAdRewardCtrl* preview : {_adRewardCtrl, _adFreeRewardCtrl}) {
        if (preview) preview->UpdateRewards();
    }
}

void PlayRewardCtrl::Arrange(std::vector<Reward>& rewards) const {
    if (_goldAlwaysOn) EnsureKind(rewards, RewardType::Gold);
    if (_keyAlwaysOn) EnsureKind(rewards, RewardType::BoxKey);
    if (!_adRewardFirst) return;
    // False sorts before true, so ad rewards come first, and within each group the enum value
    // decides. The stable sort keeps rewards of one type in their given order.
    std::ranges::stable_sort(rewards, {},
                             [](const Reward& reward) { return std::pair(!IsAdReward(reward.type), reward.type); });
}

void PlayRewardCtrl::Fill(const Slots& slots, const std::vector<Reward>& rewards, bool checkEvent) {
    const EventMngr* event = checkEvent ? EventMngr::instance() : nullptr;
    const std::vector<RewardType> doubled = event ? event->GetDayOfWeekRewards() : std::vector<RewardType>();

    // A slot holds back only what will fly into it, so that each ends at its own count.
    int gemsToFly = _particleCtrl ? _particleCtrl->GetGems() : 0;
    PlayReward* goldSlot = nullptr;
    std::vector<PlayRewardParticleCtrl::GemSlot> gemSlots;

    for (size_t index = 0; index < slots.size(); ++index) {
        const Reward& reward = rewards[index];
        int heldBack = 0;
        if (reward.type == RewardType::Gem && reward.fromType == RewardFromType::UserLevelUp) {
            // With 30 gems to fly and two level-up rewards of 20, the first slot holds back 20 and
            // the second the remaining 10.
            heldBack = std::min(reward.count, gemsToFly);
            gemsToFly -= heldBack;
            gemSlots.push_back({slots[index], heldBack});
        } else if (reward.type == RewardType::Gold && !goldSlot && _particleCtrl) {
            heldBack = std::min(reward.count, _particleCtrl->GetGolds());
            // Gold flies into one slot only. A reward with nothing to hold back does not claim
            // that role, so a later gold reward still can.
            if (heldBack > 0) goldSlot = slots[index];
        }
        slots[index]->Set(&reward, heldBack, false);
        slots[index]->ShowX2Fx(std::ranges::count(doubled, reward.type) > 0);
    }
    if (_particleCtrl) _particleCtrl->SetSlots(goldSlot, std::move(gemSlots));
}

void PlayRewardCtrl::ChainEntrances(const Slots& filled) {
    // The last result's chain may have had another length.
    if (_startTweener) _startTweener->onFinished.RemoveAllOf(this);
    for (PlayReward* slot : GetSlots()) {
        if (slot->tweener) slot->tweener->onFinished.RemoveAllOf(this);
    }

    Tween* previous = _startTweener;
    const auto showAfterPrevious = [&](Handle<EventTween> next) {
        if (!previous || !next) return false;
        // An entrance is stopped only when there is a predecessor whose end will start it; stopped
        // without one, it would not be started from here.
        next->StopEvent(true);
        previous->onFinished.AddOnce(this, [next] { ShowEvent(next); });
        return true;
    };
    for (PlayReward* slot : filled) {
        // A slot without an event tween is left out of the chain, and the next one waits for the
        // slot before it.
        if (showAfterPrevious(slot->eventTween)) previous = slot->tweener;
    }
    showAfterPrevious(_nextEventTween);
}

void PlayRewardCtrl::Center(const Slots& filled) const {
    if (!_rewardGrid) return;
    const float cellWidth = _rewardGrid->cellWidth();
    // Centres the row around 0: with a cell width of 100, three slots stand at -100, 0 and 100,
    // and four at -150, -50, 50 and 150. Only x changes, so the layout's height is kept.
    float x = -cellWidth * static_cast<float>(std::ssize(filled) - 1) / 2;
    for (PlayReward* slot : filled) {
        Vec3 position = slot->node()->LocalPosition();
        position.x = x;
        slot->node()->SetLocalPosition(position);
        x += cellWidth;
    }
}

void PlayRewardCtrl::ReserveParticles() {
    if (!_particleResver) return;
    // This runs again after an ad bonus, so the earlier reservations must go first or the rewards
    // would be reserved twice.
    _particleResver->ClearResvdParticles();
    for (const PlayReward* slot : GetSlots()) {
        if (const std::optional<int> dbKey = DbKeyOf(*slot))
            _particleResver->ResvParticles(slot->GetRewardType(), slot->node(), slot->GetCount(), *dbKey);
    }
}

void PlayRewardCtrl::ShowRewardAdUp() {
    ShowCanAdUpFx(false);
    DataMngr* data = DataMngr::instance();
    const Slots slots = GetSlots();
    if (slots.empty() || !data) return;

    // Taking the list out of DataMngr keeps a bonus from being added twice. With no slots the
    // method has already returned, and the list stays there.
    for (const Reward& bonus : std::exchange(data->rewards, {})) {
        const auto slot = std::ranges::find_if(slots, [&](const PlayReward* shown) {
            return shown->GetRewardType() == bonus.type && shown->GetId() == bonus.id;
        });
        // A bonus needs a shown slot of the same type and id; a slot at 100 with a bonus of 50
        // counts from 100 to 150. Others change nothing in the row.
        if (IsAdReward(bonus.type) && slot != slots.end()) (*slot)->SetAddCountTo(bonus.count);
    }
    ReserveParticles();
}

void PlayRewardCtrl::ShowCanAdUpFx(bool onOff) {
    // Hidden slots have the type None, so the effect is switched off on them even when onOff is
    // true.
    for (PlayReward* slot : GetSlots()) slot->ShowCanAdUpFx(onOff && IsAdReward(slot->GetRewardType()));
}

void PlayRewardCtrl::OnClickReward(PlayReward* playReward) {
    if (!_rewardTooltip) return;
    // A second tap on the same slot closes the tooltip, while a tap on another slot moves it
    // there. IsOn is tested as well, so a tooltip that is no longer showing opens again at the
    // first tap.
    const bool secondTap = _rewardTooltip->IsOn() && _tooltipCaller == playReward->node();
    if (secondTap || !_rewardTooltip->Set(playReward->GetRewardType())) return HideRewardTooltip();

    _tooltipCaller = playReward->node();
    _rewardTooltip->SetPos(playReward->node()->Position(), false);
    _rewardTooltip->Show(false);
}

void PlayRewardCtrl::HideRewardTooltip() {
    if (_rewardTooltip) _rewardTooltip->Hide();
    _tooltipCaller = nullptr;
}

}  // namespace Ostrevan::Ingame::UI
