// The deck screen, the forge, the talents and the older deck, troop and character panels in every language: each label
// fits its room and has all its glyphs, at 4:3 and 16:9.
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "core/text/localization.h"
#include "drive/driver.h"
#include "engine/platform/screen.h"
#include "engine/scene/templates.h"
#include "engine/services/preferences.h"
#include "engine/ui/label.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Outgame {
namespace {

constexpr int kPastTheTutorials = 99;

class DeckTextFit : public testing::TestWithParam<std::string_view> {
protected:
    DeckTextFit() {
        driver.RunLine("wait-for TapToStart");
        // Past the welcome and the day's attendance, which would lie over the lobby.
        Preferences::SetInt(OutgameCtrlV2::PREREGISTER_KEY, 1);
        CurrentUser()->tutorial = kPastTheTutorials;
        CurrentUser()->attendance.Attend();
        driver.RunLine("tap TitleEnd");
        driver.RunLine("wait 1");
    }

    // Every label under the root, hidden ones too, at both sizes.
    void LookAtAllOf(Node& root) {
        std::vector<Handle<Node>> shown;
        for (const Label* label : root.GetComponentsInChildren<Label>(true)) {
            for (Node* node = label->node(); node && node != root.Parent(); node = node->Parent()) {
                if (node->IsActive()) continue;
                node->SetActive(true);
                shown.push_back(node);
            }
        }
        for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}}) {
            Screen::SetSize(width, height);
            driver.RunFrames(2);
            for (const Label* label : root.GetComponentsInChildren<Label>()) {
                const TextLayout& layout = label->layout();
                if (!label->IsEnabled() || !(layout.overflows || layout.missingGlyphs)) continue;
                const std::string path = label->node()->Path();
                if (!reported.insert(path + label->text()).second) continue;
                ADD_FAILURE() << path << (layout.overflows ? " overflows" : " lacks a glyph") << " at " << width << "x"
                              << height << ": " << label->printedText();
            }
        }
        for (Node* node : shown) {
            if (node) node->SetActive(false);
        }
    }

    std::ostringstream output;
    Driving::Driver driver{{.game = {.language = std::string(GetParam())}}, output};
    std::set<std::string> reported;
};

// Nothing between battles opens them, so they are put up by hand.
TEST_P(DeckTextFit, TheOlderPanels) {
    const Node* panels = Templates::Load("ui/outgame/collection/older_character");
    ASSERT_NE(panels, nullptr);
    LookAtAllOf(*Instantiate(panels, &driver.FindNode("Outgame/Screens")));
}

// The deck screen from the lobby's button, with its card and item details.
TEST_P(DeckTextFit, TheDeckScreen) {
    driver.RunLine("tap Collection/ToDeck");
    driver.RunLine("wait 0.5");
    LookAtAllOf(driver.FindNode("Screens/Deck"));
}

// The forge with its question and result, and the talent screen with its tooltips, from the lobby's buttons.
TEST_P(DeckTextFit, TheForgeAndTheTalents) {
    driver.RunLine("tap Collection/ToItemCompose");
    driver.RunLine("wait 0.5");
    LookAtAllOf(driver.FindNode("Compose/ItemCompose"));
    driver.RunLine("key escape");
    driver.RunLine("wait 0.5");
    driver.RunLine("tap Collection/ToTalent");
    driver.RunLine("wait 0.5");
    LookAtAllOf(driver.FindNode("Screens/Talent"));
}

INSTANTIATE_TEST_SUITE_P(Languages, DeckTextFit, testing::ValuesIn(kLanguageNames),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Ostrevan::Outgame
