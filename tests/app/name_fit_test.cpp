// The longest names that the name filter accepts, in the scripts that take the most room, fit wherever the game shows
// a player's name: the lobby bar, the rename panel's field and question, the talent screen, a sprint's standings, the
// league's cards, the tower's league and own row, the sprint ranking and own row, the race history and the decks of
// other players. A name is shown as it was typed, never read as colour codes.
#include <gmock/gmock.h>

#include <sstream>

#include "core/text/name_validator.h"
#include "drive/driver.h"
#include "engine/base/format.h"
#include "engine/base/temp_folder.h"
#include "engine/platform/screen.h"
#include "engine/services/preferences.h"
#include "engine/ui/label.h"
#include "outgame/competitive/sprint/sprint_history_view_v2.h"
#include "outgame/competitive/sprint/sprint_ranker_list_v2.h"
#include "outgame/progression/talent/talent_mode_view_v2.h"
#include "outgame/progression/tower/ranker_deck_view_v2.h"
#include "outgame/progression/tower/ranker_view_v2.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "outgame/shell/outgame_ui.h"
#include "outgame/shell/settings/set_user_name.h"
#include "player/data_mngr.h"
#include "player/infinite_tower.h"
#include "player/server_time_util.h"
#include "player/sprint.h"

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

// Other players' names come from the server as they were stored; one that looks like a colour code must show as
// typed.
std::vector<std::string> ShownNames() {
    std::vector<std::string> names = LongestNames();
    names.push_back("[FF0000]WWWWWWW");
    names.push_back("[-][-][-]WWWWWW");
    return names;
}

void RunLines(Driving::Driver& driver, std::string_view lines) {
    for (std::string_view line : Split(lines, '\n')) driver.RunLine(line);
}

// The label shows the name whole and as typed, at 4:3 and at 16:9.
void ExpectFits(Driving::Driver& driver, const Label& label, const std::string& name) {
    const std::string path = label.node()->Path();
    for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}}) {
        Screen::SetSize(width, height);
        driver.RunFrames(2);
        EXPECT_EQ(label.text(), name) << path;
        EXPECT_EQ(label.printedText(), name) << path << " reads colour codes";
        EXPECT_FALSE(label.layout().overflows)
            << path << " at " << width << "x" << height << ": " << name << " at " << label.layout().fontSize;
    }
}

void ExpectFits(Driving::Driver& driver, const char* path, const std::string& name) {
    const Label* label = driver.FindNode(path).GetComponent<Label>();
    ASSERT_NE(label, nullptr) << path;
    ExpectFits(driver, *label, name);
}

// Every view of the kind under the root, the lists' templates too, shows each name in its label called Name.
template <class View, class Show>
void ExpectFitsIn(Driving::Driver& driver, const Node& root, Show show) {
    const std::vector<View*> views = root.GetComponentsInChildren<View>(true);
    ASSERT_FALSE(views.empty()) << root.Path();
    for (View* view : views) {
        const Label* label = view->node()->FindDeep("Name")->template GetComponent<Label>();
        ASSERT_NE(label, nullptr) << view->node()->Path();
        for (const std::string& name : ShownNames()) {
            show(*view, name);
            ExpectFits(driver, *label, name);
        }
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

// In from the title, past the welcome, the day's attendance and the tutorials, which would lie over the lobby.
void ToTheLobby(Driving::Driver& driver) {
    RunLines(driver, "wait-for TapToStart");
    Preferences::SetInt(Outgame::OutgameCtrlV2::PREREGISTER_KEY, 1);
    CurrentUser()->tutorial = 99;
    CurrentUser()->nameChanged = true;
    CurrentUser()->attendance.Attend();
    RunLines(driver, "tap TitleEnd\nwait-for LobbyBar 5\nwait 1");
}

TEST_F(NameFit, InTheLobbyBarTheRenamePanelAndTheTalentScreen) {
    Driving::Driver driver({.game = {.dataFolder = folder.path()}}, output);
    ToTheLobby(driver);
    for (const std::string& name : ShownNames()) {
        CurrentUser()->name = name;
        Outgame::OutgameUI::instance()->UpdateName();
        ExpectFits(driver, "LobbyBar/Player/Name", name);
    }

    RunLines(driver, "tap Collection/ToTalent\nwait 1");
    auto* talent = driver.FindNode("Screens/Talent").GetComponentInChildren<Outgame::TalentModeViewV2>();
    ASSERT_NE(talent, nullptr);
    const std::string talentName = talent->node()->FindDeep("Player")->FindDeep("Name")->Path();
    for (const std::string& name : ShownNames()) {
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
    for (const std::string& name : ShownNames()) {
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
    for (const std::string& name : ShownNames()) {
        const_cast<Node*>(mine)->FindDeep("Name")->GetComponent<Label>()->SetText(name);
        ExpectFits(driver, path.c_str(), name);
    }
}

// The league's opening card names both sides and the pause panel names the opponent; a plain test battle leaves
// them hidden, so they are put up by hand.
TEST_F(NameFit, InTheLeaguesOpeningAndTheOpponentsPanel) {
    Driving::Driver driver({.game = {.stage = "test:901"}, .width = 1024, .height = 768}, output);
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
    for (const std::string& name : ShownNames()) {
        for (Label* label : labels) {
            label->SetText(name);
            ExpectFits(driver, label->node()->Path().c_str(), name);
        }
    }
}

TEST_F(NameFit, OnTheTowerAndSprintScreensTheirListsHistoryAndDecks) {
    Driving::Driver driver({.game = {.dataFolder = folder.path()}}, output);
    ToTheLobby(driver);
    RunLines(driver, "tap PlayModes/0\nwait 0.3\ntap PlayModes/2\nwait-for Tower/Body/Floors 5\nwait 1");
    const Node& tower = driver.FindNode("Screens/Tower");
    ExpectFitsIn<Outgame::RankerViewV2>(
        driver, tower, [](Outgame::RankerViewV2& row, const std::string& name) { row.Set(1, name, 100, 35999); });
    ExpectFitsIn<Outgame::RankerDeckViewV2>(driver, tower,
                                            [](Outgame::RankerDeckViewV2& deck, const std::string& name) {
                                                InfiniteTower_User ranker;
                                                ranker.name = name;
                                                ranker.level = 999;
                                                deck.Set(&ranker);
                                            });
    for (auto* deck : tower.GetComponentsInChildren<Outgame::RankerDeckViewV2>(true)) deck->Hide();
    RunLines(driver, "key escape\nwait 1");

    // A past race of six with the player third; the race was saved long enough ago for every racer to show.
    const User& user = *CurrentUser();
    auto race = [&user](const std::string& name) {
        Sprint_Record record;
        record.mapTier = 1;
        record.deadRank = 7;
        record.saveTime = ServerTimeUtil::instance()->GetServerUnixtime() - 3 * 3600;
        for (int place = 0; place < Outgame::SprintRecordViewV2::PLAYER_SLOTS; ++place) {
            Sprint_RecordUser& racer = record.data.emplace_back();
            racer.id = place == 2 ? user.id : 100 + place;
            racer.name = name;
            racer.point = 3000;
            racer.goalInTime = 600 + place;
        }
        return record;
    };
    CurrentUser()->sprint.histories = {race("Ostrevan")};
    RunLines(driver, "tap PlayModes/0\nwait 0.3\ntap PlayModes/1\nwait-for Sprint/Body/Card 3\nwait 0.5");
    const Node& sprint = driver.FindNode("Screens/Sprint");
    RunLines(driver, "tap Ways/ToRanking\nwait 1");
    ExpectFitsIn<Outgame::SprintRankerViewV2>(driver, sprint, [](auto& row, const std::string& name) {
        Sprint_User ranker;
        ranker.name = name;
        ranker.rank = 1;
        row.Set(&ranker);
    });
    ExpectFitsIn<Outgame::RankerDeckViewV2>(driver, sprint, [](auto& deck, const std::string& name) {
        Sprint_User ranker;
        ranker.name = name;
        ranker.level = 999;
        deck.Set(&ranker);
    });
    for (auto* deck : sprint.GetComponentsInChildren<Outgame::RankerDeckViewV2>(true)) deck->Hide();
    RunLines(driver, "key escape\nwait 0.5\ntap Ways/ToHistory\nwait 1");
    std::vector<Outgame::SprintRecordViewV2*> races = sprint.GetComponentsInChildren<Outgame::SprintRecordViewV2>(true);
    ASSERT_FALSE(races.empty());
    for (Outgame::SprintRecordViewV2* shown : races) {
        std::vector<const Label*> racers;
        for (const Outgame::SprintRecordUserViewV2* racer :
             shown->node()->GetComponentsInChildren<Outgame::SprintRecordUserViewV2>(true))
            racers.push_back(racer->node()->FindDeep("Name")->GetComponent<Label>());
        ASSERT_EQ(racers.size(), 6u) << shown->node()->Path();
        for (const std::string& name : ShownNames()) {
            const Sprint_Record record = race(name);
            shown->Set(&record);
            for (const Label* label : racers) ExpectFits(driver, *label, name);
        }
    }
}

}  // namespace
}  // namespace Ostrevan::Testing
