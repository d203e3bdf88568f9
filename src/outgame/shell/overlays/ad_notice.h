#pragma once

#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"

namespace Ostrevan::inline Engine {
class LocalAds;
}

namespace Ostrevan::Outgame {

// Draws the short wait that stands in for a video where there is no ads service. It lies above battle and outgame.
class AdNotice : public Component {
public:
    bool IsShowing() const { return _notice && _notice->IsActive(); }
    // Gives up the reward.
    void CloseEarly();

    OSV_FIELDS(_notice, _seconds, _bar)
    OSV_METHODS(CloseEarly)

private:
    void OnCreate() override;
    Task Showing();

    Handle<Node> _notice;
    Handle<Label> _seconds;
    Handle<ProgressBar> _bar;
    std::shared_ptr<LocalAds> _ads;
};

}  // namespace Ostrevan::Outgame
