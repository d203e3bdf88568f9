#include "outgame/shell/overlays/ad_notice.h"

#include "engine/base/format.h"
#include "engine/platform/input.h"
#include "engine/services/local_ads.h"
#include "engine/services/platform_services.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

void AdNotice::OnCreate() {
    _ads = std::dynamic_pointer_cast<LocalAds>(PlatformServices::Get().ads);
    if (!_ads) return;
    _ads->present = [self = Handle(this)] {
        if (self) self->StartStep(self->Showing());
    };
}

void AdNotice::CloseEarly() {
    if (_ads) _ads->CloseEarly();
}

Task AdNotice::Showing() {
    SetActive(_notice, true);
    while (_ads->IsShowing()) {
        SetText(_seconds, FormatNumber(std::max(ToInt(std::ceil(_ads->RestSeconds())), 1)));
        SetValue(_bar, 1 - _ads->RestSeconds() / LocalAds::kNoticeSeconds);
        // It stays up for this frame, so that the screens below can tell that the key was not theirs.
        if (Input::GetKeyDown(Key::Escape)) CloseEarly();
        co_await NextFrame();
    }
    SetActive(_notice, false);
}

}  // namespace Ostrevan::Outgame
