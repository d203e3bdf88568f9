#pragma once

#include "engine/services/platform_services.h"

namespace Ostrevan::Analytics {

inline void LogEvent(const std::string& name, const Json::Members& parameters = {}) {
    PlatformServices::Get().analytics->LogEvent(name, parameters);
}

// `what` is the player, the tutorial or the talent.
inline void LogLevelUp(const std::string& what, int level) {
    LogEvent("level_up", {{what, level}});
}

}  // namespace Ostrevan::Analytics
