// A fight kept as data plays back as it was, and a replay that parts from it says where and in whom.
#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "drive/driver.h"
#include "engine/base/format.h"

namespace Ostrevan::Testing {
namespace {

using namespace Driving;

// What the command printed, or how it failed.
std::string RunOnStage(const std::string& stage, const std::string& line) {
    std::ostringstream output;
    try {
        Driver driver({.game = {.stage = stage, .seed = 1}, .width = 640, .height = 360}, output);
        driver.RunLine(line);
        driver.Finish();
    } catch (const DriveError& error) {
        return error.what();
    }
    return output.str();
}

std::string ReadAll(const std::string& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FightRecords, PlayBackAsRecordedAndNameWhereAReplayParts) {
    const std::string file = fmt::format("{}/stage_1_{}.fight", testing::TempDir(), getpid());
    ASSERT_THAT(RunOnStage("stage:1", "record " + file), testing::HasSubstr("recorded"));
    const std::string record = ReadAll(file);
    // The first order to move, turned round, and the last hash.
    const size_t move = record.find(" move ") + 6;
    const size_t end = record.rfind(' ') + 1;
    ASSERT_NE(move, std::string::npos + 6);
    const int moveStep = std::stoi(record.substr(record.rfind('\n', move) + 1));
    const int firstCheckAfter = (moveStep / 30 + 1) * 30;

    const struct {
        std::string record;
        std::string stage;
        std::string outcome;
    } cases[] = {
        {record, "stage:1", "as recorded: "},
        {record.substr(0, move) + "-" + record.substr(move), "stage:1",
         fmt::format("step {} differs from the record: unit ", firstCheckAfter)},
        {record.substr(0, end) + "0000000000000000\n", "stage:1", "the battle differs from the record after step"},
        {record, "stage:2", "was recorded with --stage stage:1"},
        {record.substr(0, record.rfind('\n', record.size() - 2) + 1), "stage:1", "does not say how the fight ended"},
    };
    for (const auto& [text, stage, outcome] : cases) {
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_THAT(RunOnStage(stage, "replay " + file), testing::HasSubstr(outcome)) << outcome;
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace Ostrevan::Testing
