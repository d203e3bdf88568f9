// The longest names that the name filter accepts, in the scripts that take the most room, fit where the game shows
// the player's own name.
#include <gmock/gmock.h>

#include <sstream>

#include "core/text/name_validator.h"
#include "drive/driver.h"
#include "engine/base/format.h"
#include "engine/base/temp_folder.h"
#include "engine/ui/label.h"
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

TEST(NameFit, TheWidestAndTallestAcceptedNamesFitTheLobbyBar) {
    const TempFolder folder;
    std::ostringstream output;
    Driving::Driver driver({.game = {.dataFolder = folder.path()}}, output);
    for (std::string_view line : Split("wait-for TitleEnd\nwait 1\ntap TitleEnd\nwait 2", '\n')) driver.RunLine(line);

    constexpr int kLongest = Outgame::SetUserName::NAME_MAX_LENGTH;
    const std::string names[] = {
        Repeated("W", kLongest),
        Repeated("\u9F98", kLongest),
        // A stack of four: the most marks that a letter keeps.
        Repeated("\u0F66\u0F92\u0FB2\u0F74", kLongest / 4),
        Repeated("\u0E01\u0E34\u0E48", kLongest / 3),
        Repeated("\u0634", kLongest),
    };
    for (const std::string& typed : names) {
        const std::string name = NameValidator::RemoveForbiddenWord(typed);
        ASSERT_EQ(name, typed) << "accepted as typed";
        CurrentUser()->name = name;
        Outgame::OutgameUI::instance()->UpdateName();
        driver.RunFrames(2);
        const Label* label = driver.FindNode("LobbyBar/Player/Name").GetComponent<Label>();
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->layout().overflows) << name << " at " << label->layout().fontSize;
    }
}

}  // namespace
}  // namespace Ostrevan::Testing
