/*
 * Takes one rewarded video through loading, showing and paying out. Show stores the callback and
 * the kind, the listener's events move the state on, and AdEnded settles the result whether the
 * video closed or failed to show. The reward event only sets a flag, so granting waits until the
 * end.
 */
#include "player/ad_mngr.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/services/settings.h"
#include "engine/text/unicode.h"
#include "player/analytics.h"
#include "player/data_mngr.h"

namespace Ostrevan {

void AdMngr::OnStart() {
    PlatformServices::Get().ads->Initialize([self = Handle(this)](const std::string& status) {
        Log::Info("Ads: {}", status);
        if (self) self->OnInitialized();
    });
}

void AdMngr::OnInitialized() {
    // Each listener call holds a handle and tests it, so an event that arrives after the manager
    // is gone does nothing.
    const auto call = [self = Handle(this)](void (AdMngr::*handler)()) {
        return [self, handler] {
            if (self) (self.get()->*handler)();
        };
    };
    _ad = PlatformServices::Get().ads;
    _ad->SetListener({.loaded = call(&AdMngr::OnLoadEnded),
                      .failedToLoad = call(&AdMngr::OnLoadEnded),
                      .opening = [] {},
                      .rewarded = call(&AdMngr::OnRewarded),
                      .closed = call(&AdMngr::OnClosed),
                      .failedToShow = call(&AdMngr::AdEnded)});
    RequestAd(true);
}

bool AdMngr::adLoaded() {
    RequestAd(false);
    return _ad && _ad->IsLoaded();
}

void AdMngr::RequestAd(bool force) {
    // Force skips the checks for a pending or loaded video, but nothing is requested before the
    // service is ready.
    if (!_ad || (!force && (_loading || _ad->IsLoaded()))) return;
    // Set before Load, so that a result reported during the call clears the flag and is not
    // overwritten.
    _loading = true;
    _ad->Load(Settings::Get("adUnit").AsString());
}

void AdMngr::Show(AdType type, std::function<void(bool)> callback) {
    if (!callback || type == AdType::None) return;
    if (!adLoaded()) return callback(false);

    Analytics::LogEvent("ad_" + Unicode::ToLower(EnumName(type)));
    // The state is complete before the video starts, since events raised from within Show already
    // read it.
    _rewarded = false;
    _adCallback = std::move(callback);
    _type = type;
    _ad->Show();
}

void AdMngr::OnRewarded() {
    _rewarded = true;
    Analytics::LogEvent("ad_rewarded");
}

void AdMngr::OnClosed() {
    AdEnded();
    RequestAd(true);
}

void AdMngr::AdEnded() {
    // The state is taken out before the callback runs. The callback may then start another video
    // without losing its new state, and a second end event finds nothing to call.
    const std::function<void(bool)> callback = std::exchange(_adCallback, nullptr);
    const bool rewarded = std::exchange(_rewarded, false);
    const AdType type = std::exchange(_type, AdType::None);

    DataMngr* data = DataMngr::instance();
    if (data) data->cachedRewardableShopAd->Remove(static_cast<int>(type));
    if (!callback) return;
    // DataMngr receives the callback along with the kind; without a reward or without a DataMngr,
    // the caller gets false.
    if (rewarded && data) return data->GetAdReward(type, callback);
    callback(false);
}

}  // namespace Ostrevan
