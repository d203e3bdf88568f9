#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/temp_folder.h"
#include "engine/scene/world.h"
#include "player/data_mngr.h"
#include "support/log_capture.h"
#include "support/quiet_data_ui.h"
#include "support/tables.h"

namespace Ostrevan::Testing {

// Writes down what the data manager asks of the screens.
class RecordingUi : public Component, public QuietDataUi {
public:
    void ShowError(int localId) override { shown.push_back(std::to_string(localId)); }
    void ShowError_NotEnoughGem() override { shown.push_back("gem"); }
    void ShowError_NotEnoughGold() override { shown.push_back("gold"); }
    void ShowError_TooMany(bool wyvel, bool item) override { shown.push_back(fmt::format("full {} {}", wyvel, item)); }
    void ShowNetworkError() override { shown.push_back("network"); }
    void ShowLoginError() override { shown.push_back("login"); }
    void ShowVersionError() override { shown.push_back("version"); }
    void ShowServerMaintenance() override { shown.push_back("maintenance"); }
    void ShowAppReview() override { shown.push_back("review"); }
    void ShowDataError() override { shown.push_back("data"); }
    void ShowRequesting(Key*) override { ++requesting; }
    void HideRequesting(Key*) override { --requesting; }
    void ShowLoading(float progress, bool) override { loading.push_back(progress); }
    // Overriding one of a pair of overloads hides the other.
    using QuietDataUi::ShowLoading;
    using QuietDataUi::ShowRequesting;

    std::vector<std::string> TakeShown() { return std::exchange(shown, {}); }

    std::vector<std::string> shown;
    std::vector<float> loading;
    int requesting = 0;
};

// What an operation told its callback.
struct Outcome {
    int calls = 0;
    bool success = false;
    int number = 0;
};

// A started game without screens: small tables, a data folder that lasts over restarts, and a clock that stands still.
class PlayerTest : public testing::Test {
protected:
    static constexpr int kHour = 3600;
    static constexpr int kDay = 24 * kHour;
    // A Monday noon in UTC, three hours before the game's day turns.
    static constexpr double kStart = 1798459200;
    // Instance ids of a new profile's cards.
    static constexpr int kLeader = 1;
    static constexpr int kMinion = 2;

    PlayerTest();
    ~PlayerTest() override;

    // Ends the game without warning and starts it again.
    void Restart();
    void RunFrames(int count = 1);
    User& user() { return *data->user(); }

    // Answers a callback of any shape whose outcome is then read with Await.
    auto Done() {
        _outcome = std::make_shared<Outcome>();
        return [outcome = _outcome](bool success, auto... numbers) {
            ++outcome->calls;
            outcome->success = success;
            ((outcome->number = static_cast<int>(numbers)), ...);
        };
    }
    // Runs frames until the last Done has been called, and checks that it is called once.
    Outcome Await();

    // Grants a bundle, written as in a table but with single quotes.
    void Grant(std::string_view bundle);
    // Starts and wins a stage, opening all its chests.
    void Win(int level, int time = 1);
    // The profile's JSON without the time of its last save.
    std::string Snapshot();
    // The queue as "Gold 5".
    std::vector<std::string> Queue() const;

    LogCapture log;
    TempFolder folder;
    std::optional<World> world;
    DataMngr* data = nullptr;
    RecordingUi* ui = nullptr;

private:
    Path _contentFolder;
    TempFolder _content;
    std::shared_ptr<Outcome> _outcome;
};

// Lets a table's JSON cells be written bare and with single quotes.
std::string QuoteJsonCells(std::string_view csv);

template <class Table>
void Rows(std::string_view csv) {
    LoadTable<Table>(QuoteJsonCells(csv));
}

}  // namespace Ostrevan::Testing

// The operation is called with Done() as its callback.
#define EXPECT_SUCCEEDS(operation) EXPECT_TRUE(((operation), Await().success))
#define EXPECT_FAILS(operation) EXPECT_FALSE(((operation), Await().success))
// It fails, and the profile is as it was.
#define EXPECT_REFUSED(operation)                \
    do {                                         \
        const std::string profile_ = Snapshot(); \
        EXPECT_FAILS(operation);                 \
        EXPECT_EQ(Snapshot(), profile_);         \
    } while (false)
