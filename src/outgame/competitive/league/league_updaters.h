// What the outgame's hub tells the league's views when the server sends news of the league. This build serves no
// league, so the hub keeps no such listener and only tests tell them.
#pragma once

namespace Ostrevan::Outgame {

class ILeaguePointUpdater {
public:
    virtual void OnLeaguePointUpdated() = 0;

protected:
    ~ILeaguePointUpdater() = default;
};

class ILeagueRankUpdater {
public:
    virtual void OnLeagueRankUpdated() = 0;

protected:
    ~ILeagueRankUpdater() = default;
};

class ILeagueDefenseLogUpdater {
public:
    virtual void OnLeagueDefenseLogUpdated() = 0;

protected:
    ~ILeagueDefenseLogUpdater() = default;
};

}  // namespace Ostrevan::Outgame
