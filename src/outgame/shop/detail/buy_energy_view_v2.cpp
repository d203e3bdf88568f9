/*
 * Draws the energy pop-up and shows the outcome of a purchase made from it. Show draws the gem
 * price once, while UpdateUIs draws the advert's side, then again every second as long as the
 * component is enabled. The shop entry and the advert are fetched anew from the data manager at
 * each use, so either may be null at any call.
 */
#include "outgame/shop/detail/buy_energy_view_v2.h"

#include "engine/base/format.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

void BuyEnergyViewV2::SetClickHandlers(Callback gemClickHandler, Callback adClickHandler, Callback backClickHandler,
                                       Callback bgClickHandler) {
    SetClickHandler(_gem, std::move(gemClickHandler));
    SetClickHandler(_ad, std::move(adClickHandler));
    SetClickHandler(_back, std::move(backClickHandler));
    SetClickHandler(_background, std::move(bgClickHandler));
}

void BuyEnergyViewV2::Show() {
    const ShopItem* energy = GetShopItem();
    SetText(_gemCount, energy ? "x" + FormatNumber(energy->cost(), "N0") : std::string());
    // With no energy on offer the price is blank and the gem button off, but the advert can still
    // be used.
    if (_gem) _gem->EnableButton(energy != nullptr);
    UpdateUIs();
    node()->SetActive(true);
}

void BuyEnergyViewV2::UpdateUIs() {
    const Ad* ad = GetAdData();
    const bool available = ad && ad->canRewarded() && ad->isLoaded();
    if (_todayAdRestCount) _todayAdRestCount->Localize({ad ? ad->canRestCount() : 0});
    if (_adRestTime) {
        // The wait is shown only for an advert that exists and cannot be watched now; with no
        // advert at all there is nothing to count down.
        SetActive(_adRestTime.get(), ad && !available);
        if (ad && !available) _adRestTime->Set(ad->restTime(), {});
    }
    SetActive(_showAdIcon, available);
    if (_ad) _ad->EnableButton(available);
}

Task BuyEnergyViewV2::UpdatingUIs() {
    while (true) {
        // Waits first, since Show has already drawn the current state. The loop has no end of its
        // own: OnDisable stops it.
        co_await Seconds(1);
        UpdateUIs();
    }
}

void BuyEnergyViewV2::OnBuyEnergyResponse(bool success, bool byAd) {
    // The answer may come after the pop-up has closed; sound and particles are then left out, but
    // the user display below is refreshed all the same, as it is after a failure.
    if (success && node()->IsActiveInTree()) {
        SoundMngr::Play(SoundType::BuySuccess);
        const RewardFigure* reward = nullptr;
        if (byAd) {
            if (const Ad* ad = GetAdData()) reward = ad->cachedReward();
        } else if (const ShopItem* energy = GetShopItem()) {
            reward = energy->cachedReward();
        }
        if (_particle && reward && reward->energy > 0) {
            _particle->SpreadParticles(RewardType::Energy, 0, reward->energy,
                                       byAd ? _particleStartByAd.get() : _particleStartByGem.get(), true);
        }
    }
    if (const DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(false);
}

const ShopItem* BuyEnergyViewV2::GetShopItem() const {
    DataMngr* data = DataMngr::instance();
    return data ? data->GetShopItemForEnergy() : nullptr;
}

Ad* BuyEnergyViewV2::GetAdData() const {
    const DataMngr* data = DataMngr::instance();
    return data ? data->GetAd(AdType::Energy) : nullptr;
}

}  // namespace Ostrevan::Outgame
