// The infinite tower. Each season, players of one tier are seated in leagues as they arrive, and computer players
// take the empty seats. A start issues a certificate for one floor, and its result spends it.
#pragma once

#include "server/request.h"

namespace Ostrevan::Server::Tower {

Reply Get(Request& request, const Json& user);
Reply Start(Request& request, const Json& body);
// A won floor, and a lost one.
Reply Result(Request& request, const Json& user);
Reply End(Request& request, const Json& user);

}  // namespace Ostrevan::Server::Tower
