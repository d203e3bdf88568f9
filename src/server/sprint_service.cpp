/*
 * Runs the sprint season on a row of the `sprint` table, held in memory as a Racer. Once the
 * player is identified, RacerOf finds the season's row or opens a new one. Start stores the
 * certificate's hash with the course, the opponents' average tier and the time; Result is checked
 * against these before Score moves the points and closes the race. Leaders and PickOpponents fill
 * empty places with computer players from fixed seeds. The entry points must turn away an empty
 * tier list first, since the helpers read from it without asking.
 */
#include "server/sprint_service.h"

#include <algorithm>

#include "competitive/records/sprint_run.h"
#include "engine/math/math.h"
#include "server/players.h"

namespace Ostrevan::Server::Sprint {
namespace {

constexpr int kRankedPlaces = 30;
constexpr int kOpponents = ServerRules::kRacers - 1;
constexpr size_t kLongestRun = 1024;

// One player's season, with the race that is open.
struct Racer {
    int season = 0;
    int64_t id = 0;
    int point = 0;
    int preRank = 0;
    int prePoint = 0;
    // Counts the starts of this season; it is part of the seed for made-up opponents.
    int races = 0;
    int mapType = 0;
    // The opponents' average tier, fixed at the start because the points for a rank depend on it
    // when the race is scored.
    int enemyTier = 0;
    std::string openCert;  // Hashes.
    std::string spentCert;
    int64_t started = 0;  // When the open race was started.
};

struct Ranker {
    uint64_t id;
    int point;
    std::string profile;
};

struct Opponent {
    Ranker player;
    std::string playData;
};

// Filled by position, so the column order of the table, this list, the struct and Store must all
// change together.
Racer FromRow(const Database::Row& row) {
    return {row.Int(0), row.Int64(1), row.Int(2),  row.Int(3),  row.Int(4),   row.Int(5),
            row.Int(6), row.Int(7),   row.Text(8), row.Text(9), row.Int64(10)};
}

void Store(Request& request, const Racer& r) {
    request.database.Run("REPLACE INTO sprint VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         {r.season, r.id, r.point, r.preRank, r.prePoint, r.races, r.mapType, r.enemyTier, r.openCert,
                          r.spentCert, r.started});
}

// Moves the points and closes the race in one write. The rank must lie from 1 to 6, as it picks
// the array element. The player's tier is taken from the points before the change; an enemy tier
// without an entry leaves the points alone but still closes the race.
void Score(Request& request, Racer& racer, int rank) {
    const auto& changes = request.rules.SprintTierOf(racer.point).pointChanges;
    if (const auto change = changes.find(racer.enemyTier); change != changes.end()) {
        // Points stop at zero: 5 points and a change of -10 give 0.
        racer.point = std::max(racer.point + change->second[rank - 1], 0);
    }
    racer.openCert.clear();
    Store(request, racer);
}

// A hash in openCert marks a race that was started and not reported. Scoring clears it, so a
// second call costs nothing more.
void SettleUnreported(Request& request, Racer& racer) {
    if (!racer.openCert.empty()) Score(request, racer, ServerRules::kRacers);
}

// The best of a season that has come as far as `progress`, highest first.
std::vector<Ranker> Leaders(Request& request, int season, float progress) {
    std::vector<Ranker> rankers;
    for (const Database::Row& row :
         request.database.Run("SELECT id, point, profile FROM sprint JOIN players USING (id) WHERE season = ? AND "
                              "point > 0 ORDER BY point DESC LIMIT ?",
                              {season, kRankedPlaces})) {
        rankers.push_back({static_cast<uint64_t>(row.Int64(0)), row.Int(1), row.Text(2)});
    }
    const auto topPoints = static_cast<float>(request.rules.sprintTiers.back().point);
    // Seats count on from the real players, so a newcomer displaces one computer player and the
    // others stay the same.
    for (int seat = static_cast<int>(rankers.size()); seat < kRankedPlaces; ++seat) {
        const ComputerPlayer computer(request, season, seat);
        // The season is the seed, so strength stays fixed and the points grow with progress.
        // Strength 0.5 halfway through, with 1000 as the top tier's points, gives 1 + 0.25 * 0.5 *
        // 1000 = 126. The added 1 keeps a computer player from being unranked at 0.
        const int point = 1 + ToInt(computer.strength * computer.strength * progress * topPoints);
        rankers.push_back({computer.id, point, computer.Profile(3 + ToInt(computer.strength * 25))});
    }
    // The sort is stable and real players were added first, so they stand before computer players
    // with equal points.
    std::ranges::stable_sort(rankers, std::greater(), &Ranker::point);
    return rankers;
}

// Equal points share a rank; 0 is unranked.
int RankAmong(const std::vector<Ranker>& leaders, int point) {
    // Counts those strictly above: among 50, 40, 40 and 30, both 40s are second and 30 is fourth.
    // With all 30 leaders above, the rank would be 31 and becomes 0.
    const auto rank = 1 + std::ranges::count_if(leaders, [point](const Ranker& other) { return other.point > point; });
    return point > 0 && rank <= kRankedPlaces ? static_cast<int>(rank) : 0;
}

// Returns this season's row, or opens one that carries the last played season's points and rank as
// prePoint and preRank. The points themselves begin again at 0.
Racer RacerOf(Request& request, int64_t id) {
    const int season = request.season.number;
    const auto latest = request.database.Run(
        "SELECT * FROM sprint WHERE id = ? AND season <= ? ORDER BY season DESC LIMIT 1", {id, season});
    if (!latest.empty() && latest[0].Int(0) == season) return FromRow(latest[0]);

    Racer racer{season, id};
    if (!latest.empty()) {
        Racer last = FromRow(latest[0]);
        // Must come before the two lines below: a race left open when the season turned lowers the
        // final points, and Leaders reads them back from the database.
        SettleUnreported(request, last);
        racer.prePoint = last.point;
        racer.preRank = RankAmong(Leaders(request, last.season, 1), last.point);
    }
    Store(request, racer);
    return racer;
}

Json Standing(const Racer& racer, int rank, Json json) {
    json.Set("point", racer.point);
    json.Set("rank", rank);
    json.Set("pre_rank", racer.preRank);
    json.Set("pre_point", racer.prePoint);
    return json;
}

Reply RankingReply(Request& request, const Racer& racer, const std::string& cert) {
    const std::vector<Ranker> leaders = Leaders(request, racer.season, request.season.Progress(request.now));
    const int rank = RankAmong(leaders, racer.point);
    std::vector<std::string> rankers;
    for (const Database::Row& row : request.database.Run("SELECT profile FROM players WHERE id = ?", {racer.id})) {
        // The player's own entry comes first, ranked or not, and is therefore left out of the
        // leaders below.
        rankers.push_back(JoinObjects(Standing(racer, rank, Json::Object({{"id", racer.id}})), row.Text(0)));
    }
    for (const Ranker& other : leaders) {
        if (other.id == static_cast<uint64_t>(racer.id)) continue;
        rankers.push_back(JoinObjects(
            Json::Object({{"id", other.id}, {"point", other.point}, {"rank", RankAmong(leaders, other.point)}}),
            other.profile));
    }
    Json head = Standing(racer, rank, SeasonHead(request));
    head.Set("cert", cert);
    return {.body = JoinObjects(head, ListMember("rankers", rankers))};
}

// The latest runs of other players on the course, and made-up ones for the lanes that are left.
std::vector<Opponent> PickOpponents(Request& request, const Racer& racer, const ServerRules::SprintTier& tier) {
    std::vector<Opponent> opponents;
    for (const Database::Row& row :
         request.database.Run("SELECT id, point, profile, play_data FROM runs JOIN players USING (id) "
                              "WHERE map_tier = ? AND map_type = ? AND id != ? ORDER BY time DESC LIMIT ?",
                              {tier.id, racer.mapType, racer.id, kOpponents})) {
        opponents.push_back({{static_cast<uint64_t>(row.Int64(0)), row.Int(1), row.Text(2)}, row.Text(3)});
    }
    // After this loop there are exactly kOpponents entries, which the average in Start relies on.
    for (int seat = static_cast<int>(opponents.size()); seat < kOpponents; ++seat) {
        constexpr float kWeakestFinisher = 0.15f;
        // Season and race number together make the seed, so the next race meets other computer
        // players. Start has to raise the race count before it calls this.
        const ComputerPlayer computer(request, (uint64_t(racer.season) << 32) + racer.races, seat);
        // With a par of 100 seconds, strength 0 aims at 150 seconds, 0.5 at 110 and 1 at 70.
        const float goalTime = request.settings.sprintParSeconds * Lerp(1.5f, 0.7f, computer.strength);
        const SprintRun run = SprintRun::MakeTestRun(goalTime * 0.7f, goalTime,
                                                     computer.strength < kWeakestFinisher ? goalTime * 0.6f : -1);
        // A made-up opponent holds the tier's own threshold in points, so SprintTierOf places it
        // in this tier when Start averages the tiers.
        opponents.push_back(
            {{computer.id, tier.point, computer.Profile(2 + 2 * tier.id + seat)}, SprintRunEncoder::EncodeToStr(run)});
    }
    return opponents;
}

std::string Describe(const Opponent& opponent, int mapTier, int mapType) {
    const SprintRun run = SprintRunEncoder::DecodeFromStr(opponent.playData);
    const Json head = Json::Object({{"mapType", mapType},
                                    {"mapTier", mapTier},
                                    {"playData", opponent.playData},
                                    {"goalInTime", run.goalIn ? ToInt(run.endTime) : 0}});
    const Ranker& player = opponent.player;
    // The inner join makes the player's object, which is wrapped as the one member `player` so
    // that the outer join can add it to the head.
    return JoinObjects(
        head,
        "{\"player\":" + JoinObjects(Json::Object({{"id", player.id}, {"point", player.point}}), player.profile) + '}');
}

// A run is sampled at each whole second up to its end and once more at its end, and it reaches the goal when it says
// it does; one that does otherwise was not recorded by a race, and would run wrongly as others' ghost.
bool Recorded(const SprintRun& run) {
    constexpr float kSampleStep = 0.0001f;  // The finest step that a sample is sent in.
    const auto seconds = static_cast<size_t>(run.endTime / SprintRun::RecordingInterval);
    // Written as a negated `<=` so that a sample that is not a number also counts as beyond the
    // goal.
    const bool beyondTheGoal = std::ranges::any_of(
        run.progress, [](float sample) { return !(sample <= SprintRun::kGoalProgress + kSampleStep); });
    // At an interval of one second, a run of 12.4 seconds needs 12 + 1 = 13 samples.
    return run.progress.size() == seconds + 1 && !beyondTheGoal &&
           (!run.goalIn || run.progress.back() >= SprintRun::kGoalProgress - kSampleStep);
}

}  // namespace

Reply Get(Request& request, const Json& user) {
    const Identity player = IdentifyOrRegister(request, user);
    if (player.refusal) return *player.refusal;
    if (request.rules.sprintTiers.empty()) return Reply::Unavailable();
    Racer racer = RacerOf(request, player.id);
    // Asking for the ranking forfeits an open race; its certificate is refused afterwards.
    SettleUnreported(request, racer);
    return RankingReply(request, racer, std::to_string(player.id));
}

Reply Start(Request& request, const Json& body) {
    const Identity player = Identify(request, body);
    if (player.refusal) return *player.refusal;
    if (!body["mapType"].IsInteger()) return Reply::Malformed();
    if (request.rules.sprintTiers.empty()) return Reply::Unavailable();

    Racer racer = RacerOf(request, player.id);
    // Has to precede the choice of tier, since the last place may move the player to another one.
    SettleUnreported(request, racer);
    const ServerRules::SprintTier& tier = request.rules.SprintTierOf(racer.point);
    if (tier.mapTypes.empty()) return Reply::Unavailable();
    // The client chose by its own idea of its tier, which a forfeited race may have changed.
    const int wanted = body["mapType"].AsInt();
    racer.mapType = std::ranges::count(tier.mapTypes, wanted) > 0 ? wanted : tier.mapTypes.front();
    ++racer.races;

    std::vector<std::string> enemyData;
    int tierSum = 0;
    for (const Opponent& opponent : PickOpponents(request, racer, tier)) {
        enemyData.push_back(Describe(opponent, tier.id, racer.mapType));
        tierSum += request.rules.SprintTierOf(opponent.player.point).id;
    }
    const std::string cert = NewCertificate();
    // Whole-number division rounds down: tiers 2, 2, 3, 3 and 3 add up to 13 and average 2.
    racer.enemyTier = tierSum / kOpponents;
    // The certificate itself goes out in the reply only; the row keeps its hash.
    racer.openCert = Hash(cert);
    racer.started = request.now;
    Store(request, racer);

    Json head = SeasonHead(request);
    head.Set("cert", cert);
    return {.body = JoinObjects(head, ListMember("enemyData", enemyData))};
}

Reply Result(Request& request, const Json& run) {
    const Json& user = run["player"];
    const Identity player = Identify(request, user);
    if (player.refusal) return *player.refusal;
    if (request.rules.sprintTiers.empty()) return Reply::Unavailable();
    Racer racer = RacerOf(request, player.id);
    const std::string cert = Hash(user["cert"].AsString());
    // A result sent again gets the ranking once more, without being scored twice.
    if (cert == racer.spentCert) return RankingReply(request, racer, "");
    if (cert != racer.openCert) return Reply::Forbidden();

    const int rank = user["rank"].AsInt();
    const std::string& playData = run["playData"].AsString();
    const SprintRun decoded = SprintRunEncoder::DecodeFromStr(playData);
    // The race can have lasted no longer than has passed since its start.
    const bool possible = decoded.endTime >= 0 && decoded.endTime <= SprintRun::MaxRecordingTime &&
                          decoded.endTime <= static_cast<float>(request.now - racer.started + kClockSlack);
    // The order matters: Recorded turns the end time into an unsigned count and reads the last
    // sample, so the time's range and the empty list must be tested before it.
    const bool sound = rank >= 1 && rank <= ServerRules::kRacers && playData.size() <= kLongestRun &&
                       !decoded.progress.empty() && possible && Recorded(decoded);
    // StoreProfile stands last because it writes; a result that fails an earlier test never
    // reaches it.
    if (!sound || run["mapType"].AsInt(-1) != racer.mapType || !StoreProfile(request, player.id, user))
        return Reply::Malformed();

    // A run given up at the start line would make a dull opponent.
    if (decoded.progress.back() >= SprintRun::MinProgressOnBossBattle) {
        // Filed before Score changes the points, so the run goes under the tier it was raced in,
        // where PickOpponents looks for it.
        request.database.Run(
            "REPLACE INTO runs VALUES (?, ?, ?, ?, ?, ?)",
            {request.rules.SprintTierOf(racer.point).id, racer.mapType, racer.id, racer.point, request.now, playData});
    }
    // Set before Score, whose write stores the spent certificate along with the new points.
    racer.spentCert = cert;
    Score(request, racer, rank);
    return RankingReply(request, racer, "");
}

}  // namespace Ostrevan::Server::Sprint
