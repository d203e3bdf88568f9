/*
 * Switches one node between the offer of an ad and the reward it earned, so that showing either
 * part turns the other off. Both ways in return false before they change anything if their root is
 * missing, and the controller then does not count the overlay as on. The reward also reserves its
 * flying icons here.
 */
#include "outgame/shell/overlays/ad_view_v2.h"

#include "core/tables/db_ad.h"

namespace Ostrevan::Outgame {

namespace {

void NameReward(QelLocalization* label, AdType type) {
    if (label) label->Localize({DbAd::instance()->GetLocalStr(static_cast<int>(type), DbAd::Local::info)});
}

}  // namespace

void AdViewV2::SetClickHandlers(Callback show, const Callback& back) {
    SetClickHandler(_show, std::move(show));
    SetClickHandler(_cancel, back);
    SetClickHandler(_close, back);
    SetClickHandler(_background, back);
}

bool AdViewV2::Show(AdType type) {
    if (!_showRoot) return false;
    SetActive(_rewardRoot, false);
    _showRoot->SetActive(true);
    node()->SetActive(true);
    NameReward(_showLabel, type);
    return true;
}

bool AdViewV2::ShowRewarded(AdType type, const std::vector<Reward>& rewards) {
    if (!_rewardRoot) return false;
    const bool isGift = IsEnergyGift(type);
    SetActive(_showRoot, false);
    _rewardRoot->SetActive(true);
    node()->SetActive(true);
    SetActive(_rewardGiftLabel, isGift);
    SetActive(_rewardLabel, !isGift);
    // A gift has a label of its own, so only the other ads need the name from the table.
    if (!isGift) NameReward(_rewardLabel, type);

    ResvParticles(rewards);
    if (isGift || type == AdType::Gem) SoundMngr::Play(SoundType::AdReward);
    return true;
}

void AdViewV2::ResvParticles(const std::vector<Reward>& rewards) {
    if (!_particleResver) return;
    // Icons still reserved from an earlier reward would otherwise be added to these.
    _particleResver->ClearResvdParticles();
    const Node* start = _particleStartPos ? _particleStartPos.get() : node();
    for (const Reward& reward : rewards) {
        // Only currencies fly. With 50 gold and one reward of another type, just the 50 gold are
        // reserved.
        if (reward.type == RewardType::Gold || reward.type == RewardType::Gem || reward.type == RewardType::Energy)
            _particleResver->ResvParticles(reward.type, start, reward.count, reward.id);
    }
}

}  // namespace Ostrevan::Outgame
