// The drive tool's --clock. Only its main file and tests include this.
#pragma once

#include <cmath>

#include <CLI/CLI.hpp>

#include "engine/base/format.h"

namespace Ostrevan::Driving {

// The game's times are whole seconds that fit an int.
inline constexpr double kLatestClock = 2147483647;

inline void AddClockOption(CLI::App& command, double& clock) {
    const auto check = [](const std::string& text) -> std::string {
        const std::optional<double> moment = ParseNumber<double>(text);
        if (moment && std::isfinite(*moment) && *moment >= 0 && *moment <= kLatestClock) return {};
        return FormatText("write it as UNIX seconds, from 0 to {0}", static_cast<int64_t>(kLatestClock));
    };
    command.add_option("--clock", clock, "The wall clock at the start")
        ->type_name("UNIX")
        ->check(CLI::Validator(check, "UNIX", "clock"));
}

}  // namespace Ostrevan::Driving
