/*
 * Gathers the numbers, name and icons of one tutorial stage as plain members whose defaults stand
 * until a value is set over them, with no logic of its own.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Ostrevan::Ingame::Setting {

// The fixed values that a tutorial stage is played with.
class TutorialData : public Component {
public:
    struct IconData {
        int id = 0;
        int level = 0;

        OSV_FIELDS(id, level)
    };

    int enemyPoint = 1000;
    int enemyLevel = 1;
    std::string enemyName = "Tutorial";
    IconData bossIconData;
    std::vector<IconData> trapIconData;
    int timeLimit = 300;
    int maxSp = 0;
    int initSp = 0;
    float spTick = 0;
    float spUpAtTick = 0;
    float wyvelSkillCool = 0;
    float cardSummonCool = 0;
    float cardSummonCoolUpRatio = 0;

    // A member added above must be named here as well, since the macro sees only the names it is
    // given.
    OSV_FIELDS(enemyPoint, enemyLevel, enemyName, bossIconData, trapIconData, timeLimit, maxSp, initSp, spTick,
               spUpAtTick, wyvelSkillCool, cardSummonCool, cardSummonCoolUpRatio)
};

}  // namespace Ostrevan::Ingame::Setting
