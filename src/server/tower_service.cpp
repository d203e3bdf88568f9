/*
 * Runs the tower climb floor by floor on a row of the `tower` table, held in memory as a Climber.
 * ClimberOf finds the season's row or opens one, carries the tier and rank over from the season
 * last played and seats the player in a league. Start settles which floor is next and issues a
 * certificate for it. Result and End both lead to Finish, which spends that certificate; only a
 * win moves the climb on. LeagueOf builds the standings afresh for a reply from stored rows and
 * computer players.
 */
#include "server/tower_service.h"

#include <tuple>

#include "engine/math/math.h"
#include "server/players.h"

namespace Ostrevan::Server::Tower {
namespace {

constexpr int kLeagueSize = 20;
constexpr int kCheckpointFloors = 5;
constexpr int kComputerSecondsAFloor = 70;

// One player's season. Levels are floors still to be played, so each is one above the floor last cleared.
struct Climber {
    int season = 0;
    int64_t id = 0;
    int tier = 1;
    int league = 0;
    int preRank = 0;
    int preTier = 0;
    // The climb under way, with its time added up over the floors; the total fields hold the
    // season's best.
    int currentLevel = 1;
    int currentTime = 0;
    int checkpointTime = 0;
    int totalLevel = 1;
    int totalTime = 0;
    bool inRun = false;
    std::string openCert;  // Hashes.
    std::string spentCert;
    int64_t started = 0;  // When the open run was started.
};

struct Member {
    uint64_t id;
    int level;
    std::string profile;
    Climber climber;
};

// Filled by position: the table's columns, this list, the struct and Store must keep one order.
Climber FromRow(const Database::Row& row) {
    return {row.Int(0),  row.Int64(1),     row.Int(2),   row.Int(3),   row.Int(4),
            row.Int(5),  row.Int(6),       row.Int(7),   row.Int(8),   row.Int(9),
            row.Int(10), row.Int(11) != 0, row.Text(12), row.Text(13), row.Int64(14)};
}

void Store(Request& request, const Climber& c) {
    request.database.Run(
        "REPLACE INTO tower VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {c.season, c.id, c.tier, c.league, c.preRank, c.preTier, c.currentLevel, c.currentTime, c.checkpointTime,
         c.totalLevel, c.totalTime, int{c.inRun}, c.openCert, c.spentCert, c.started});
}

// In order of rank, as the league stands when its season has come as far as `progress`.
std::vector<Member> LeagueOf(Request& request, const Climber& climber, float progress) {
    std::vector<Member> members;
    for (const Database::Row& row :
         request.database.Run("SELECT tower.*, level, profile FROM tower JOIN players USING (id) "
                              "WHERE season = ? AND tier = ? AND league = ? ORDER BY id",
                              {climber.season, climber.tier, climber.league})) {
        // The 15 columns of `tower` come first, so level and profile sit at 15 and 16; a new
        // column in that table shifts both.
        members.push_back({static_cast<uint64_t>(row.Int64(1)), row.Int(15), row.Text(16), FromRow(row)});
    }
    for (int seat = static_cast<int>(members.size()); seat < kLeagueSize; ++seat) {
        // Season, tier and league make the seed, so a league keeps its computer members from one
        // reply to the next.
        const ComputerPlayer computer(
            request, (uint64_t(climber.season) << 40) + (uint64_t(climber.tier) << 32) + climber.league, seat);
        // The square root makes the climb fast early in the season. Strength 1 in tier 2 reaches
        // 30 floors by the end and already 15 after a quarter; at 70 seconds a floor, those 15
        // take 1050 seconds.
        const float reach =
            computer.strength * computer.strength * std::sqrt(progress) * static_cast<float>(10 + 10 * climber.tier);
        const int cleared = std::min(ToInt(reach), request.rules.towerFloors);
        const int time =
            ToInt(static_cast<float>(cleared * kComputerSecondsAFloor) * (1.5f - computer.strength * 0.5f));
        const int level = 3 + ToInt(reach);
        members.push_back({computer.id,
                           level,
                           computer.Profile(level),
                           {.tier = climber.tier, .totalLevel = cleared + 1, .totalTime = time}});
    }
    // More floors come first, then less time, then the lower player level. On a full tie the
    // stable sort keeps real members, added first, ahead of computer ones.
    std::ranges::stable_sort(
        members, {}, [](const Member& m) { return std::tuple(-m.climber.totalLevel, m.climber.totalTime, m.level); });
    return members;
}

// The season that was last played decides the rank reward and the tier, however long ago it was.
void CarryOver(Request& request, const Climber& last, Climber& next) {
    const std::vector<ServerRules::TowerTier>& tiers = request.rules.towerTiers;
    const auto tier = std::ranges::find(tiers, last.tier, &ServerRules::TowerTier::id);
    // totalLevel is one above the floor cleared, so with an upLevel of 10, clearing floor 10 gives
    // 11 and promotes. The lower bound of 1 asks for one cleared floor at least. The last tier has
    // no next one, and nobody moves down.
    const bool promoted =
        tier != tiers.end() && std::next(tier) != tiers.end() && last.totalLevel > std::max(tier->upLevel, 1);
    next.preTier = last.tier;
    next.tier = promoted ? std::next(tier)->id : last.tier;
    // Without a cleared floor there is no rank, and preRank stays 0.
    if (last.totalLevel <= 1) return;
    const std::vector<Member> league = LeagueOf(request, last, 1);
    next.preRank = static_cast<int>(std::ranges::find(league, uint64_t(last.id), &Member::id) - league.begin()) + 1;
}

Climber ClimberOf(Request& request, int64_t id) {
    const int season = request.season.number;
    const auto latest = request.database.Run(
        "SELECT * FROM tower WHERE id = ? AND season <= ? ORDER BY season DESC LIMIT 1", {id, season});
    if (!latest.empty() && latest[0].Int(0) == season) return FromRow(latest[0]);

    Climber climber{season, id, request.rules.towerTiers.empty() ? 1 : request.rules.towerTiers.front().id};
    // Must precede the search for a league, which depends on the tier set here.
    if (!latest.empty()) CarryOver(request, FromRow(latest[0]), climber);
    const auto newest = request.database.Run(
        "SELECT league, COUNT(*) FROM tower WHERE season = ? AND tier = ? GROUP BY league ORDER BY league DESC LIMIT 1",
        {season, climber.tier});
    // Leagues fill one after another: 19 stored members leave room for this one, 20 open the next
    // number. Computer members have no rows and take no place. The first player of a tier gets
    // league 0.
    if (!newest.empty()) climber.league = newest[0].Int(0) + (newest[0].Int(1) >= kLeagueSize);
    Store(request, climber);
    return climber;
}

void Describe(const Climber& climber, Json& json) {
    json.Set("currentLevel", climber.currentLevel);
    json.Set("currentTime", climber.currentTime);
    json.Set("totalLevel", climber.totalLevel);
    json.Set("totalTime", climber.totalTime);
    json.Set("tier", climber.tier);
    json.Set("pre_rank", climber.preRank);
    json.Set("pre_tier", climber.preTier);
}

Json Head(const Request& request, const Climber& climber, const std::string& cert) {
    Json head = SeasonHead(request);
    Describe(climber, head);
    head.Set("cert", cert);
    head.Set("maxTier", request.rules.towerTiers.empty() ? 1 : request.rules.towerTiers.back().id);
    return head;
}

Reply LeagueReply(Request& request, const Climber& climber, const std::string& cert) {
    std::vector<std::string> members;
    for (const Member& member : LeagueOf(request, climber, request.season.Progress(request.now))) {
        Json entry = Json::Object({{"id", member.id}});
        Describe(member.climber, entry);
        members.push_back(JoinObjects(entry, member.profile));
    }
    return {.body = JoinObjects(Head(request, climber, cert), ListMember("members", members))};
}

void Advance(Climber& climber, int time) {
    climber.currentTime = time;
    // Tests the floor just cleared and then steps on: clearing floor 5 saves the time and makes 6
    // the next floor.
    if (climber.currentLevel++ % kCheckpointFloors == 0) climber.checkpointTime = time;
    // Levels are negated so that the smaller pair is the better climb. Against a best of level 8
    // in 400 seconds, level 8 in 380 replaces it, while level 7 in 100 does not.
    if (std::pair(-climber.currentLevel, time) >= std::pair(-climber.totalLevel, climber.totalTime)) return;
    climber.totalLevel = climber.currentLevel;
    climber.totalTime = time;
}

Reply Finish(Request& request, const Json& user, bool won) {
    const Identity player = Identify(request, user);
    if (player.refusal) return *player.refusal;
    Climber climber = ClimberOf(request, player.id);
    const std::string cert = Hash(user["cert"].AsString());
    // A report sent again gets the league once more and changes nothing.
    if (cert == climber.spentCert) return LeagueReply(request, climber, "");
    if (cert != climber.openCert) return Reply::Forbidden();

    // A won floor takes a second at least, and no longer than has passed since its start.
    const int64_t time = user["currentTime"].AsInt64(-1);
    // The client reports the time of the whole climb: 360 after a stored 300 means 60 seconds for
    // this floor.
    const int64_t floorTime = time - climber.currentTime;
    const bool possible = floorTime >= 1 && floorTime <= request.now - climber.started + kClockSlack;
    // The level must be the one that was started, won or lost; the time counts for a win only.
    const bool plausible = user["currentLevel"].AsInt() == climber.currentLevel && (!won || possible);
    // StoreProfile writes, so it is called only after the report has proved plausible.
    if (!plausible || !StoreProfile(request, player.id, user)) return Reply::Malformed();
    if (won) Advance(climber, static_cast<int>(time));
    // After a win the next start may continue from here; after a loss it falls back to a
    // checkpoint.
    climber.inRun = won;
    // Moves the open hash to the spent one and leaves none open, so the next floor needs a start
    // of its own.
    climber.spentCert = std::exchange(climber.openCert, "");
    Store(request, climber);
    return LeagueReply(request, climber, "");
}

}  // namespace

Reply Get(Request& request, const Json& user) {
    const Identity player = IdentifyOrRegister(request, user);
    if (player.refusal) return *player.refusal;
    return LeagueReply(request, ClimberOf(request, player.id), std::to_string(player.id));
}

Reply Start(Request& request, const Json& body) {
    const Identity player = Identify(request, body);
    if (player.refusal) return *player.refusal;
    if (!body["continue"].IsInteger()) return Reply::Malformed();
    const int floors = request.rules.towerFloors;
    if (floors == 0) return Reply::Unavailable();

    Climber climber = ClimberOf(request, player.id);
    if (body["continue"].AsInt() == 0 || !climber.inRun) {
        // Rounds down to the first floor after a checkpoint: level 8 gives 6, and 5 gives 1. The
        // cap matters after the top: with 30 floors, level 31 counts as 30 and gives 26.
        climber.currentLevel = (std::min(climber.currentLevel, floors) - 1) / kCheckpointFloors * kCheckpointFloors + 1;
        climber.currentTime = climber.currentLevel == 1 ? 0 : climber.checkpointTime;
    }
    // Reached only by continuing a climb that has cleared the top floor, since a fallback stays
    // within the tower.
    if (climber.currentLevel > floors) return Reply::Conflict();

    const std::string cert = NewCertificate();
    // Replaces a certificate that is still open, so the earlier one is no longer accepted.
    climber.openCert = Hash(cert);
    climber.started = request.now;
    climber.inRun = true;
    Store(request, climber);
    return {.body = Head(request, climber, cert).Dump()};
}

Reply Result(Request& request, const Json& user) {
    return Finish(request, user, true);
}

Reply End(Request& request, const Json& user) {
    return Finish(request, user, false);
}

}  // namespace Ostrevan::Server::Tower
