#pragma once

#include <vector>

#include "engine/base/fields.h"

namespace Ostrevan {

// One choice of grade in a table's reward.
struct GradeWeight {
    // 1 when there is no choice.
    static int Draw(const std::vector<GradeWeight>& grades);

    int id = 0;
    int weight = 0;
    OSV_FIELDS(id, weight)
};

}  // namespace Ostrevan
