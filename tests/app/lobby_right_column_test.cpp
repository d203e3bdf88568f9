// The lobby's right column in every language: the event button with today's bonus under it, the play modes, the
// shops and the help each keep a place of their own, so that no button hides a line of the bonus.
#include <gmock/gmock.h>

#include <sstream>

#include "core/text/localization.h"
#include "core/text/qel_localization.h"
#include "drive/driver.h"
#include "engine/base/format.h"
#include "engine/math/shapes.h"
#include "engine/platform/screen.h"
#include "engine/ui/label.h"

namespace Ostrevan::Outgame {
namespace {

// The bonus of each day of the week, Sunday first.
constexpr int kFirstBonus = 18000;
constexpr int kLastBonus = 18006;

// A widget's rectangle on the screen, or the room its label's printed lines take.
Rect OnScreen(const Node& node, bool printed) {
    Rect local = node.GetComponent<Widget>()->rect();
    if (printed) {
        const auto* label = node.GetComponent<Label>();
        const Vec2 origin = label->textOrigin();
        const Vec2 size = label->printedSize();
        local = {{origin.x, origin.y - size.y}, {origin.x + size.x, origin.y}};
    }
    const Vec3 a = node.TransformPoint(Vec3(local.min, 0));
    const Vec3 b = node.TransformPoint(Vec3(local.max, 0));
    return {glm::min(Vec2(a), Vec2(b)), glm::max(Vec2(a), Vec2(b))};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const Rect& rect) {
    return fmt::format("[{:.0f},{:.0f} - {:.0f},{:.0f}]", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

class LobbyRightColumn : public testing::TestWithParam<std::string_view> {
protected:
    // A new player, past the welcome and the first day's gifts.
    LobbyRightColumn() {
        Run("wait-for TitleEnd\nwait 1\ntap TitleEnd\nwait 2.5");
        Run("tap Welcome/Window/Body/Collect\nwait 1\nkey escape\nwait 1\nkey escape\nwait 2");
    }
    void Run(std::string_view script) {
        for (std::string_view line : Split(script, '\n')) driver.RunLine(line);
    }

    // Each part of the column, as the rectangles it draws: a button with what hangs on it counts as one.
    std::vector<std::pair<std::string, std::vector<Rect>>> Parts() const {
        std::vector<std::pair<std::string, std::vector<Rect>>> parts;
        auto add = [&](std::string_view name, std::vector<Rect> rects) { parts.emplace_back(name, std::move(rects)); };
        std::vector<Rect> event{OnScreen(driver.FindNode("Lobby/Event"), false),
                                OnScreen(driver.FindNode("Lobby/Event/Bonus"), true)};
        for (const Node* day : driver.FindNode("Lobby/Event/Days").Children()) {
            if (day->IsActive()) event.push_back(OnScreen(*day, false));
        }
        add("the event and its bonus", event);
        for (const Node* mode : driver.FindNode("Lobby/PlayModes").Children()) {
            if (mode->IsActive()) add(mode->Name(), {OnScreen(*mode, false)});
        }
        for (std::string_view name : {"Store/ToShop", "Store/ToPackageShop", "Lobby/Info", "LobbyBar/Menu"}) {
            add(name, {OnScreen(driver.FindNode(name), false)});
        }
        return parts;
    }

    std::ostringstream output;
    Driving::Driver driver{{.game = {.language = std::string(GetParam())}}, output};
};

TEST_P(LobbyRightColumn, EveryBonusReadsWholeAndNoButtonLiesOverAnother) {
    auto& bonus = *driver.FindNode("Lobby/Event/Bonus").GetComponent<QelLocalization>();
    for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}, {2560, 1080}}) {
        Screen::SetSize(width, height);
        for (int text = kFirstBonus; text <= kLastBonus; ++text) {
            bonus.SetTextId(text);
            driver.RunFrames(2);
            const auto parts = Parts();
            ASSERT_GE(parts.size(), 6u);
            const auto* label = driver.FindNode("Lobby/Event/Bonus").GetComponent<Label>();
            EXPECT_FALSE(label->layout().overflows) << width << "x" << height << ": " << label->printedText();
            for (size_t i = 0; i < parts.size(); ++i) {
                for (size_t j = i + 1; j < parts.size(); ++j) {
                    for (const Rect& a : parts[i].second) {
                        for (const Rect& b : parts[j].second) {
                            EXPECT_FALSE(Overlap(a, b)) << parts[i].first << " " << Describe(a) << " meets "
                                                        << parts[j].first << " " << Describe(b) << " at " << width
                                                        << "x" << height << " with \"" << label->printedText() << "\"";
                        }
                    }
                }
            }
            if (HasFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyRightColumn, testing::ValuesIn(kLanguageNames),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Ostrevan::Outgame
