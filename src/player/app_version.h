#pragma once

#include <string_view>

namespace Ostrevan {

// Compared with the version that the game server requires.
inline constexpr std::string_view kAppVersion = "1.0.0";

}  // namespace Ostrevan
