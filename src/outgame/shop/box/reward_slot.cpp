/*
 * Turns a granted reward into display data, then puts that data into the one panel made for its
 * kind. Data::Set gathers the texts and icons, DataList keeps the entries for reuse, and Fill
 * picks the panel, hides the others and copies the data in. Filling a slot does not switch on the
 * slot's own node, so a caller fills it first and calls Show after.
 */
#include "outgame/shop/box/reward_slot.h"

#include "core/tables/db_reward.h"
#include "core/text/level_text.h"
#include "engine/scene/node.h"
#include "outgame/shop/box/box_tweens.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

void RewardSlot::Data::Set(const Reward* reward) {
    // DataList hands back used entries, so without this a reward with no name or icon would keep
    // those of the reward held here before.
    Clear();
    if (!reward) return;
    rewardType = reward->type;
    id = reward->id;
    const DbReward* looks = DbReward::instance();
    // Kind and id are already set by now, so without the tables the entry still finds its panel,
    // only with no texts or icons to put in.
    if (!DataMngr::instance() || !looks) return;
    const auto countText = [&] { count = looks->GetCountStr(reward); };
    const auto nameText = [&] { name = looks->GetNameStr(reward); };
    const auto icon = [&] { icon1 = looks->GetSpriteName(reward, atlas1); };
    switch (reward->type) {
        case RewardType::Exp: countText(); break;
        case RewardType::Gem:
        case RewardType::Gold:
            countText();
            localIdToName = true;
            break;
        case RewardType::BoxKey:
        case RewardType::GoldKey:
            countText();
            icon();
            localIdToName = true;
            break;
        case RewardType::Item:
            nameText();
            icon();
            break;
        case RewardType::Scroll:
            nameText();
            countText();
            icon();
            break;
        case RewardType::Wyvel:
            nameText();
            count = FormatLevel(LevelForms::DottedWide, reward->count);  // a Wyvel's count is its level
            icon();
            canHaveSkills = true;
            break;
        case RewardType::Unit:
            nameText();
            icon();
            canHaveSkills = true;
            break;
        default: break;
    }
}

void RewardSlot::Data::Clear() {
    *this = Data();
}

RewardSlot::Data* RewardSlot::DataList::Add(const Reward* reward) {
    if (!reward) return nullptr;
    // The vector grows only when every entry is in use. After three rewards and a Clear, _count is
    // 0 and the vector still holds three, so the next reward overwrites the first entry. Entries
    // sit behind unique_ptr, so pointers to them survive the growth, though their contents change
    // on reuse.
    if (_count >= static_cast<int>(_list.size())) _list.push_back(std::make_unique<Data>());
    Data* entry = _list[_count++].get();
    entry->Set(reward);
    return entry;
}

RewardSlot::Data* RewardSlot::DataList::GetData(int index) const {
    // The bound is _count and not the vector's size, as entries past it are leftovers from before
    // a Clear.
    return index >= 0 && index < _count ? _list[index].get() : nullptr;
}

RewardBox* RewardSlot::GetRewardBox(RewardType rewardType) const {
    switch (rewardType) {
        case RewardType::Gem: return _gem.get();
        case RewardType::Gold: return _gold.get();
        case RewardType::BoxKey: return _key.get();
        case RewardType::GoldKey: return _goldKey.get();
        case RewardType::Item: return _item.get();
        case RewardType::Scroll: return _scroll.get();
        case RewardType::Wyvel: return _wyvel.get();
        case RewardType::Unit: return _unit.get();
        default: return nullptr;
    }
}

bool RewardSlot::Fill(const Data* data, bool withName) {
    RewardBox* panel = data ? GetRewardBox(data->rewardType) : nullptr;
    // Refuses before anything is hidden, so the slot stays as it was and the summary can offer it
    // the next entry.
    if (!panel) return false;
    HideRewardBoxs();
    if (withName && data->localIdToName) {
        panel->SetLocalIdToName();
    } else if (withName && data->name) {
        panel->SetName(*data->name);
    }
    // A part the data lacks is left as the panel has it, not blanked.
    if (data->count) panel->SetCount(*data->count);
    if (data->icon1) panel->SetIcon1(data->atlas1, *data->icon1);
    if (data->icon2) panel->SetIcon2(data->atlas2, *data->icon2);
    panel->Show();
    return true;
}

bool RewardSlot::Set(const Data* data) {
    return Fill(data, true);
}

bool RewardSlot::SetSummary(const Data* data) {
    return Fill(data, false);
}

void RewardSlot::HideRewardBoxs() {
    for (RewardBox* panel :
         {_wyvel.get(), _gem.get(), _gold.get(), _key.get(), _goldKey.get(), _unit.get(), _item.get(), _scroll.get()}) {
        if (panel) panel->Hide();
    }
}

const std::vector<Handle<Tween>>& RewardSlot::GetTweens() {
    // The search runs once. With no tweens node an empty list is kept, and the slot is then shown
    // and hidden without tweens.
    if (!_tweens) {
        _tweens.emplace();
        if (_tweensObj) std::ranges::copy(_tweensObj->GetComponents<Tween>(), std::back_inserter(*_tweens));
    }
    return *_tweens;
}

void RewardSlot::ResetTween(Tween* tween, Tween::Direction toggleIfDir, bool playForward) {
    BoxTweensCtrl::Reset(tween, toggleIfDir, playForward);
}

void RewardSlot::StopTweens() {
    const std::vector<Handle<Tween>>& tweens = GetTweens();
    for (auto tween = tweens.rbegin(); tween != tweens.rend(); ++tween) {
        ResetTween(tween->get(), Tween::Direction::Forward, false);
    }
}

void RewardSlot::PlayTweens() {
    const std::vector<Handle<Tween>>& tweens = GetTweens();
    for (auto tween = tweens.rbegin(); tween != tweens.rend(); ++tween) {
        ResetTween(tween->get(), Tween::Direction::Reverse, true);
    }
}

void RewardSlot::Show(bool withTweens) {
    // The tweens are reset before the node is switched on, so the slot does not come up in the
    // state its last showing left them in.
    if (withTweens) {
        PlayTweens();
    } else {
        StopTweens();
    }
    node()->SetActive(true);
}

void RewardSlot::Hide() {
    node()->SetActive(false);
}

}  // namespace Ostrevan::Outgame
