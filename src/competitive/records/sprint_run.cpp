/*
 * Builds made-up runs and turns runs into text and back. Encode writes the end time, the goal flag
 * and the progress bytes, and Decode has to read them in that same order. The string forms wrap
 * these two.
 */
#include "competitive/records/sprint_run.h"

#include <algorithm>

namespace Ostrevan {

namespace {

constexpr float kMinPhaseTime = 1e-4f;

// A phase of 0.0001 seconds or less, or a negative one, gets slope 0, which avoids dividing by
// zero.
float Slope(float phaseTime) {
    return phaseTime > kMinPhaseTime ? 1 / phaseTime : 0;
}

}  // namespace

SprintRun SprintRun::MakeTestRun(float bossTime, float goalInTime, float deadTime) {
    SprintRun run;
    run.goalIn = !(0 < deadTime && deadTime < goalInTime);
    run.endTime = run.goalIn ? goalInTime : deadTime;

    const float toBoss = Slope(bossTime);
    const float toGoal = Slope(goalInTime - bossTime);
    float sample = 0;
    for (float t = RecordingInterval; t <= std::min(run.endTime, MaxRecordingTime); t += RecordingInterval) {
        // With the boss at 60 and the goal at 100, t = 30 gives 30 / 60 = 0.5 and t = 80 gives 20
        // / 40 + 1 = 1.5.
        sample = t >= bossTime ? toGoal * (t - bossTime) + MinProgressOnBossBattle : toBoss * t;
        run.progress.push_back(sample);
    }
    run.progress.push_back(run.goalIn ? kGoalProgress : sample);
    return run;
}

std::vector<uint8_t> SprintRunEncoder::EncodeProgress(std::span<const float> progress) {
    std::vector<uint8_t> bytes;
    bytes.reserve(progress.size() * 2);
    for (float sample : progress) {
        // The first byte holds whole percents, the second hundredths of a percent. The goal's 2
        // becomes 200; a percent of 256 or more would not fit.
        const float percent = sample * 100;
        const int whole = ToInt(percent);
        bytes.push_back(static_cast<uint8_t>(whole));
        bytes.push_back(static_cast<uint8_t>(ToInt((percent - static_cast<float>(whole)) * 100 + 0.5f)));
    }
    return bytes;
}

std::vector<float> SprintRunEncoder::DecodeProgress(std::span<const uint8_t> bytes) {
    std::vector<float> progress(bytes.size() / 2);
    // Bytes 123 and 45 give (0.45 + 123) * 0.01 = 1.2345.
    for (size_t i = 0; i < progress.size(); ++i) progress[i] = (bytes[2 * i + 1] * 0.01f + bytes[2 * i]) * 0.01f;
    return progress;
}

FromToByte SprintRunEncoder::MakeEncodedBytes(std::span<const uint8_t> progressBytes) {
    // Adds up the sizes of what Encode writes, so a field added there needs its size added here.
    return FromToByte(FromToByte::EncodedFloatSize + FromToByte::EncodedByteSize +
                      FromToByte::GetEncodedByteArrSize(progressBytes));
}

FromToByte SprintRunEncoder::Encode(const SprintRun& run) {
    const std::vector<uint8_t> progressBytes = EncodeProgress(run.progress);
    FromToByte encoded = MakeEncodedBytes(progressBytes);
    encoded.WriteFloat(run.endTime);
    encoded.WriteBits(run.goalIn);
    encoded.WriteByteArray(progressBytes);
    return encoded;
}

std::string SprintRunEncoder::EncodeToStr(const SprintRun& run) {
    return Encode(run).ToStr();
}

SprintRun SprintRunEncoder::Decode(FromToByte& encoded) {
    SprintRun run;
    // Reading starts at the front wherever the reader stood, so the same object can be decoded
    // twice.
    encoded.Rewind();
    run.endTime = encoded.ReadFloat();
    run.goalIn = encoded.ReadBit();
    encoded.ReadByteBitEnd();
    run.progress = DecodeProgress(encoded.ReadByteArray());
    if (encoded.failed() || run.endTime < 0) return {};
    return run;
}

SprintRun SprintRunEncoder::DecodeFromStr(std::string_view str) {
    FromToByte encoded(str);
    return Decode(encoded);
}

}  // namespace Ostrevan
