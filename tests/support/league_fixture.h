// A league record lent to a scratch profile. No server keeps one in this build, so without it every league screen
// turns itself off; with it they have a tier, points, a chest and keys to show.
#pragma once

#include <string>
#include <utility>

#include "player/league.h"
#include "player/user.h"

namespace Ostrevan::Testing {

class LentLeague {
public:
    static constexpr int kRacing = 1;
    static constexpr const char* kMapVersion = "0.0.2";

    // A racing league at these points that owns theme 1 and has played a few battles.
    static League Racing(int point = 1500, int maxPoint = 1500) {
        League league(kRacing, point, maxPoint);
        league.theme = 1;
        league.rank = 42;
        league.total = 1000;
        league.SetAttackWinRatio(12, 18);
        league.SetDefenseWinRatio(5, 9);
        return league;
    }
    // A chest that fills at 2 gold a second up to 50000 a box; 3 keys of 5, the next in ten minutes.
    static LeagueLoan Limits() {
        return {.goldPerHourInChest = 2, .maxGoldInChest = 50000, .boxKeyMax = 5, .boxKeyRechargeRestTime = 600};
    }

    // Gives the profile the record and lends it, with the limits, until the fixture goes.
    explicit LentLeague(User& user, League league = Racing(), LeagueLoan limits = Limits())
        : _user(user), _limits(limits), _previous(std::exchange(LeagueLoan::current, &_limits)) {
        std::erase_if(_user.leagues, [&](const League& kept) { return kept.type == league.type; });
        _user.leagues.push_back(std::move(league));
        _user.boxKey = 3;
    }
    ~LentLeague() { LeagueLoan::current = _previous; }
    LentLeague(const LentLeague&) = delete;
    LentLeague& operator=(const LentLeague&) = delete;

    League& league(int type = kRacing) const { return *_user.GetLeague(type); }
    LeagueLoan& limits() { return _limits; }

    // A saved defence map of the league's type, which the gold chest needs to produce.
    CustomMap& AddDefenseMap(int theme = 1) {
        CustomMap map;
        map.type = kRacing;
        map.version = kMapVersion;
        map.mainLevel = 1;
        map.theme = theme;
        _user.maps.push_back(std::move(map));
        return _user.maps.back();
    }
    // A defence of the league, won or lost, against an opponent at these points.
    LeagueLog& AddDefenseLog(bool won, int enemyPoint = 1400, std::string enemyName = "Rival") {
        LeagueLog log;
        log.tag = "defense-" + std::to_string(_user.leagueDefenseLogs.size() + 1);
        log.type = kRacing;
        log.result = won;
        log.point = league().point;
        log.enemy_name = std::move(enemyName);
        log.enemy_level = 10;
        log.enemy_point = enemyPoint;
        _user.leagueDefenseLogs.push_back(std::move(log));
        return _user.leagueDefenseLogs.back();
    }

private:
    User& _user;
    LeagueLoan _limits;
    const LeagueLoan* _previous;
};

}  // namespace Ostrevan::Testing
