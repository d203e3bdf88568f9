// The reward router: which look, target, parameter slot and effect each kind of reward gets between battles and in
// the battle's bag, and how many icons stand for an amount.
#include <fmt/format.h>

#include "core/tables/db_item.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "engine/ui/components.h"
#include "outgame/shell/widgets/components.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "player/reward_figure.h"
#include "support/quiet_hub.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;
using Helper = SpriteParticleHelper;

// Works as a ledger of reservations. A Resv call sets the amount held under its key, and an Apply
// call takes that amount out and appends it to applied. All three currencies share the one map, so
// a test sees which amounts were held and released, but not through which currency's method.
class Hub : public Object, public Ostrevan::Testing::QuietHub {
public:
    // Assigns rather than adds, so reserving again under the same key replaces the earlier amount.
    void ResvGoldUp(ResvKey key, int add, bool) override { held[key] = add; }
    void ResvGemUp(ResvKey key, int add, bool) override { held[key] = add; }
    void ResvEnergyUp(ResvKey key, int add, bool) override { held[key] = add; }
    // The exchange leaves a zero under the key. A second release of the same key, or a release of
    // a key that was never reserved, therefore appends a 0 to applied and breaks a comparison with
    // the expected list.
    void ApplyGoldUp(ResvKey key, bool) override { applied.push_back(std::exchange(held[key], 0)); }
    void ApplyGemUp(ResvKey key, bool) override { applied.push_back(std::exchange(held[key], 0)); }
    void ApplyEnergyUp(ResvKey key, bool) override { applied.push_back(std::exchange(held[key], 0)); }

    // Released keys stay in the map with zero, so they add nothing to the sum.
    int Held() const {
        int sum = 0;
        for (const auto& [key, amount] : held) sum += amount;
        return sum;
    }

    std::map<ResvKey, int> held;
    // Kept in the order of release, one entry for each Apply call.
    std::vector<int> applied;
};

// Every look is named after its kind; every outgame target is a node of its own, and the bag is "Bag".
constexpr std::string_view kRouter = R"({
    "SpriteParticleHelper": {"_system": "$System",
        "_goldIconParam": "$Gold", "_gemIconParam": "$Gem", "_energyIconParam": "$Energy", "_boxKeyIconParam": "$BoxKey",
        "_goldKeyIconParam": "$GoldKey", "_weaponScrollIconParam": "$WeaponScroll", "_armorScrollIconParam": "$ArmorScroll",
        "_acceScrollIconParam": "$AcceScroll", "_weaponIconParam": "$Weapon", "_armorIconParam": "$Armor",
        "_acceIconParam": "$Acce", "_cardIconParam": "$Card", "_tokenIconParam": "$Token", "_buffIconParam": "$Buff",
        "_weaponIconFx": "$WeaponFx", "_armorIconFx": "$ArmorFx", "_acceIconFx": "$AcceFx", "_cardIconFx": "$CardFx",
        "_outgameMoveParam": {"spreadTime": 0.2, "absorbTimeMin": 0.3, "absorbTimeMax": 0.6},
        "_outgameGoldAbsorberParam": {"absorber": "$ToGold"}, "_outgameGemAbsorberParam": {"absorber": "$ToGem"},
        "_outgameEnergyAbsorberParam": {"absorber": "$ToEnergy"}, "_outgameBoxKeyAbsorberParam": {"absorber": "$ToBoxKey"},
        "_outgameGoldKeyAbsorberParam": {"absorber": "$ToGoldKey"}, "_outgameInvenAbsorberParam": {"absorber": "$ToInven"},
        "_outgameUserAbsorberParam": {"absorber": "$ToUser"}},
    "children": [
        {"name": "System", "SpriteParticleSystem": {"_template": "$Icon"}},
        {"name": "Icon", "active": false, "Sprite": {}, "TweenPosition": [{}, {}],
         "SpriteParticle": {"_icon": "$", "_spread": "$", "_absorb": "$:TweenPosition[1]"}},
        {"name": "Start", "at": [0, -300]},
        {"name": "Bag", "at": [-500, 400]},
        {"name": "Gold", "SpriteParticleIconParam": {}}, {"name": "Gem", "SpriteParticleIconParam": {}}, {"name": "Energy", "SpriteParticleIconParam": {}}, {"name": "BoxKey", "SpriteParticleIconParam": {}},
        {"name": "GoldKey", "SpriteParticleIconParam": {}}, {"name": "WeaponScroll", "SpriteParticleIconParam": {}}, {"name": "ArmorScroll", "SpriteParticleIconParam": {}}, {"name": "AcceScroll", "SpriteParticleIconParam": {}},
        {"name": "Weapon", "SpriteParticleIconParam": {}}, {"name": "Armor", "SpriteParticleIconParam": {}}, {"name": "Acce", "SpriteParticleIconParam": {}}, {"name": "Card", "SpriteParticleIconParam": {}}, {"name": "Token", "SpriteParticleIconParam": {}}, {"name": "Buff", "SpriteParticleIconParam": {}},
        {"name": "WeaponFx", "active": false, "SpriteParticleFx": {}}, {"name": "ArmorFx", "active": false, "SpriteParticleFx": {}}, {"name": "AcceFx", "active": false, "SpriteParticleFx": {}}, {"name": "CardFx", "active": false, "SpriteParticleFx": {}},
        {"name": "ToGold", "at": [400, 500]}, {"name": "ToGem"}, {"name": "ToEnergy"}, {"name": "ToBoxKey"}, {"name": "ToGoldKey"}, {"name": "ToInven"}, {"name": "ToUser"}
]})";

class Router : public Testing::WorldTest {
protected:
    // The hub is published before the router is built, so whatever runs from then on already finds
    // this fixture's ledger.
    Router() {
        RegisterUiComponents();
        RegisterWidgetComponents();
        IOutgameHub::instance = &hub;
        // Types 1 to 3 lead to the weapon, armor and accessory looks, while 14 has a type that has
        // no look. Id 99 is left out on purpose for the cases of an unknown item.
        LoadTable<DbItem>("id,type\n11,1\n12,2\n13,3\n14,7");
        root = Instantiate(Templates::Build("router", Json::Parse(kRouter).value()));
        router = root->GetComponent<Helper>();
    }
    // This body runs before the hub member and the base class are destroyed, so the global pointer
    // is cleared while the hub still exists and cannot dangle into the next test.
    ~Router() override {
        IOutgameHub::instance = nullptr;
        ClearTables();
    }
    // Routes in battle answer "none" until this has been called, so a test that needs them calls
    // it first.
    void OpenBag() { router->SetIngameBagParam({.spreadTime = 0.2f, .absorbTimeMax = 0.5f}, {root->Find("Bag"), {}}); }
    // Asks for an amount of 1 and drops the icon name. The result points to a slot that the router
    // owns and refills, so what it reads as holds only until the next request that lands in the
    // same slot.
    Helper::MergedParam* Merged(bool forOutgame, RewardType type, int dbKey) {
        std::string icon;
        return router->GetMergedParam(forOutgame, type, dbKey, 1, icon);
    }
    // The look and target of a kind, as "Look>Target", and whether an effect rides along.
    std::string Route(bool forOutgame, RewardType type, int dbKey) {
        // Reads the slot at once, before another request can refill it. Item 11 between battles
        // gives "Weapon>ToInven+fx"; a kind without a slot gives "none", and a slot without a
        // target shows "?" in its place.
        const Helper::MergedParam* param = Merged(forOutgame, type, dbKey);
        if (!param) return "none";
        const Node* target = param->GetAbsorber();
        return param->icon->node()->Name() + ">" + (target ? target->Name() : "?") +
               (param->GetFxFactory() ? "+fx" : "");
    }
    // The icons in flight are the children of the system's "_alive_" node, so the count falls back
    // to 0 once all have landed.
    int Flying() const { return root->Find("System")->Find("_alive_")->ChildCount(); }

    Hub hub;
    Node* root = nullptr;
    Helper* router = nullptr;
};

TEST_F(Router, EachKindHasItsLookTargetAndEffectInEitherPlace) {
    using enum RewardType;
    // Each row holds a kind, its key, the route between battles and the route in battle. The key
    // of an Item is its row in the item table, while a Scroll's key picks the look directly: 1
    // weapon, 2 armor, 3 accessory. Cards carry an effect only on their way to the bag, and box
    // and gold keys fly only between battles.
    const std::tuple<RewardType, int, const char*, const char*> cases[] = {
        {Gem, 0, "Gem>ToGem", "Gem>Bag"},
        {Gold, 0, "Gold>ToGold", "Gold>Bag"},
        {Energy, 0, "Energy>ToEnergy", "Energy>Bag"},
        {BoxKey, 0, "BoxKey>ToBoxKey", "none"},
        {GoldKey, 0, "GoldKey>ToGoldKey", "none"},
        {Item, 11, "Weapon>ToInven+fx", "Weapon>Bag+fx"},
        {Item, 12, "Armor>ToInven+fx", "Armor>Bag+fx"},
        {Item, 13, "Acce>ToInven+fx", "Acce>Bag+fx"},
        {Item, 14, "none", "none"},  // Not a piece of gear.
        {Item, 99, "none", "none"},  // Not in the table.
        {Scroll, 1, "WeaponScroll>ToInven", "WeaponScroll>Bag"},
        {Scroll, 2, "ArmorScroll>ToInven", "ArmorScroll>Bag"},
        {Scroll, 3, "AcceScroll>ToInven", "AcceScroll>Bag"},
        {Scroll, 4, "none", "none"},
        {Wyvel, 1, "Card>ToInven", "Card>Bag+fx"},
        {Unit, 1, "Card>ToInven", "Card>Bag+fx"},
        {Token, 201, "Token>ToInven", "Token>Bag"},
        {Buff, 1, "Buff>ToUser", "Buff>Bag"},
        {Exp, 0, "none", "none"},
        {Revival, 0, "none", "none"},
    };
    // Has to come before OpenBag, because the bag stays set for the rest of the test.
    EXPECT_EQ(Route(false, Gold, 0), "none") << "nothing flies in battle before the bag is set";
    OpenBag();
    // The order of rows matters a little: kinds share slots, so a scroll asked for after a piece
    // of gear also proves that the gear's effect does not linger in the slot.
    for (const auto& [type, dbKey, outgame, ingame] : cases) {
        EXPECT_EQ(Route(true, type, dbKey), outgame) << static_cast<int>(type) << " " << dbKey;
        EXPECT_EQ(Route(false, type, dbKey), ingame) << static_cast<int>(type) << " " << dbKey;
    }
}

// Compares pointers: two requests share a slot when they return the same address, whatever the
// slot holds at that moment.
TEST_F(Router, SlotsAreSharedAndRefilledInPlaceAndEffectPoolsMadeOnce) {
    using enum RewardType;
    OpenBag();
    // Each effect pool shows up as a direct child of the root named "FxRoot", so counting these
    // tells how many pools have been made.
    const auto fxRoots = [&] {
        int count = 0;
        for (const Node* child : root->Children()) count += child->Name() == "FxRoot";
        return count;
    };
    EXPECT_EQ(fxRoots(), 0);

    Helper::MergedParam* inven = Merged(true, Item, 11);
    EXPECT_EQ(fxRoots(), 1);
    // Buff comes last and differs from the weapon in look, target and effect. The three checks
    // after the loop thus show that a refill overwrites every one of them, including resetting the
    // effect to null.
    for (const auto& [type, key] :
         {std::pair(Scroll, 2), std::pair(Unit, 1), std::pair(Token, 201), std::pair(Buff, 1)})
        EXPECT_EQ(Merged(true, type, key), inven);
    EXPECT_EQ(inven->icon->node()->Name(), "Buff") << "the shared slot reads as its latest filling";
    EXPECT_EQ(inven->GetAbsorber()->Name(), "ToUser");
    EXPECT_EQ(inven->GetFxFactory(), nullptr);

    // Token and Buff share a slot in battle as well, whereas gold has one slot for each place, so
    // a request for one place leaves the other's alone.
    EXPECT_EQ(Merged(false, Token, 201), Merged(false, Buff, 1));
    EXPECT_NE(Merged(false, Gold, 0), Merged(true, Gold, 0));
    // The factory's address is saved instead of the slot's, since the slot can be refilled while
    // the pool stays.
    const SpriteParticleFx::Factory* weapon = Merged(false, Item, 11)->GetFxFactory();
    EXPECT_EQ(Merged(true, Item, 11)->GetFxFactory(), weapon) << "gear uses the bag's effect pools between battles too";
    // Called only for what it leaves behind: a card needs an effect in battle, which adds the
    // second pool. The first is the weapon's, and asking for it three times has not made another.
    Merged(false, Unit, 1);
    EXPECT_EQ(fxRoots(), 2);
}

// Between battles the counters keep an amount back until its first icon lands; in battle the bag is told instead, and
// no counter is held.
TEST_F(Router, EachBurstHasItsIconsAndReleasesItsAmountWhenTheFirstLands) {
    using enum RewardType;
    // Zero cannot mean "not told", because the bag is told a count of 0 for gear.
    constexpr int kNoBag = -1;
    struct Case {
        bool outgame;
        RewardType type;
        int dbKey, amount;
        ResvKey reserved;  // Held by the caller already.
        int icons;
        // Also supplies the amount held during the flight, so a row with a reservation of its own
        // must list at least one value here.
        std::vector<int> applied;
        int bagCount = kNoBag;  // What the bag is told, if it is told.
    };
    // Gold flies as one icon for every ten, rounded down, but at least one and at most
    // MaxParticleCount: 7 gives 1, 25 gives 2, 40 gives 4, and 1234 reaches the limit. Gems,
    // energy, tokens and scrolls fly one icon for each unit, and gear is a single icon whatever
    // its amount.
    const Case cases[] = {
        {true, Gold, 0, 7, 0, 1, {7}},
        {true, Gold, 0, 25, 0, 2, {25}},
        {true, Gold, 0, 1234, 0, SpriteParticleSystem::MaxParticleCount, {1234}},
        {true, Gem, 0, 3, 0, 3, {3}},
        {true, Energy, 0, 2, 0, 2, {2}},
        {true, Gem, 0, 0, 0, 0, {}},
        {true, Gem, 0, 0, 99, 0, {5}},  // Nothing flies, yet the caller's reservation is released.
        {true, Gold, 0, 40, 98, 4, {40}},
        {true, Item, 11, 4, 0, 1, {}},  // The amount of gear is its grade.
        {true, Token, 201, 6, 0, 6, {}},
        {false, Gem, 0, 3, 0, 3, {}, 3},
        {false, BoxKey, 0, 3, 0, 0, {}},
        {false, Item, 12, 4, 0, 1, {}, 0},
        {false, Scroll, 2, 4, 0, 4, {}, 4},
    };
    OpenBag();
    for (const Case& c : cases) {
        const std::string what =
            fmt::format("{} {} of {}", c.outgame ? "outgame" : "bag", c.amount, static_cast<int>(c.type));
        // Every row reuses the same hub and router, so amounts left from the row before would
        // otherwise count here.
        hub.held.clear();
        hub.applied.clear();
        // Stands in for a caller that reserved beforehand. The gem method serves the gold row too,
        // since the ledger does not separate currencies.
        if (c.reserved) hub.ResvGemUp(c.reserved, c.applied.front(), true);
        std::vector<std::pair<int, const Helper::MergedParam*>> landed;
        // Stays empty between battles. The lambda set below refers to landed, which lives until
        // the end of this round, after the icons have come down.
        Helper::BagCallback bag;
        if (!c.outgame)
            bag = [&](const Helper::RewardInfo& info) { landed.emplace_back(info.count, info.particleParam); };

        router->SpreadParticles(c.type, c.dbKey, c.amount, root->Find("Start"), c.outgame, bag, {}, c.reserved);
        // Two frames are enough for the icons to appear, and still fall within the 0.2 seconds of
        // spreading, so none has landed yet.
        RunFrames(2);
        EXPECT_EQ(Flying(), c.icons) << what;
        // A row without icons has no landing to wait for, so its reservation need not still be
        // held here.
        if (c.icons > 0) {
            EXPECT_THAT(hub.applied, testing::IsEmpty()) << what << ": still scattering";
            // The whole amount is held back, not a share for each icon: 25 gold in two icons holds
            // 25.
            EXPECT_EQ(hub.Held(), c.applied.empty() ? 0 : c.applied.front()) << what;
        }
        // Outlasts the longest flight, which is 0.2 seconds of spreading plus 0.6 of absorbing
        // between battles, or 0.2 plus 0.5 to the bag.
        RunSeconds(1.5f);
        EXPECT_EQ(Flying(), 0) << what;
        // The lists must match in length too, so the second and later icons of a burst may not
        // release anything, not even a zero.
        EXPECT_EQ(hub.applied, c.applied) << what;
        EXPECT_EQ(hub.Held(), 0) << what;
        if (c.bagCount == kNoBag) {
            EXPECT_THAT(landed, testing::IsEmpty()) << what;
        } else {
            // Exactly one call is expected however many icons fly: three gems give a single call
            // with 3. Asking for the slot again is harmless, as it is refilled with the same kind
            // and keeps its address.
            EXPECT_THAT(landed, ElementsAre(std::pair(c.bagCount, Merged(false, c.type, c.dbKey)))) << what;
        }
    }
}

// The bag is never opened, since a bundle between battles needs only the outgame targets.
TEST_F(Router, ABundleFliesPartByPartAndSkipsWhatHasNoIcon) {
    RewardFigure reward;
    reward.gold = 100;
    reward.exp = 50;
    reward.items.resize(2);
    reward.items[0].item_id = 11;
    reward.items[1].item_id = 99;  // Unknown: it has no icon, and no scatter to end.
    int scatters = 0;
    router->SpreadParticles(&reward, root->Find("Start"), true, {}, [&] { ++scatters; });
    RunFrames(2);
    // 100 gold makes ten icons and the weapon one. Experience has no look and adds none.
    EXPECT_EQ(Flying(), 10 + 1);
    RunSeconds(1);
    // One scatter ends for the gold and one for the weapon, so the callback runs once for each
    // part that flies, not once for the bundle.
    EXPECT_EQ(scatters, 2);
    // Only the gold passes through a counter; the weapon releases nothing.
    EXPECT_THAT(hub.applied, ElementsAre(100));
}

}  // namespace
}  // namespace Ostrevan::Outgame
