// The longest names that the name filter accepts, in the scripts that take the most room, fit wherever the game shows
// a player's name: the lobby bar, the rename panel's field and question, the talent screen, a sprint's standings and
// the league's cards.
#include <gmock/gmock.h>

#include <sstream>

#include "core/text/name_validator.h"
#include "drive/driver.h"
#include "engine/base/format.h"
#include "engine/base/temp_folder.h"
#include "engine/platform/screen.h"
#include "engine/services/preferences.h"
#include "engine/ui/label.h"
#include "outgame/progression/talent/talent_mode_view_v2.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "outgame/shell/outgame_ui.h"
#include "outgame/shell/settings/set_user_name.h"
#include "player/data_mngr.h"

namespace Ostrevan::Testing {
namespace {

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int count = 0; count < times; ++count) text += piece;
    return text;
}

std::vector<std::string> LongestNames() {
    constexpr int kLongest = Outgame::SetUserName::NAME_MAX_LENGTH;
    return {
        Repeated("W", kLongest),
        Repeated("\u9F98", kLongest),
        // A stack of four: the most marks that a letter keeps.
        Repeated("\u0F66\u0F92\u0FB2\u0F74", kLongest / 4),
        Repeated("\u0E01\u0E34\u0E48", kLongest / 3),
        Repeated("\u0634", kLongest),
    };
}

void RunLines(Driving::Driver& driver, std::string_view lines) {
    for (std::string_view line : Split(lines, '\n')) driver.RunLine(line);
}

// The label at the path shows the name whole, at 4:3 and at 16:9.
void ExpectFits(Driving::Driver& driver, const char* path, const std::string& name) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}}) {
        Screen::SetSize(width, height);
        driver.RunFrames(2);
        const Label* label = driver.FindNode(path).GetComponent<Label>();
        ASSERT_NE(label, nullptr) << path;
        EXPECT_EQ(label->text(), name) << path;
        EXPECT_FALSE(label->layout().overflows)
            << path << " at " << width << "x" << height << ": " << name << " at " << label->layout().fontSize;
    }
}

class NameFit : public testing::Test {
protected:
    void SetUp() override {
        for (const std::string& name : LongestNames())
            ASSERT_EQ(NameValidator::RemoveForbiddenWord(name), name) << "accepted as typed";
    }

    const TempFolder folder;
    std::ostringstream output;
};

TEST_F(NameFit, InTheLobbyBarTheRenamePanelAndTheTalentScreen) {
    Driving::Driver driver({.game = {.dataFolder = folder.path()}}, output);
    RunLines(driver, "wait-for TapToStart");
    // Past the welcome, the day's attendance and the tutorials, which would lie over the lobby.
    Preferences::SetInt(Outgame::OutgameCtrlV2::PREREGISTER_KEY, 1);
    CurrentUser()->tutorial = 99;
    CurrentUser()->attendance.Attend();
    RunLines(driver, "tap TitleEnd\nwait 2");
    for (const std::string& name : LongestNames()) {
        CurrentUser()->name = name;
        Outgame::OutgameUI::instance()->UpdateName();
        ExpectFits(driver, "LobbyBar/Player/Name", name);
    }

    RunLines(driver, "tap Collection/ToTalent\nwait 1");
    auto* talent = driver.FindNode("Screens/Talent").GetComponentInChildren<Outgame::TalentModeViewV2>();
    ASSERT_NE(talent, nullptr);
    const std::string talentName = talent->node()->FindDeep("Player")->FindDeep("Name")->Path();
    for (const std::string& name : LongestNames()) {
        CurrentUser()->name = name;
        talent->UpdateUserInfo();
        ExpectFits(driver, talentName.c_str(), name);
    }
    RunLines(driver, "key escape\nwait 1");

    CurrentUser()->name = "Ostrevan";
    RunLines(driver, "tap Menu\nwait 0.4\ntap ToSettings\nwait 1\ntap ToRename\nwait 1");
    auto* rename = driver.FindNode("Rename").GetComponent<Outgame::SetUserName>();
    ASSERT_NE(rename, nullptr);
    const std::string typed = rename->setNameInput->node()->FindDeep("Label")->Path();
    const std::string asked = rename->confirmLabel->node()->Path();
    for (const std::string& name : LongestNames()) {
        rename->ShowInput(name);
        ExpectFits(driver, typed.c_str(), name);
        rename->ShowConfirm();
        ExpectFits(driver, asked.c_str(), name);
    }
}

TEST_F(NameFit, InASprintsStandings) {
    Driving::Driver driver({.game = {.stage = "sprint:1"}, .width = 1024, .height = 768}, output);
    RunLines(driver, "card-level 5\nfight 15\nfight\nwait-for Buttons/Exit 30\nwait 3");
    const Node* mine = nullptr;
    for (int rank = 1; rank <= 6 && !mine; ++rank) {
        const Node& place = driver.FindNode(FormatText("Standings/Rank{0}", rank));
        if (place.FindDeep("Name")->GetComponent<Label>()->text() == CurrentUser()->name) mine = &place;
    }
    ASSERT_NE(mine, nullptr) << "the player's own row";
    const std::string path = mine->FindDeep("Name")->Path();
    for (const std::string& name : LongestNames()) {
        const_cast<Node*>(mine)->FindDeep("Name")->GetComponent<Label>()->SetText(name);
        ExpectFits(driver, path.c_str(), name);
    }
}

// The league's opening card names both sides and the pause panel names the opponent; a plain test battle leaves
// them hidden, so they are put up by hand.
TEST_F(NameFit, InTheLeaguesOpeningAndTheOpponentsPanel) {
    Driving::Driver driver({.game = {.stage = "test:101"}, .width = 1024, .height = 768}, output);
    driver.RunLine("wait 0.3");
    Node& root = driver.FindNode("BattleUI");
    std::vector<Label*> labels;
    for (const char* panel : {"League", "Multi"}) {
        Node* node = root.FindDeep(panel);
        ASSERT_NE(node, nullptr) << panel;
        for (Label* label : node->GetComponentsInChildren<Label>(true)) {
            if (label->node()->Name() == "Name") labels.push_back(label);
        }
    }
    ASSERT_EQ(labels.size(), 3u) << "both sides and the opponent";
    for (Label* label : labels) {
        for (Node* node = label->node(); node && node != &root; node = node->Parent()) node->SetActive(true);
    }
    for (const std::string& name : LongestNames()) {
        for (Label* label : labels) {
            label->SetText(name);
            ExpectFits(driver, label->node()->Path().c_str(), name);
        }
    }
}

}  // namespace
}  // namespace Ostrevan::Testing
