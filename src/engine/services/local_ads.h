#pragma once

#include "engine/scene/task.h"
#include "engine/services/rewarded_ads.h"

namespace Ostrevan::inline Engine {

// In place of a video, a short wait that earns the reward unless it is closed early. The application draws the notice.
class LocalAds final : public IRewardedAds {
public:
    static constexpr float kNoticeSeconds = 3;

    ~LocalAds() override { _pending.Stop(); }

    void Initialize(std::function<void(const std::string&)> done) override;
    void SetListener(Listener listener) override { _listener = std::move(listener); }
    void Load(const std::string& unit) override;
    bool IsLoaded() const override { return _loaded; }
    void Show() override;

    bool IsShowing() const { return _showing; }
    float RestSeconds() const { return _restSeconds; }
    void CloseEarly() { _showing = false; }

    // Runs when a notice begins; the notice is over once IsShowing is false.
    std::function<void()> present;

private:
    Task Loading();
    Task Showing();

    Listener _listener;
    StepHandle _pending;
    float _restSeconds = 0;
    bool _loaded = false;
    bool _showing = false;
};

}  // namespace Ostrevan::inline Engine
