#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/from_to_byte.h"

namespace Ostrevan {

// One run of a sprint race. Progress goes from 0 at the start to 1 at the boss room and 2 at the boss's death.
// Sample k is the progress at k + 1 seconds, except the last, which is the progress at the end time.
struct SprintRun {
    static constexpr float RecordingInterval = 1;
    static constexpr float MaxRecordingTime = 300;  // No whole-second sample lies after it.
    static constexpr float MinProgressOnBossBattle = 1;
    static constexpr float kGoalProgress = 2;

    std::vector<float> progress;
    float endTime = 0;
    bool goalIn = false;

    // A made-up run at an even pace. It dies at `deadTime` when that is positive and before the goal.
    static SprintRun MakeTestRun(float bossTime, float goalInTime, float deadTime);
};

// Packs a run into the text that players exchange: end time, goal flag, byte count, and two bytes a sample.
//
// Such a text comes from another player. One that is damaged in any way reads as the empty run.
class SprintRunEncoder {
public:
    static std::vector<uint8_t> EncodeProgress(std::span<const float> progress);
    static std::vector<float> DecodeProgress(std::span<const uint8_t> bytes);

    static FromToByte Encode(const SprintRun& run);
    static std::string EncodeToStr(const SprintRun& run);
    static SprintRun Decode(FromToByte& encoded);
    static SprintRun DecodeFromStr(std::string_view str);

private:
    static FromToByte MakeEncodedBytes(std::span<const uint8_t> progressBytes);
};

}  // namespace Ostrevan
