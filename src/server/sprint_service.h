// The sprint race. A start issues a certificate and five recorded runs; the result spends the certificate, moves the
// player's points and leaves the run for others to race. A race that is never reported counts as last place.
#pragma once

#include "server/request.h"

namespace Ostrevan::Server::Sprint {

Reply Get(Request& request, const Json& user);
Reply Start(Request& request, const Json& body);
Reply Result(Request& request, const Json& run);

}  // namespace Ostrevan::Server::Sprint
