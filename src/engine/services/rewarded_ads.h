#pragma once

#include <functional>
#include <string>

namespace Ostrevan::inline Engine {

// A service that plays one loaded advertisement at a time. Its events never come inside the call that caused them.
class IRewardedAds {
public:
    struct Listener {
        std::function<void()> loaded;
        std::function<void()> failedToLoad;
        std::function<void()> opening;
        std::function<void()> rewarded;  // Before `closed`, and only when it was watched to the end.
        std::function<void()> closed;
        std::function<void()> failedToShow;
    };

    virtual ~IRewardedAds() = default;

    // `done` gets a line about the service, for the log.
    virtual void Initialize(std::function<void(const std::string& status)> done) = 0;
    virtual void SetListener(Listener listener) = 0;
    virtual void Load(const std::string& unit) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

}  // namespace Ostrevan::inline Engine
