// The older collection panels, opened from their own templates over the outgame with a profile that fills them: in
// every language and at both sizes each label fits its room and has all its glyphs.
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "core/text/localization.h"
#include "drive/driver.h"
#include "engine/base/format.h"
#include "engine/platform/screen.h"
#include "engine/scene/templates.h"
#include "engine/ui/label.h"
#include "outgame/collection/legacy/card_detail_mode.h"
#include "outgame/collection/legacy/card_get.h"
#include "outgame/collection/legacy/wyvel_gamble_mode.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

constexpr std::string_view kFolder = "ui/outgame/collection/legacy/";

class OlderPanelLooks : public testing::TestWithParam<std::string_view> {
protected:
    void SetUp() override {
        for (std::string_view line :
             {"wait-for TitleEnd 20", "wait 1", "tap TitleEnd", "wait 1", "tap Welcome/Window/Body/Collect", "wait 1",
              "key escape", "wait 1", "key escape", "wait 2"})
            driver.RunLine(line);
        ASSERT_TRUE(DataMngr::instance() && DataMngr::instance()->user());
        DataMngr& data = *DataMngr::instance();
        for (const int wyvel : {1001, 1001, 1002, 1003}) data.AddCard(Card(wyvel, 2), false);
        for (const int item : {1, 1, 1, 4, 7}) data.AddItem(Item(item, 3), false);
        data.user()->scrolls.emplace_back(1, 3);
        data.user()->traps.push_back({2, 1});
    }

    template <class T>
    T* Open(std::string_view name) {
        Node* ui = driver.FindNode("Screens").Parent();
        Node* panel = Instantiate(Templates::Load(fmt::format("{}{}", kFolder, name)), ui);
        panel->SetActive(true);
        driver.RunFrames(2);
        return panel->GetComponent<T>();
    }
    void Look(const Component* panel) {
        for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}}) {
            Screen::SetSize(width, height);
            driver.RunFrames(2);
            for (const Label* label : panel->node()->GetComponentsInChildren<Label>()) {
                const TextLayout& layout = label->layout();
                if (!label->IsEnabled() || !(layout.overflows || layout.missingGlyphs)) continue;
                const std::string path = label->node()->Path();
                if (!reported.insert(path + label->text()).second) continue;
                ADD_FAILURE() << path << (layout.overflows ? " overflows" : " lacks a glyph") << " at " << width << "x"
                              << height << ": " << label->printedText();
            }
        }
    }
    CardButton* FirstCell(const Component* panel) const {
        for (CardButton* cell : panel->node()->FindDeep("Grid")->GetComponentsInChildren<CardButton>()) {
            if (cell->id() > 0) return cell;
        }
        return nullptr;
    }

    std::ostringstream output;
    Driving::Driver driver{{.game = {.language = std::string(GetParam())}}, output};
    std::set<std::string> reported;
};

TEST_P(OlderPanelLooks, EveryPanelFitsItsTexts) {
    auto* gamble = Open<WyvelGambleMode>("wyvel_gamble");
    ASSERT_NE(FirstCell(gamble), nullptr);
    FirstCell(gamble)->node()->GetComponent<Button>()->OnClick();
    Look(gamble);
    gamble->node()->SetActive(false);

    auto* detail = Open<CardDetailMode>("card_detail");
    detail->Set(CurrentUser()->cards.back());
    for (ItemButton* cell : detail->node()->FindDeep("Grid")->GetComponentsInChildren<ItemButton>()) {
        if (cell->id() > 0) {
            detail->OnClickItem(cell);
            break;
        }
    }
    Look(detail);
    detail->node()->FindDeep("ItemCompose")->SetActive(true);
    driver.RunFrames(2);
    Look(detail);
    detail->node()->SetActive(false);

    auto* got = Open<CardGet>("card_get");
    got->SetTrap(2);
    Look(got);
    got->SetCard(1001);
    Look(got);
    got->node()->SetActive(false);

    auto* gotShort = Open<CardGetShort>("card_get_short");
    gotShort->SetCard(1003);
    Look(gotShort);
}

INSTANTIATE_TEST_SUITE_P(Languages, OlderPanelLooks, testing::ValuesIn(kLanguageNames),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Ostrevan::Outgame
