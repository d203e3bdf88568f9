#pragma once

#include "core/text/qel_localization.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "outgame/shell/widgets/time_labels.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/shop_item.h"

namespace Ostrevan::Outgame {

// The energy purchase pop-up: energy for gems, or for a rewarded advert, with the adverts left today and the
// advert's cool-down, which it redraws every second while it is open.
class BuyEnergyViewV2 : public Component {
public:
    void SetClickHandlers(Callback gemClickHandler, Callback adClickHandler, Callback backClickHandler,
                          Callback bgClickHandler);
    void Show();
    void Hide() { node()->SetActive(false); }
    void UpdateUIs();
    void OnBuyEnergyResponse(bool success, bool byAd);
    // None without the data manager, or when it offers no energy.
    const ShopItem* GetShopItem() const;
    Ad* GetAdData() const;

    OSV_FIELDS(Optional(_todayAdRestCount), Optional(_gem), Optional(_gemCount), Optional(_ad), Optional(_showAdIcon),
               Optional(_adRestTime), Optional(_back), Optional(_background), Optional(_particle),
               Optional(_particleStartByGem), Optional(_particleStartByAd))

private:
    void OnEnable() override { _updating = StartStep(UpdatingUIs()); }
    void OnDisable() override { _updating.Stop(); }
    Task UpdatingUIs();

    Handle<QelLocalization> _todayAdRestCount;
    Handle<ButtonHandler> _gem;
    Handle<Label> _gemCount;
    Handle<ButtonHandler> _ad;
    Handle<Node> _showAdIcon;
    Handle<RestTimeLabel> _adRestTime;
    Handle<ButtonHandler> _back, _background;
    Handle<SpriteParticleHelper> _particle;
    Handle<Node> _particleStartByGem, _particleStartByAd;
    StepHandle _updating;
};

}  // namespace Ostrevan::Outgame
