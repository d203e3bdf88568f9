#include "engine/services/platform_services.h"

#include <fstream>
#include <set>

#include "engine/base/format.h"
#include "engine/scene/world.h"
#include "engine/services/data_folder.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/later.h"
#include "engine/services/local_ads.h"
#include "engine/services/local_games_service.h"
#include "engine/services/settings.h"
#include "engine/services/wall_clock.h"

namespace Ostrevan::inline Engine {
namespace {

// Appends one JSON line an event to analytics.log, and keeps one older log beside it.
class LocalAnalytics final : public IAnalytics {
public:
    void CheckAvailable(std::function<void(bool)> done) override {
        InNextFrame([done] { done(true); });
    }
    void SetCollecting(bool collecting) override { _collecting = collecting; }
    // The id tells players apart on a server. A local log has one player, and need not hold the id that vouches for
    // them.
    void SetUserId(const std::string&) override {}

    void LogEvent(const std::string& name, const Json::Members& parameters) override {
        constexpr uintmax_t kLargestLog = 1 << 20;
        if (!_collecting) return;
        const Path file = DataFolder::Get() / "analytics.log";
        std::error_code missing;
        if (std::filesystem::file_size(file, missing) > kLargestLog && !missing)
            std::filesystem::rename(file, file.string() + ".1", missing);
        const Json line =
            Json::Object({{"time", ToInt64(WallClock::Now())}, {"event", name}, {"parameters", parameters}});
        std::ofstream(file, std::ios::app) << line.Dump() << '\n';
    }

private:
    bool _collecting = false;
};

// Keeps the schedule and shows nothing.
class LocalNotifications final : public INotifications {
public:
    void RegisterChannel(const NotificationChannel& channel) override { _channels.insert(channel.id); }
    int Send(const Notification& notification, const std::string& channel) override {
        if (!_channels.contains(channel)) return -1;
        _scheduled[_nextId] = notification;
        return _nextId++;
    }
    void Cancel(int identifier) override { _scheduled.erase(identifier); }
    void CancelDisplayed() override {
        std::erase_if(_scheduled, [](const auto& entry) { return entry.second.fireTime <= WallClock::Now(); });
    }
    void CancelAll() override { _scheduled.clear(); }
    std::vector<Notification> Pending() const override {
        std::vector<Notification> pending;
        for (const auto& entry : _scheduled) pending.push_back(entry.second);
        return pending;
    }

private:
    std::set<std::string> _channels;
    std::map<int, Notification> _scheduled;
    int _nextId = 0;
};

class StorePageReview final : public IReviewPrompt {
public:
    void Request() override { Device::OpenUrl(StorePageUrl()); }
};

}  // namespace

PlatformServices::PlatformServices()
    : games(std::make_shared<LocalGamesService>()),
      ads(std::make_shared<LocalAds>()),
      analytics(std::make_shared<LocalAnalytics>()),
      notifications(std::make_shared<LocalNotifications>()),
      review(std::make_shared<StorePageReview>()) {}

PlatformServices& PlatformServices::Get() {
    return World::Current().Service<PlatformServices>();
}

std::string StorePageUrl() {
    return FormatText(Settings::Get("storePage").AsString(),
                      Http::EscapeQueryValue(Settings::Get("packageId").AsString()));
}

}  // namespace Ostrevan::inline Engine
