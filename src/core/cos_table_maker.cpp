/*
 * Logs a cosine table from the update loop when asked to.
 */
#include "core/cos_table_maker.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/math/math.h"

namespace Ostrevan::inline Tool {

void CosTableMaker::OnUpdate() {
    constexpr int kValuesPerLine = 10;
    constexpr float kSmallestStep = 0.001f;
    // Clears the request as it is read, so one request logs one table.
    if (!std::exchange(make, false)) return;
    // Written as a negated comparison so that NaN is refused too. A step of 0 would never end the
    // loop below.
    if (!(stepDegree >= kSmallestStep))
        return Log::Error("A cosine table needs a step of at least {} degrees", kSmallestStep);

    std::string text = "{\r\n";
    int count = 0;
    for (float angle = 0; angle < 2 * kPi; angle += stepDegree * kDegToRad, ++count) {
        if (count > 0) text += count % kValuesPerLine == 0 ? ", \r\n" : ", ";
        text += fmt::format("{}f", std::cos(angle));
    }
    Log::Info("{}\r\n}}", text);
}

}  // namespace Ostrevan::inline Tool
