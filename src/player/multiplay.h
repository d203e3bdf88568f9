// What the tower's and the sprint race's records have in common.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Ostrevan {

struct Base_Multiplay {
    bool banned = false;  // Not stored.
};

// A season on the local clock. It opens a while after the server's and closes a while before, so that no battle
// straddles the turn. It is not stored: after a start of the game the season is closed until the server has answered.
class SeasonWindow {
public:
    static constexpr int SeasonStartDelay = 600;
    static constexpr int SeasonEndDelay = 600;

    void UpdateSeasonTime(int serverTime, int seasonStartServerTime, int nextSeasonServerTime);
    // `restTime` runs to the season's end, or else to its next opening.
    bool IsOnSeason(int& restTime) const;

private:
    int _seasonStartTime = 0;
    int _seasonEndTime = 0;
    int _nextSeasonStartTime = 0;
};

// The current profile's id; 0 without one.
uint64_t OwnPlayerId();

template <class Participant>
Participant* FindOwnEntry(std::vector<Participant>& participants) {
    const auto own = std::ranges::find(participants, OwnPlayerId(), &Participant::id);
    return own == participants.end() || own->id == 0 ? nullptr : &*own;
}

}  // namespace Ostrevan
