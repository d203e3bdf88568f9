#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ostrevan::Server {

// The small cross-promotion catalogue that the server offers under "/moregame/": the main file, one category, the
// screen's six pictures and an icon for each of the publisher's other games. `address` is the server's own, which
// the catalogue's links carry.
std::optional<std::string> MoreGameFile(std::string_view name, const std::string& address);

}  // namespace Ostrevan::Server
