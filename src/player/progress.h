// How far the player has come: in the stages, the quests and the games service's achievements.
#pragma once

#include <string>
#include <vector>

#include "player/reward_figure.h"

namespace Ostrevan {

// One stage type's line of stages.
struct Progress {
    Progress() = default;
    explicit Progress(int stageType, int stageLevel = 1) : type(stageType), level(stageLevel), lastLevel(stageLevel) {}

    // The stage id of the last run; -1 without one.
    int GetLastMaps() const { return lastLevel >= 1 && lastLevel <= std::ssize(maps) ? maps[lastLevel - 1] : -1; }
    bool CanGetMimic(int /*level*/) const { return false; }

    int type = 0;
    int level = 1;                    // The highest that may be played.
    int lastLevel = 1;                // The one last started.
    std::vector<RewardFigure> goals;  // The chests of the current run.
    std::vector<int> maps;
    int time = 0;
    bool result = false;
    int revive = 0;
    bool buff1 = false;
    bool buff2 = false;
    OSV_FIELDS(type, level, lastLevel, goals, maps, time, result, revive, buff1, buff2)
};

enum class Stage_Star { None = 0, Box = 1, Time = 2, Win = 4, All = 7 };

// The stars of one stage. The star for winning is never stored: it follows from the progress.
struct Stage {
    static int GetStar(int flag);
    static bool HasStarFlag(int flag, Stage_Star mask) {
        return (flag & static_cast<int>(mask)) == static_cast<int>(mask);
    }

    int flag() const;
    void AddFlag(Stage_Star mask);
    int GetStar() const { return GetStar(flag()); }
    int GetLastStar() const { return GetStar(lastStarFlag); }
    bool HasStarFlag(Stage_Star mask) const { return HasStarFlag(flag(), mask); }

    int type = 0;
    int level = 0;
    int starFlag = 0;
    int lastStarFlag = 0;
    OSV_FIELDS(type, level, starFlag, lastStarFlag)
};

// The last rewarded quest of one type.
struct Quest {
    int type = 0;
    int id = 0;
    int time = 0;
    OSV_FIELDS(type, id, time)
};

struct Achievement {
    std::string id;
    bool saved = false;  // The service has accepted it.
    OSV_FIELDS(id, saved)
};

}  // namespace Ostrevan
