// A new player's whole game in a data folder of its own, past the first tutorials, driven by script lines; and the
// lookups of shown widgets that tap tests share.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/base/temp_folder.h"
#include "engine/scene/templates.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "player/profile_owner.h"
#include "player/user.h"
#include "support/tables.h"

namespace Ostrevan::Outgame {

// The first shown widget whose path ends so, after `skip` others (cells' names repeat), as the drive lists it.
inline std::optional<Json> FindShownWidget(Driving::Driver& driver, std::ostringstream& output,
                                           std::string_view pathEnd, int skip = 0) {
    output.str("");
    driver.RunLine("widgets");
    std::istringstream lines(output.str());
    for (std::string line; std::getline(lines, line);) {
        std::optional<Json> widget = Json::Parse(line);
        if (widget && (*widget)["path"].AsString().ends_with(pathEnd) && skip-- <= 0) return widget;
    }
    return std::nullopt;
}

// A real touch in the middle of that widget; fails the test when none is shown.
inline void TapShownWidget(Driving::Driver& driver, std::ostringstream& output, std::string_view pathEnd,
                           int skip = 0) {
    const std::optional<Json> widget = FindShownWidget(driver, output, pathEnd, skip);
    if (!widget) {
        ADD_FAILURE() << "no widget " << pathEnd;
        return;
    }
    const Json& rect = (*widget)["rect"];
    driver.RunLine(fmt::format("tap {} {}", rect.At(0).AsFloat() + rect.At(2).AsFloat() / 2,
                               rect.At(1).AsFloat() + rect.At(3).AsFloat() / 2));
}

// A screen made from its template and shown over the outgame, or under `parent`, two frames on.
inline Node& OpenScreen(Driving::Driver& driver, std::string_view path, Node* parent = nullptr) {
    Node* screen = Instantiate(Templates::Load(path), parent ? parent : driver.FindNode("Screens").Parent());
    screen->SetActive(true);
    driver.RunFrames(2);
    return *screen;
}

class InGame : public testing::Test {
protected:
    static constexpr int kPastTheTutorials = 99;

    ~InGame() override {
        driver.reset();
        ClearTables();
    }

    // The same player again, from what was saved.
    void Launch() {
        driver.reset();
        driver.emplace(Driving::DriveOptions{.game = {.dataFolder = folder.path()}}, output);
        Settings::Set("cloudFolder", cloud.path().string());
        Run({"wait-for TapToStart"});
        Preferences::SetInt(OutgameCtrlV2::PREREGISTER_KEY, 1);
        CurrentUser()->tutorial = kPastTheTutorials;
        CurrentUser()->attendance.Attend();
    }
    void Run(std::initializer_list<std::string_view> lines) {
        for (std::string_view line : lines) driver->RunLine(line);
    }
    void TapWidget(std::string_view pathEnd, int skip = 0) { TapShownWidget(*driver, output, pathEnd, skip); }
    // The text of a shown label whose path ends so.
    std::string Label(std::string_view pathEnd) {
        const std::optional<Json> widget = FindShownWidget(*driver, output, pathEnd);
        if (widget) return (*widget)["text"].AsString();
        ADD_FAILURE() << "no label " << pathEnd;
        return {};
    }

    TempFolder folder, cloud;
    std::ostringstream output;
    std::optional<Driving::Driver> driver;
};

}  // namespace Ostrevan::Outgame
