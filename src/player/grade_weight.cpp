/*
 * Draws a grade id with odds in proportion to the weights, by comparing one random value with each
 * grade's running share of the total.
 */
#include "player/grade_weight.h"

#include "engine/math/random.h"

namespace Ostrevan {

int GradeWeight::Draw(const std::vector<GradeWeight>& grades) {
    if (grades.empty()) return 1;
    float total = 0;
    for (const GradeWeight& grade : grades) total += static_cast<float>(grade.weight);
    const float drawn = Random::Value();
    float sum = 0;
    for (const GradeWeight& grade : grades) {
        sum += static_cast<float>(grade.weight);
        // Weights of 1 and 3 split the range at 0.25; a total of 0 falls through to the first
        // grade.
        if (total != 0 && drawn <= sum / total) return grade.id;
    }
    return grades.front().id;
}

}  // namespace Ostrevan
