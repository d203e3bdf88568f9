/*
 * Holds the one event manager and tells which rewards the day of the week favours. instance finds
 * or makes the manager, OnCreate registers it and keeps it across scene loads, and the day comes
 * from the server time plus a stored offset.
 */
#include "player/event_mngr.h"

#include <ctime>
#include "engine/math/math.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "player/server_time_util.h"

namespace Ostrevan {

namespace {

constexpr int kSundayCaption = 18000;

struct Registration {
    Handle<EventMngr> manager;
};

Handle<EventMngr>& Registered() {
    return World::Current().Service<Registration>().manager;
}

}  // namespace

EventMngr* EventMngr::instance() {
    if (!Registered()) Registered() = World::Current().FindComponent<EventMngr>();
    // The new manager registers itself in OnCreate, which the return below relies on.
    if (!Registered()) Node::Create("EventMngr")->AddComponent<EventMngr>();
    return Registered();
}

void EventMngr::OnCreate() {
    // A second manager removes its own node and leaves the registered one in place.
    if (Registered() && Registered() != this) return Destroy(node());
    Registered() = this;
    Scenes::KeepAcrossLoads(node());
}

void EventMngr::SetNetworkTime(double networkTime) {
    // With Now at 990, a network time of 1000 stores 10; when Now reaches 995, GetNetworkTime
    // gives 1005.
    _offset = networkTime - ServerTimeUtil::instance()->Now();
}

double EventMngr::GetNetworkTime() const {
    return ServerTimeUtil::instance()->Now() + _offset.value_or(0);
}

DayOfWeek EventMngr::GetDayOfWeek() const {
    const std::time_t now = ToInt64(GetNetworkTime());
    std::tm date{};
    // The day changes at midnight in the local time zone.
    localtime_r(&now, &date);
    return static_cast<DayOfWeek>(date.tm_wday);
}

std::vector<RewardType> EventMngr::GetDayOfWeekRewards() const {
    if (!IsOn()) return {};
    switch (GetDayOfWeek()) {
        case DayOfWeek::Sunday: return {RewardType::Token, RewardType::Scroll};
        case DayOfWeek::Monday: return {RewardType::Scroll};
        case DayOfWeek::Tuesday: return {RewardType::Revival};
        case DayOfWeek::Wednesday: return {RewardType::Gold};
        case DayOfWeek::Thursday: return {RewardType::Exp};
        case DayOfWeek::Friday: return {RewardType::Token};
        case DayOfWeek::Saturday: return {RewardType::Exp, RewardType::Gold};
    }
    return {};
}

int EventMngr::GetDayOfWeekLocalId() const {
    // The days count from Sunday as 0, so Wednesday gives 18003. With no event on, the answer is
    // 0.
    return IsOn() ? kSundayCaption + static_cast<int>(GetDayOfWeek()) : 0;
}

}  // namespace Ostrevan
