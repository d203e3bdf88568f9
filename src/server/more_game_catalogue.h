#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ostrevan::Server {

// The small cross-promotion catalogue that the server offers under "/moregame/": the main file, one category, the
// screen's six pictures and an icon for each of the publisher's other games. `address` is the server's own, which
// the catalogue's links carry; `rate` is the category's chance of being offered at the start.
std::optional<std::string> MoreGameFile(std::string_view name, const std::string& address, int rate = 0);

}  // namespace Ostrevan::Server
