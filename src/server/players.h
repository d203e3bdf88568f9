// Who is asking. A player is an id, vouched for by a device identifier of which only a hash is kept.
#pragma once

#include <optional>

#include "engine/math/random.h"
#include "server/request.h"

namespace Ostrevan::Server {

// The id of the player that `user` names, or else the refusal.
struct Identity {
    int64_t id = 0;
    std::optional<Reply> refusal;
};

Identity Identify(Request& request, const Json& user);
// The same for a first contact: a player without an id is given one, and an id never seen is taken as it is.
Identity IdentifyOrRegister(Request& request, const Json& user);
// Keeps the name, level and deck that other players are shown. False when they are not sound.
bool StoreProfile(Request& request, int64_t id, const Json& user);

std::string Hash(std::string_view secret);
// A certificate that cannot be guessed.
std::string NewCertificate();

// One of those who fill up the rankings and races. The same seed always gives the same player.
class ComputerPlayer {
public:
    ComputerPlayer(const Request& request, uint64_t seed, int seat);

    // The object that StoreProfile would keep for a player of that level.
    std::string Profile(int level) const;

    uint64_t id;
    float strength;  // From 0 to 1.

private:
    const Request& _request;
    size_t _name;
    size_t _firstCard;
};

}  // namespace Ostrevan::Server
