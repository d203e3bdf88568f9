/*
 * Declares the view that shows an ad's offer and later its reward, and the test by which gifts are
 * told from ads with a video. The controller and the view share that test, so a new gift type has
 * to be added there to skip the offer and get the gift label.
 */
#pragma once

#include "core/text/qel_localization.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "player/ad.h"

namespace Ostrevan::Outgame {

constexpr bool IsEnergyGift(AdType type) {
    return type == AdType::EnergyGift12 || type == AdType::EnergyGift18;
}

// The offer of a rewarded ad, and afterwards what it earned.
class AdViewV2 : public Component {
public:
    void SetClickHandlers(Callback show, const Callback& back);
    bool Show(AdType type);
    bool ShowRewarded(AdType type, const std::vector<Reward>& rewards);
    // Leaves both roots as they are; the next Show or ShowRewarded sets them again.
    void Hide() { node()->SetActive(false); }

    OSV_FIELDS(_background, _show, _cancel, _close, _showRoot, _rewardRoot, _showLabel, _rewardLabel, _rewardGiftLabel,
               Optional(_particleResver), Optional(_particleStartPos))

private:
    void ResvParticles(const std::vector<Reward>& rewards);

    Handle<ButtonHandler> _background, _show, _cancel, _close;
    Handle<Node> _showRoot, _rewardRoot;
    Handle<QelLocalization> _showLabel, _rewardLabel, _rewardGiftLabel;
    Handle<SpriteParticleResver> _particleResver;
    Handle<Node> _particleStartPos;
};

}  // namespace Ostrevan::Outgame
