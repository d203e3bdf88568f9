// The services that a phone's platform or a publisher would supply. Each has a small local stand-in, and nothing
// leaves the machine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/services/games_service.h"
#include "engine/services/rewarded_ads.h"

namespace Ostrevan::inline Engine {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    // Answers in a later frame.
    virtual void CheckAvailable(std::function<void(bool available)> done) = 0;
    // Events are dropped until collection is on.
    virtual void SetCollecting(bool collecting) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogEvent(const std::string& name, const Json::Members& parameters = {}) = 0;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool highImportance = false;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string group;
    bool removeWhenTapped = true;
    double fireTime = 0;  // By WallClock::Now.
};

class INotifications {
public:
    virtual ~INotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Its identifier, 0 or more; -1 for a channel that is not registered.
    virtual int Send(const Notification& notification, const std::string& channel) = 0;
    virtual void Cancel(int identifier) = 0;
    // Those whose time has come, or all.
    virtual void CancelDisplayed() = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<Notification> Pending() const = 0;
};

class IReviewPrompt {
public:
    virtual ~IReviewPrompt() = default;
    virtual void Request() = 0;
};

// The world's services. They begin as the stand-ins; a test or a port puts its own in their place.
struct PlatformServices {
    PlatformServices();
    static PlatformServices& Get();

    std::shared_ptr<IGamesService> games;
    std::shared_ptr<IRewardedAds> ads;
    std::shared_ptr<IAnalytics> analytics;
    std::shared_ptr<INotifications> notifications;
    std::shared_ptr<IReviewPrompt> review;
};

// The address of the game's page in the platform's store: the setting "storePage" with the package id filled in.
std::string StorePageUrl();

}  // namespace Ostrevan::inline Engine
