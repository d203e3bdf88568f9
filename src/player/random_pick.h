#pragma once

#include <vector>

#include "engine/math/random.h"

namespace Ostrevan {

// One of the ids, each as likely as any other; 0, without a draw, when there are none.
inline int PickRandomId(const std::vector<int>& ids) {
    return ids.empty() ? 0 : ids[Random::Range(0, static_cast<int>(ids.size()))];
}

}  // namespace Ostrevan
