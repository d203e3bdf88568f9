#pragma once

#include <functional>
#include <memory>

#include "core/mngr.h"
#include "player/ad.h"

namespace Ostrevan::inline Engine {
class IRewardedAds;
}

namespace Ostrevan {

// Keeps one rewarded video loaded, plays it, and has the data manager grant what it earned.
class AdMngr : public Mngr<AdMngr> {
public:
    // Asking also starts a request when no video is loaded or on its way.
    bool adLoaded();
    void Show(AdType type, std::function<void(bool success)> callback);
    void RequestAd(bool force);
    void AdEnded();

private:
    void OnStart() override;
    void OnInitialized();
    void OnRewarded();
    void OnClosed();
    void OnLoadEnded() { _loading = false; }

    std::shared_ptr<IRewardedAds> _ad;  // Set once the service is ready.
    bool _loading = false;
    bool _rewarded = false;
    AdType _type = AdType::None;
    std::function<void(bool)> _adCallback;
};

}  // namespace Ostrevan
