#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/fields.h"
#include "engine/base/files.h"
#include "player/app_version.h"
#include "server/connection_gate.h"

namespace Ostrevan::Server {

// server.json: the shipped one, with a copy in the server's data folder laid over it.
struct ServerSettings {
    struct Coupon {
        std::string code;
        int type = 0;  // A row of the coupon table.
        OSV_FIELDS(code, type)
    };
    struct SupportReward {
        std::string player;  // The short identifier shown on the settings screen.
        int gems = 0;        // All that the player is to have had; raise it to grant more.
        OSV_FIELDS(player, gems)
    };

    static ServerSettings Load(const Path& dataFolder);

    std::string appVersion{kAppVersion};
    int seasonDays = 7;
    float sprintParSeconds = 100;
    std::vector<Coupon> coupons;
    std::vector<SupportReward> supportRewards;
    std::vector<std::string> computerNames;
    ConnectionGate::Limits limits;
    // The chance in percent that the cross-promotion catalogue offers its screen at the first ask of a run.
    int moreGameRate = 0;
    OSV_FIELDS(appVersion, seasonDays, sprintParSeconds, coupons, supportRewards, computerNames, limits,
               Optional(moreGameRate))
};

// What the server needs of the game's tables, copied out so that its threads never touch them.
struct ServerRules {
    static constexpr int kRacers = 6;

    struct TowerTier {
        int id = 0;
        int upLevel = 0;  // Clearing this floor earns the next tier.
    };
    struct SprintTier {
        int id = 0;
        int point = 0;
        std::vector<int> mapTypes;
        // By the opponents' average tier, then by rank.
        std::map<int, std::array<int, kRacers>> pointChanges;
    };

    static ServerRules FromContent();

    // The lowest for too few points. There must be one.
    const SprintTier& SprintTierOf(int point) const;

    int towerFloors = 0;
    std::vector<TowerTier> towerTiers;    // Ascending.
    std::vector<SprintTier> sprintTiers;  // Ascending.
    int leaderCard = 0;
    std::vector<int> minionCards;
};

// One season. They follow each other without a gap, and turn on a day's boundary in the game's time zone.
struct Season {
    static Season At(int64_t now, int days);

    // How far it has come at `now`, from 0 to 1.
    float Progress(int64_t now) const { return static_cast<float>(now - start) / static_cast<float>(end - start); }

    int number = 0;
    int64_t start = 0;
    int64_t end = 0;
};

}  // namespace Ostrevan::Server
