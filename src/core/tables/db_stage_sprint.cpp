/*
 * Looks up or draws the course of a sprint type by way of a map from map type to id, and draws the
 * rival's time scale.
 */
#include "core/tables/db_stage_sprint.h"

#include "engine/math/random.h"

namespace Ostrevan {

int DbStageSprint::GetId(int sprintType, int mapType) const {
    int id = 0;
    TryGetValue(CoursesOf(sprintType), mapType, id);
    return id;
}

int DbStageSprint::GetRandomId(int sprintType, int& mapType) const {
    mapType = 0;
    const std::map<int, int> courses = CoursesOf(sprintType);
    if (courses.empty()) return 0;

    // The empty case has returned above, so there is a course to draw.
    const auto course = std::next(courses.begin(), Random::Range(0, static_cast<int>(courses.size())));
    mapType = course->first;
    return course->second;
}

float DbStageSprint::GetEnemyTimeScale(int myTier) {
    constexpr std::array kByTier{Iron5EnemyTimeScale, Iron4EnemyTimeScale, Iron3EnemyTimeScale, Iron2EnemyTimeScale,
                                 Iron1EnemyTimeScale};
    // Tier 1 gives 1.25, and tiers outside 1 to 5 give 1. The draw then spreads tier 1 over about
    // 1.125 to 1.375.
    const float scale = myTier >= 1 && myTier <= std::ssize(kByTier) ? kByTier[myTier - 1] : 1.0f;
    return scale * Random::Range(RandomEnemyTimeScaleMin, RandomEnemyTimeScaleMax);
}

std::map<int, int> DbStageSprint::CoursesOf(int sprintType) const {
    std::map<int, int> courses;
    for (int id : GetKeys()) {
        // emplace keeps the first id when two courses share a map type.
        if (GetInt(id, Int::sprintType) == sprintType) courses.emplace(GetInt(id, Int::mapType), id);
    }
    return courses;
}

}  // namespace Ostrevan
