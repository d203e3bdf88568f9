#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "server/database.h"
#include "server/server_rules.h"

namespace Ostrevan::Server {

// How much longer than the time that passed on the server between a start and its result a run may claim to have
// taken: the server's clock is read in whole seconds.
constexpr int64_t kClockSlack = 5;

// All that one request works with. It runs in a transaction of its own, which only a successful reply commits.
struct Request {
    Database& database;
    const ServerSettings& settings;
    const ServerRules& rules;
    int64_t now;
    Season season;
};

// The client takes any JSON object for success, so a failure is told by its status alone.
struct Reply {
    static constexpr int kOk = 200;

    static Reply Malformed() { return {400, "malformed request"}; }
    static Reply Forbidden() { return {403, "wrong identity or certificate"}; }
    static Reply Conflict() { return {409, "not possible now"}; }
    static Reply Unavailable() { return {503, "not available"}; }

    int status = kOk;
    std::string body;
};

// Players' names and decks are kept as JSON text and make up most of a reply, so replies are joined as text.

// The members of two objects as one. Neither may be empty.
std::string JoinObjects(const Json& head, std::string_view tail);
// An object whose one member is the list of those values.
std::string ListMember(std::string_view key, const std::vector<std::string>& values);
// What every reply tells of the server and its season.
Json SeasonHead(const Request& request);

}  // namespace Ostrevan::Server
