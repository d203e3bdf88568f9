// Reward bursts with the shipped templates: between battles every kind flies to its counter or panel, and the top
// bar's counters keep the old amount until the first icon lands; in battle every kind that the bag takes flies into
// it, and each kind fills a slot of the bag when it lands.
#include <gmock/gmock.h>

#include <sstream>

#include "app/past_the_welcome.h"
#include "battle/model/model_handler_impl.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/model/units/unit_phy.h"
#include "battle/ui/hud/ingame_bag.h"
#include "drive/driver.h"
#include "engine/ui/label.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "player/profile_owner.h"
#include "player/reward_figure.h"
#include "player/user.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Counts the icons in the air as the children of the router's "_alive_" node. A router that has no
// such node yet counts as zero instead of failing.
int Flying(const Node& router) {
    const Node* alive = router.FindDeep("_alive_");
    return alive ? alive->ChildCount() : 0;
}

class OutgameFlights : public testing::Test {
protected:
    // The driver member is already built when this body runs. The welcome has to be played first,
    // because the nodes looked up afterwards belong to the lobby it leads to. The router belongs
    // to a node of the driver's scene, so the pointer is good only while the driver lives.
    OutgameFlights() {
        PlayPastTheWelcome(driver);
        driver.FindNode("Screens/Tutorial").SetActive(false);
        router = driver.FindNode("RewardParticles").GetComponent<SpriteParticleHelper>();
    }
    std::string Shown(std::string_view counter) {
        return driver.FindNode(fmt::format("LobbyBar/Currencies/{}", counter)).GetComponentInChildren<Label>()->text();
    }
    static User& user() { return *CurrentUser(); }

    std::ostringstream output;
    Driving::Driver driver{Driving::DriveOptions{}, output};
    SpriteParticleHelper* router = nullptr;
};

TEST_F(OutgameFlights, TheCountersWaitForTheFirstIconOfTheirCurrency) {
    IOutgameHub* hub = IOutgameHub::instance;
    ASSERT_NE(hub, nullptr);
    const Node* start = &driver.FindNode("LobbyBar/Player");
    user().UseEnergy(20);  // Below the most, where its counter shows every point.
    // Lets the energy counter settle on the lowered amount before the loop reads it.
    driver.RunSeconds(1.5f);
    const std::tuple<RewardType, const char*, int> cases[] = {
        {RewardType::Gold, "Gold", 1234}, {RewardType::Gem, "Gem", 30}, {RewardType::Energy, "Energy", 5}};
    for (const auto& [type, counter, up] : cases) {
        // Read before the profile changes, since both later checks compare against this text.
        const std::string before = Shown(counter);
        // The profile holds the new amount when the burst starts.
        if (type == RewardType::Gold) user().gold += up;
        if (type == RewardType::Gem) user().gem += up;
        if (type == RewardType::Energy) user().AddEnergy(up);
        router->SpreadParticles(type, 0, up, start, true);
        // The refreshes are asked for while the icons are in the air, so a counter that simply
        // copied the profile would change here and fail the check below.
        hub->UpdateGold();
        hub->UpdateGem();
        driver.RunFrames(2);
        // Gold sends one icon for every ten coins, the others one per unit, and a burst stops at
        // 50 icons: 1234 gold gives 123, cut to 50, while 30 gems give 30 and 5 energy gives 5.
        EXPECT_EQ(Flying(*router->node()), std::min(type == RewardType::Gold ? up / 10 : up, 50)) << counter;
        driver.RunSeconds(0.4f);
        EXPECT_EQ(Shown(counter), before) << counter << " counts up before its icons arrive";
        driver.RunSeconds(3);
        // Only a change is asked for, so the check does not depend on how the counter writes its
        // number.
        EXPECT_NE(Shown(counter), before) << counter;
        EXPECT_EQ(Flying(*router->node()), 0) << counter;
    }
}

TEST_F(OutgameFlights, EveryOtherKindFliesToThePlayersPortrait) {
    const Node* start = &driver.FindNode("LobbyBar/Currencies/Energy");
    const Node* portrait = &driver.FindNode("LobbyBar/Player/Avatar");
    const std::tuple<RewardType, int, int> cases[] = {
        {RewardType::BoxKey, 0, 3},  {RewardType::GoldKey, 0, 2}, {RewardType::Item, 1, 1},
        {RewardType::Scroll, 2, 4},  {RewardType::Unit, 201, 1},  {RewardType::Wyvel, 201, 1},
        {RewardType::Token, 201, 6}, {RewardType::Buff, 1, 1},
    };
    for (const auto& [type, dbKey, amount] : cases) {
        router->SpreadParticles(type, dbKey, amount, start, true);
        driver.RunFrames(2);
        const Node* alive = router->node()->FindDeep("_alive_");
        // Stops the test on a wrong count, so the first child taken below is sure to exist: 3 box
        // keys give three icons, 6 tokens give six, a unit gives one.
        ASSERT_EQ(alive->ChildCount(),
                  type == RewardType::Item || type == RewardType::Unit || type == RewardType::Wyvel ? 1 : amount)
            << static_cast<int>(type);
        const Node* icon = alive->Child(0);
        driver.RunSeconds(0.6f);  // Scattered and on its way.
        // The same icon is measured twice, 0.15 seconds apart, and must have come closer to the
        // portrait. It has to be still in flight at the second reading.
        const float early = glm::distance(icon->Position(), portrait->Position());
        driver.RunSeconds(0.15f);
        EXPECT_LT(glm::distance(icon->Position(), portrait->Position()), early) << static_cast<int>(type);
        driver.RunSeconds(1);
        // An empty router also lets the next kind's count start from zero.
        EXPECT_EQ(Flying(*router->node()), 0) << static_cast<int>(type);
    }
}

class BagFlights : public testing::Test {
protected:
    // Static because it is called while the driver member is being initialised, before the
    // fixture's constructor body runs.
    static Driving::DriveOptions FirstStage() {
        Driving::DriveOptions options;
        options.game.stage = "stage:1";
        return options;
    }
    // Holds each test until the battle's controls are up, as the bag and the leader are looked up
    // without a null check.
    BagFlights() { driver.RunLine("wait-for Controls/Attack 10"); }
    // The counts that the shown slots of the bag read, in slot order; "-" for a slot without a count.
    std::vector<std::string> Slots() const {
        std::vector<std::string> shown;
        for (const Ingame::UI::IngameBagSlot* slot :
             bag().node()->GetComponentsInChildren<Ingame::UI::IngameBagSlot>()) {
            const Label* label = slot->node()->GetComponentInChildren<Label>();
            shown.push_back(label && label->IsEnabled() ? label->text() : "-");
        }
        return shown;
    }
    // Where the leader stands, as a pick-up would be.
    static Vec3 AtTheLeader() {
        auto* model = World::Current().FindComponent<Ingame::Model::ModelHandlerImpl>();
        return model->GetMyTeam()->GetLeaderOrBoss()->GetPhy()->GetRootPos();
    }
    static Ingame::UI::IngameBag& bag() { return *World::Current().FindComponent<Ingame::UI::IngameBag>(); }

    // Declared before the driver, which is handed it on construction and is destroyed first.
    std::ostringstream output;
    Driving::Driver driver{FirstStage(), output};
};

TEST_F(BagFlights, EachKindFliesIntoTheBagAndFillsASlotWhenItLands) {
    RewardFigure currencies;
    currencies.gold = 30;
    currencies.gem = 2;
    currencies.energy = 1;
    currencies.boxKey = 5;  // Keys do not go into the bag.
    currencies.scrolls.emplace_back(1, 2);
    currencies.tokens.emplace_back(201, 4);
    // Starts from an empty bag, so the exact matches below see this burst alone.
    bag().Clear();
    bag().AddToBag(AtTheLeader(), &currencies);
    driver.RunFrames(2);
    const Node& router = *bag()._particleSystem->node();
    // 30 gold makes 3 icons, then 2 gems, 1 energy, 2 scrolls and 4 tokens: 12 in all, with the 5
    // box keys adding none.
    EXPECT_EQ(Flying(router), 3 + 2 + 1 + 2 + 4);
    EXPECT_THAT(Slots(), ElementsAre());
    driver.RunSeconds(2);
    // A slot reads the amount, not the number of icons: gold shows 30 though 3 icons flew. The two
    // "2" entries are the gems and the scrolls.
    EXPECT_THAT(Slots(), UnorderedElementsAre("30", "2", "1", "2", "4")) << "in the order in which they land";

    RewardFigure goods;
    goods.items.emplace_back().item_id = 1;
    goods.cards.emplace_back().card_id = 201;
    goods.buffs.emplace_back(UserBuffType::Atk);
    bag().Clear();
    bag().AddToBag(AtTheLeader(), &goods);
    driver.RunFrames(2);
    EXPECT_EQ(Flying(router), 3);
    driver.RunSeconds(2);
    // Three slots again, of which two show no count. The match ignores order, so it does not tell
    // which kind shows the "1".
    EXPECT_THAT(Slots(), UnorderedElementsAre("-", "-", "1"));
}

}  // namespace
}  // namespace Ostrevan::Outgame
