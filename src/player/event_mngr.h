#pragma once

#include <optional>
#include <vector>

#include "core/tables/reward.h"
#include "engine/scene/component.h"

namespace Ostrevan {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// The weekday event. It runs on the network's time, so that setting the device's clock cannot pick the day's bonus,
// and is off until that time is known.
class EventMngr : public Component {
public:
    // Made on first use.
    static EventMngr* instance();

    void SetNetworkTime(double networkTime);
    bool IsOn() const { return _offset.has_value(); }
    double GetNetworkTime() const;
    // In the device's time zone.
    DayOfWeek GetDayOfWeek() const;
    // Empty, and 0, while the event is off.
    std::vector<RewardType> GetDayOfWeekRewards() const;
    int GetDayOfWeekLocalId() const;
    void Init() {}
    void ChangeDayOfWeek() {}

private:
    void OnCreate() override;

    std::optional<double> _offset;  // From the shared clock.
};

}  // namespace Ostrevan
