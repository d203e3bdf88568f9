// The reminders that the device shows while the game is away.
#include "battle/setup/loader/res_loader.h"
#include "core/text/db_local.h"
#include "engine/base/enum_names.h"
#include "engine/services/platform_services.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "engine/services/wall_clock.h"
#include "player/data_mngr.h"
#include "player/server_time_util.h"

namespace Ostrevan {

namespace {

// Schedules the device's reminders from the player's current state. RegisterNotifications() drops
// everything scheduled and passes the types one by one to RegisterNotification(), which takes
// title and delay from ReminderOf() and hands them to AddLocalNotification() for sending.
// LocalNotificationInit() has to run before that, since it registers the channels and resets the
// identifiers by which a single reminder is cancelled.
constexpr std::string_view kRefusedKey = "NOTIFICATION_DISAGREE";
constexpr int kTypeCount = static_cast<int>(LocalNotification::Size);
constexpr int kNoIdentifier = -1;
constexpr int kTimeRewardStep = 6 * ServerTimeUtil::HourInSec;

// Each title's text is the next id.
constexpr int kEnergyFullTitle = 19001;
constexpr int kFreeBoxTitle = 19005;
constexpr int kTimeRewardTitle = 19007;
constexpr int kEnergyGiftTitle = 19009;

struct Reminder {
    int titleId = 0;
    int delay = 0;  // Below 1 when there is nothing to remind of.
};

INotifications& Notifications() {
    return *PlatformServices::Get().notifications;
}

bool AreTablesLoaded() {
    return ResLoader::instance() && ResLoader::instance()->IsDbLoaded();
}

bool IsType(LocalNotification type) {
    return type >= LocalNotification::EnergyFull && type < LocalNotification::Size;
}

// Rests on the enumerators of a range standing next to each other in order; a new type put between
// them shifts the due times.
int StepsFrom(LocalNotification first, LocalNotification type) {
    return static_cast<int>(type) - static_cast<int>(first);
}

// Needs a loaded player, which RegisterNotification() checks first. The tests follow the enum's
// order: what is left after TimeReward24 is taken for an energy gift.
Reminder ReminderOf(LocalNotification type, const DataMngr& data) {
    User& user = *data.user();
    if (type == LocalNotification::EnergyFull) return {kEnergyFullTitle, user.GetEnergyFullRestTime()};
    if (type == LocalNotification::FreeBox) {
        const Ad* box = data.GetAd(AdType::Box);
        return {kFreeBoxTitle, box ? box->restTime() : 0};
    }
    if (type <= LocalNotification::TimeReward24) {
        // The second type of the range is due at 2 * 6 = 12 hours; with 7 hours elapsed it is 5
        // hours off, while the first comes out at -1 hour and is dropped.
        const int due = (StepsFrom(LocalNotification::TimeReward6, type) + 1) * kTimeRewardStep;
        return {kTimeRewardTitle, due - user.timeReward.GetRewardElapsedTime()};
    }
    // Gift types come in pairs, one pair for each day: step 3 gives day 1 and the EnergyGift18 ad,
    // so one day is added to that ad's next time.
    const auto [days, isEvening] = std::div(StepsFrom(LocalNotification::EnergyGift012, type), 2);
    const Ad* gift = data.GetAd(isEvening ? AdType::EnergyGift18 : AdType::EnergyGift12);
    if (!gift || gift->period() <= 0) return {};
    return {kEnergyGiftTitle, gift->nextRestTime() + days * ServerTimeUtil::DayInSec};
}

}  // namespace

bool DataMngr::GetNotificationAgreed() {
    // The key holds the refusal, so whatever is not 1 counts as agreement.
    return Preferences::GetInt(kRefusedKey) != 1;
}

void DataMngr::SetNotificationAgree(bool agree) {
    // Stored before registering, because RegisterNotification() reads the answer back and would
    // still see the old refusal.
    Preferences::SetInt(kRefusedKey, agree ? 0 : 1);
    Preferences::Save();
    if (agree) return RegisterNotifications();
    CancelAllLocalNotifications(false);
}

void DataMngr::LocalNotificationInit() {
    for (int type = 0; type < kTypeCount; ++type) {
        const std::string name(EnumName(static_cast<LocalNotification>(type)));
        Notifications().RegisterChannel({std::to_string(type), name, name + " notifications", true});
    }
    _notiIdentifiers.fill(kNoIdentifier);
}

void DataMngr::RegisterNotifications() {
    // Checked before cancelling: without the tables no title can be read, and the reminders
    // already scheduled would be lost with none to replace them.
    if (!AreTablesLoaded()) return;
    CancelAllLocalNotifications(false);
    for (int type = kTypeCount - 1; type >= 0; --type) RegisterNotification(static_cast<LocalNotification>(type));
}

void DataMngr::RegisterNotification(LocalNotification type) {
    if (!IsType(type) || !GetNotificationAgreed() || !_user || !AreTablesLoaded()) return;
    const auto [titleId, delay] = ReminderOf(type, *this);
    std::string title;
    std::string text;
    if (DbLocal::instance()->TryGetStr(titleId, title) && DbLocal::instance()->TryGetStr(titleId + 1, text))
        AddLocalNotification(type, title, text, delay);
}

void DataMngr::AddLocalNotification(LocalNotification type, const std::string& title, const std::string& text,
                                    int delay) {
    if (!GetNotificationAgreed() || !IsType(type) || delay < 1) return;
    const Notification notification{.title = title,
                                    .text = text,
                                    .smallIcon = "notification_icon",
                                    .group = Settings::Get("packageId").AsString(),
                                    .fireTime = WallClock::Now() + delay};
    // One identifier is kept per type. Sending first would overwrite it, and the earlier reminder
    // could no longer be cancelled on its own.
    CancelLocalNotification(type);
    const int index = static_cast<int>(type);
    _notiIdentifiers[index] = Notifications().Send(notification, std::to_string(index));
}

void DataMngr::CancelLocalNotification(LocalNotification type) {
    const int identifier = IsType(type) ? _notiIdentifiers[static_cast<int>(type)] : kNoIdentifier;
    if (identifier >= 0) Notifications().Cancel(identifier);
}

void DataMngr::CancelAllLocalNotifications(bool onlyDisplayed) {
    if (onlyDisplayed) return Notifications().CancelDisplayed();
    Notifications().CancelAll();
}

}  // namespace Ostrevan
