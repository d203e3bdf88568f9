#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace Ostrevan::Testing {

// Keeps what is logged while it lives.
struct LogCapture {
    bool Has(std::string_view part) const {
        return std::ranges::any_of(lines, [part](const std::string& line) { return line.find(part) != line.npos; });
    }

    std::vector<std::string> lines;
    std::vector<std::string> problems;  // The warnings and errors among them.
    LogSink sink{[this](LogLevel level, std::string_view message) {
        lines.emplace_back(message);
        if (level != LogLevel::Info) problems.emplace_back(message);
    }};
};

}  // namespace Ostrevan::Testing
