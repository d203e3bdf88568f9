/*
 * Knows a player by an id together with the hash of a uuid, keeps the profile that others see, and
 * makes up computer players. Registration adds a row where none exists and then passes through the
 * same check as any later visit, before the profile is stored. Computer players have no row: a
 * seed and a seat give the same one each time.
 */
#include "server/players.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <fmt/format.h>

#include "core/text/name_validator.h"
#include "engine/base/base64.h"
#include "engine/math/math.h"

namespace Ostrevan::Server {
namespace {

constexpr size_t kLongestUuid = 128;
// Counted in bytes: a name in letters of three bytes each can have 21 of them.
constexpr size_t kLongestName = 64;
constexpr size_t kLongestProfile = 8192;
constexpr size_t kMostCards = 7;
// Computer players' ids lie above every real one.
constexpr uint64_t kFirstComputerId = uint64_t{1} << 63;

// Lets id 0 through, which IdentifyOrRegister takes as a first contact.
bool IsWellFormed(const Json& user) {
    const std::string& uuid = user["uuid"].AsString();
    const Json& id = user["id"];
    return !uuid.empty() && uuid.size() <= kLongestUuid && id.IsInteger() && id.AsInt64() >= 0 &&
           id.AsUInt64() < kFirstComputerId;
}

template <class T>
T RandomSecret() {
    T secret{};
    // Going on would hand out a secret of zeros, the same for everyone.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&secret), sizeof secret) != 1) std::abort();
    return secret;
}

}  // namespace

// Stored rows are found by this value, so a change to it would lock out every known player.
std::string Hash(std::string_view secret) {
    std::array<uint8_t, SHA256_DIGEST_LENGTH> digest;
    SHA256(AsBytes(secret).data(), secret.size(), digest.data());
    return ToBase64(digest);
}

std::string NewCertificate() {
    return fmt::format("{:016x}{:016x}", RandomSecret<uint64_t>(), RandomSecret<uint64_t>());
}

Identity Identify(Request& request, const Json& user) {
    if (!IsWellFormed(user)) return {.refusal = Reply::Malformed()};
    const int64_t id = user["id"].AsInt64();
    // An unknown id and a wrong uuid give the same refusal, so the reply does not tell which it
    // was.
    const auto rows = request.database.Run("SELECT 1 FROM players WHERE id = ? AND uuid_hash = ?",
                                           {id, Hash(user["uuid"].AsString())});
    return rows.empty() ? Identity{.refusal = Reply::Forbidden()} : Identity{id};
}

Identity IdentifyOrRegister(Request& request, const Json& user) {
    if (!IsWellFormed(user)) return {.refusal = Reply::Malformed()};
    const std::string hash = Hash(user["uuid"].AsString());
    int64_t id = user["id"].AsInt64();
    if (id == 0) {
        // The reply to an earlier first contact may have been lost. New ids are random, so that a profile brought
        // from another server does not meet its own id here.
        const auto known = request.database.Run("SELECT id FROM players WHERE uuid_hash = ? LIMIT 1", {hash});
        // The shift leaves 52 bits, so new ids run from 1 to 2^52: never 0, and far below the
        // computer players.
        id = known.empty() ? static_cast<int64_t>(RandomSecret<uint64_t>() >> 12) + 1 : known[0].Int64(0);
    }
    // An id that is already taken keeps its old hash, and Identify then refuses a caller with
    // another uuid.
    request.database.Run("INSERT OR IGNORE INTO players VALUES (?, ?, 0, '')", {id, hash});
    Identity identity = Identify(request, Json::Object({{"id", id}, {"uuid", user["uuid"]}}));
    if (!identity.refusal && !StoreProfile(request, id, user)) identity.refusal = Reply::Malformed();
    return identity;
}

bool StoreProfile(Request& request, int64_t id, const Json& user) {
    // Other players see it in their rankings, where a tower of marks would rise out of its row.
    const std::string name = NameValidator::LimitMarks(user["name"].AsString());
    const Json::Array& cards = user["cards"].Elements();
    const int level = user["level"].AsInt();
    // Built anew from three members, so anything else the client sent is dropped.
    const std::string profile = Json::Object({{"name", name}, {"level", level}, {"cards", cards}}).Dump();
    if (name.size() > kLongestName || cards.size() > kMostCards || profile.size() > kLongestProfile) return false;

    // Deep nesting here would make the replies to other players unreadable.
    constexpr int kDeepestDeck = 6;
    // A lambda cannot name itself, so it is passed along as `self`. The list starts at 6 and each
    // level inside takes one off; a value at 0 may hold nothing.
    const auto fits = [](const auto& self, const Json& json, int depth) -> bool {
        const auto inner = [&](const Json& value) { return depth > 0 && self(self, value, depth - 1); };
        return std::ranges::all_of(json.Elements(), inner) &&
               std::ranges::all_of(json.Items(), inner, &Json::Member::second);
    };
    if (!fits(fits, user["cards"], kDeepestDeck) || !std::ranges::all_of(cards, &Json::IsObject)) return false;

    // The level is part of the profile, so comparing the profile alone is enough to skip a
    // needless write.
    request.database.Run("UPDATE players SET level = ?1, profile = ?2 WHERE id = ?3 AND profile != ?2",
                         {level, profile, id});
    return true;
}

ComputerPlayer::ComputerPlayer(const Request& request, uint64_t seed, int seat) : _request(request) {
    RandomStream group(seed);
    // All seats of a seed share this first draw, so their names follow one another in the list.
    _name = size_t{group.Next()} + seat;
    RandomStream own(group.Next() + seat);
    // The seat fills the low eight bits, so seats 0 to 255 cannot share an id.
    id = kFirstComputerId + (uint64_t{own.Next()} << 8) + seat;
    strength = own.Value();
    _firstCard = own.Next();
}

// Level 25 gives cards of grade 3 and level 25; level 40 gives grade 3 and level 30, while the
// player still shows 40.
std::string ComputerPlayer::Profile(int level) const {
    const ServerRules& rules = _request.rules;
    const auto card = [level](int cardId) {
        return fmt::format(
            R"({{"card_id":{},"grade":{},"level":{},"skillType":0,"abilLevels":[0,0,0,0,0],"items":[]}})", cardId,
            Clamp(1 + level / 10, 1, 3), Clamp(level, 1, 30));
    };
    std::vector<std::string> cards;
    if (rules.leaderCard != 0) cards.push_back(card(rules.leaderCard));
    // At most five cards, taken in a row from _firstCard and wrapping round, so none is taken
    // twice. An empty list never reaches the modulo.
    for (size_t slot = 0; slot < std::min(rules.minionCards.size(), kMostCards - 2); ++slot) {
        cards.push_back(card(rules.minionCards[(_firstCard + slot) % rules.minionCards.size()]));
    }
    const std::vector<std::string>& names = _request.settings.computerNames;
    return JoinObjects(
        Json::Object({{"name", names.empty() ? "Rival" : names[_name % names.size()]}, {"level", level}}),
        ListMember("cards", cards));
}

}  // namespace Ostrevan::Server
