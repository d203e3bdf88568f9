// A new player over the shipped tables and a clock that stands still, without screens, and how the data manager
// answers what the test asks of it.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "battle/setup/loader/prefab_store.h"
#include "engine/scene/world.h"
#include "engine/services/wall_clock.h"
#include "player/ad_mngr.h"
#include "player/data_mngr.h"
#include "support/log_capture.h"
#include "support/tables.h"

namespace Ostrevan::Testing {

class ShippedPlayer : public testing::Test {
protected:
    // A Monday noon in UTC.
    static constexpr double kStart = 1798459200;

    ShippedPlayer() {
        WallClock::SetVirtual(kStart);
        Node* managers = Node::Create("Managers");
        data = managers->AddComponent<DataMngr>(managers->AddComponent<PrefabStore>());
        managers->AddComponent<AdMngr>();
        data->GetUserData(Done());
        EXPECT_TRUE(Succeeded());
    }
    ~ShippedPlayer() override {
        ClearTables();
        WallClock::UseMachine();
    }

    DataMngr::SuccessFailDelegate Done() {
        answer.reset();
        return [this](bool success) { answer = success; };
    }
    // Waits for the last Done.
    bool Succeeded() {
        for (int frame = 0; frame < 200 && !answer; ++frame) world.RunFrame(0.1f);
        return answer == true;
    }

    LogCapture log;
    World world;
    DataMngr* data = nullptr;
    std::optional<bool> answer;
};

}  // namespace Ostrevan::Testing
