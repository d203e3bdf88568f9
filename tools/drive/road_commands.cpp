#include "drive/road_commands.h"

#include <algorithm>
#include <vector>

#include "battle/model/model_handler_impl.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "core/tables/db_shop.h"
#include "core/tables/db_stage.h"
#include "core/tables/db_stage_tower.h"
#include "drive/bot/fight.h"
#include "drive/driver.h"
#include "engine/base/json.h"
#include "player/card.h"
#include "player/data_mngr.h"
#include "player/item.h"
#include "player/shop_item.h"
#include "player/user.h"

namespace Ostrevan::Driving {

namespace {

// Taps and key strokes it may take to get from the lobby, or a result, into the next battle.
constexpr int kMostSteps = 40;
constexpr float kStepSeconds = 0.5f;
constexpr float kResultPatience = 40;
// Beyond its own limit a battle that has not ended hangs.
constexpr float kMostBattleSeconds = 600;
constexpr float kStepsASecond = 30;
// The gold box of tokens, bought with what is left once the cards are levelled.
constexpr int kTokenBoxShopId = 801;
// Gems for energy, when too little is left for the next battle.
constexpr int kEnergyShopId = 301;
constexpr int kLeastEnergy = 10;
// The gem boxes of tokens, the larger first, bought with the gems beyond what energy may need.
constexpr int kTokenBoxesForGems[] = {803, 802};
constexpr int kGemsKept = 100;
// From this stage on the growth pack's own gems and the rewards already due pay its price back at once, so gems are
// saved for it; before, they go to tokens.
constexpr int kSaveForGrowthPackFrom = 41;

bool Shown(Driver& driver, std::string_view name) {
    return !driver.FindNodes(name).empty();
}

// Taps NAME when it is shown and takes the touch.
bool TryTap(Driver& driver, std::string_view name) {
    if (!Shown(driver, name)) return false;
    try {
        driver.RunLine(fmt::format("tap {}", name));
    } catch (const DriveError&) {
        return false;
    }
    return true;
}

int SceneLevel() {
    return SceneMngr::instance() ? SceneMngr::instance()->GetSceneLevel() : 0;
}

bool InBattle() {
    const SceneMngr* scenes = SceneMngr::instance();
    return scenes && (scenes->IsLoading() || FindBattle());
}

// The main line's progress: the stage that is to be won next.
int Progress(const User& user) {
    return user.progress.empty() ? 0 : user.progress.front().level;
}

DataMngr& Data() {
    DataMngr* data = DataMngr::instance();
    if (!data || !data->user()) throw DriveError("no profile is loaded yet");
    return *data;
}

// The cards that fight: the leader, then the deck's slots in order.
std::vector<std::shared_ptr<Card>> FightingCards(const User& user) {
    std::vector<std::shared_ptr<Card>> cards;
    if (auto leader = user.FindCard(user.leader())) cards.push_back(leader);
    for (int id : user.deck.cards) {
        if (auto card = id ? user.FindCard(id) : nullptr) cards.push_back(card);
    }
    return cards;
}

// The tower's checkpoints' rewards that are due.
void ClaimDueRewards(DataMngr& data, User& user) {
    for (int floor : DbStageTower::instance()->GetKeys()) {
        if (user.CanGetInfiniteTowerReward(floor)) data.GetInfiniteTowerReward(floor, nullptr);
    }
}

// A level at a time for the lowest of the fighting cards that can take one, while gold and tokens allow.
int LevelCards(DataMngr& data, const User& user) {
    int levels = 0;
    for (bool levelled = true; levelled; levels += levelled) {
        std::vector<std::shared_ptr<Card>> cards = FightingCards(user);
        std::erase_if(cards, [](const auto& card) { return !card->canLevelUp(); });
        const auto lowest = std::ranges::min_element(cards, {}, &Card::level);
        levelled = false;
        if (lowest != cards.end()) data.LevelUpCard((*lowest)->id, [&](bool success) { levelled = success; });
    }
    return levels;
}

// On the leader, the best item of each kind that no other card wears.
int EquipBestItems(DataMngr& data, const User& user) {
    const int leader = user.leader();
    if (!leader) return 0;
    std::vector<std::shared_ptr<Item>> items = user.items;
    std::ranges::stable_sort(items, std::greater{},
                             [](const auto& item) { return std::pair(item->grade, item->level); });
    std::vector<int> chosen;  // The kinds for which the leader has his best.
    int equipped = 0;
    for (const auto& item : items) {
        if (std::ranges::count(chosen, item->typeInt()) || (item->card_id && item->card_id != leader)) continue;
        chosen.push_back(item->typeInt());
        if (item->card_id != leader)
            data.EquipItem(item->id, leader, item->typeInt(), [&](bool success) { equipped += success; });
    }
    return equipped;
}

int GrowthPackId() {
    return DbShop::instance()->GetShopId_GrowthPack();
}

// The gems that are not to be spent on tokens: a reserve for energy and, while it is saved for, the growth pack's
// price.
int GemsKept(const User& user) {
    const int pack = GrowthPackId();
    const bool saving = pack && user.CanBuyGrowthPack() && Progress(user) >= kSaveForGrowthPackFrom;
    return kGemsKept + (saving ? ToInt(ShopItem(pack).cost()) : 0);
}

// The gem boxes of tokens, the larger first, while the gems beyond what is kept pay for one.
int BuyTokenBoxesForGems(DataMngr& data, const User& user) {
    int bought = 0;
    for (const int box : kTokenBoxesForGems) {
        const ShopItem goods(box);
        for (bool success = true; success && goods.dbShop() && user.gem - ToInt(goods.cost()) >= GemsKept(user);) {
            success = false;
            data.Buy(box, [&](bool done) { success = done; });
            bought += success;
        }
    }
    return bought;
}

// The spending policy, in this order: energy with gems when little is left, the tower's rewards that are due, levels
// for the fighting cards, the box of tokens with the gold that is left, the boxes of tokens with the gems beyond a
// reserve for energy and the growth pack, levels again with those tokens, and the best items on the leader. The growth
// pack is bought, and its rewards claimed, on its own screen from the lobby (see `GrowOnScreen`).
Json Spend() {
    DataMngr& data = Data();
    User& user = *data.user();
    if (user.energy < kLeastEnergy) data.Buy(kEnergyShopId, nullptr);
    ClaimDueRewards(data, user);
    int levels = LevelCards(data, user);
    bool tokenBox = false;
    data.Buy(kTokenBoxShopId, [&](bool success) { tokenBox = success; });
    const int gemBoxes = BuyTokenBoxesForGems(data, user);
    levels += LevelCards(data, user);
    const int equipped = EquipBestItems(data, user);
    return Json::Object(
        {{"levelsBought", levels}, {"tokenBox", tokenBox}, {"gemTokenBoxes", gemBoxes}, {"itemsEquipped", equipped}});
}

// Taps NAME once it can be tapped, waiting for it at most the result's patience.
void TapWhenShown(Driver& driver, std::string_view name) {
    for (float waited = 0; !TryTap(driver, name); waited += driver.RunSeconds(kStepSeconds)) {
        if (waited >= kResultPatience) throw DriveError(fmt::format("{} did not appear", name));
    }
}

// Back to the lobby from the growth pack's screen and whatever it showed over it.
void CloseGrowth(Driver& driver) {
    for (int step = 0; Shown(driver, "Growth/Window") || !Shown(driver, "LobbyBar"); ++step) {
        if (step >= kMostSteps) throw DriveError("the growth pack's screen did not close");
        driver.RunLine("key escape");
        driver.RunSeconds(kStepSeconds);
    }
}

// From the lobby, the growth pack's screen, opened from the lobby's offers as a player opens it.
void OpenGrowth(Driver& driver) {
    for (int step = 0; !Shown(driver, "Growth/Window"); ++step) {
        if (step >= kMostSteps) throw DriveError("the growth pack's screen did not open from the lobby");
        if (!TryTap(driver, "Tutorial/Touch") && !TryTap(driver, "Offers/Growth")) driver.RunLine("key escape");
        driver.RunSeconds(kStepSeconds);
    }
    driver.RunSeconds(kStepSeconds);
}

// On the growth pack's screen, as a player would: the pack bought once the gems beyond the reserve pay for it, then
// each reward that the stage progress has made due claimed with its own button. The screen scrolls to the first
// reward not yet claimed whenever it opens, so a due reward out of view is reached by opening it again.
Json GrowOnScreen(Driver& driver) {
    const User& user = *Data().user();
    const int pack = GrowthPackId();
    const bool buy = pack && user.CanBuyGrowthPack() && user.gem - ToInt(ShopItem(pack).cost()) >= kGemsKept;
    bool bought = false;
    int claimed = 0;
    // The lobby offers the pack only from a few stages on.
    if ((!buy && !user.HasRestGrowthReward()) || !Shown(driver, "Offers/Growth")) return Json::Object({});
    OpenGrowth(driver);
    if (buy) {
        TapWhenShown(driver, "Offer/Buy");
        // The purchase is told in a message that is closed before anything else is tapped.
        TapWhenShown(driver, "Error/Window/Body/Buttons/Confirm");
        driver.RunSeconds(1);
        bought = !user.CanBuyGrowthPack();
        if (!bought) throw DriveError("the growth pack was not bought");
    }
    for (int level = DbShop::GrowthStep; level < Progress(user); level += DbShop::GrowthStep) {
        if (!user.CanGetGrowthReward(level)) continue;
        const std::string button = fmt::format("Level{}/Get", level);
        if (!TryTap(driver, button)) {
            CloseGrowth(driver);
            OpenGrowth(driver);
            TapWhenShown(driver, button);
        }
        for (float waited = 0; user.CanGetGrowthReward(level); waited += driver.RunSeconds(kStepSeconds)) {
            if (waited >= kResultPatience)
                throw DriveError(fmt::format("the growth reward of {} was not given", level));
        }
        ++claimed;
        // The gems fly to the counter before the next button takes a touch.
        driver.RunSeconds(3);
    }
    CloseGrowth(driver);
    return Json::Object({{"growthPack", bought}, {"growthRewards", claimed}});
}

Json DeckLevels() {
    const User& user = *Data().user();
    std::vector<Json> levels;
    for (const auto& card : FightingCards(user)) levels.emplace_back(card->level);
    return Json::List(std::move(levels));
}

// From the lobby, or a pop-up over it, into the battle that the lobby's main button starts: taps the tutorial's
// prompts, then the button; whatever else covers the lobby is closed with the back key.
// With `level`, only a battle on that level counts: the one just won may still stand behind its result.
void EnterBattle(Driver& driver, std::string_view start, int level = 0) {
    for (int step = 0; step < kMostSteps; ++step) {
        if (InBattle() && (!level || SceneLevel() == level)) return;
        if (!TryTap(driver, "Tutorial/Touch") && !TryTap(driver, start)) driver.RunLine("key escape");
        driver.RunSeconds(kStepSeconds);
    }
    throw DriveError(fmt::format("no battle began from {}", start));
}

// Plays the battle that is loading or under way; with `idle`, the player gives no command at all.
FightReport PlayBattle(Driver& driver, bool idle) {
    FightOptions options{.seconds = kMostBattleSeconds, .withBot = !idle};
    FightReport report = Fight(driver, options);
    if (!report.win) throw DriveError(fmt::format("the battle hung: it went on after {} steps", report.steps));
    return report;
}

// The result's button, once it can be tapped.
void LeaveResult(Driver& driver, std::string_view button) {
    for (float waited = 0; !TryTap(driver, button); waited += driver.RunSeconds(kStepSeconds)) {
        if (waited >= kResultPatience) throw DriveError(fmt::format("{} did not appear", button));
    }
}

void BackToLobby(Driver& driver) {
    for (float waited = 0; !Shown(driver, "LobbyBar"); waited += driver.RunSeconds(kStepSeconds)) {
        if (waited >= kResultPatience) throw DriveError("the lobby did not come back");
    }
    driver.RunSeconds(1);
}

void PrintStage(Driver& driver, std::string_view kind, int level, const FightReport& report, bool idleLost,
                const Json& spent) {
    const User& user = *Data().user();
    driver.Print(Json::Object({{std::string(kind), level},
                               {"result", *report.win ? "win" : "loss"},
                               {"seconds", static_cast<float>(report.steps) / kStepsASecond},
                               {"idle", idleLost ? "loss" : "-"},
                               {"levels", DeckLevels()},
                               {"gold", user.gold},
                               {"gems", user.gem},
                               {"spent", spent}})
                     .Dump());
}

// road-stages COUNT|all [IDLE_FROM]: the next COUNT stages of the main line, or all that are left, each won once by the
// bot from the lobby, with its rewards taken on the result and spent between stages. From stage IDLE_FROM on, each
// stage is first played left idle and must be lost.
void PlayStages(Driver& driver, const Arguments& arguments) {
    const std::vector<int>& stages = DbStage::instance()->GetKeys();
    const int left = stages.empty() ? 0 : stages.back() - Progress(*Data().user()) + 1;
    const int count = arguments.Text(0) == "all" ? left : arguments.Int(0);
    const int idleFrom = arguments.Count() > 1 ? arguments.Int(1) : 0;
    for (int played = 0; played < count; ++played) {
        const int level = Progress(*Data().user());
        bool idleLost = false;
        if (idleFrom && level >= idleFrom) {
            EnterBattle(driver, "Lobby/Start");
            const FightReport idle = PlayBattle(driver, /*idle=*/true);
            if (*idle.win) throw DriveError(fmt::format("stage {} was won with no command given", level));
            idleLost = true;
            LeaveResult(driver, "Ending/Buttons/Exit");
            BackToLobby(driver);
        }
        EnterBattle(driver, "Lobby/Start");
        const FightReport report = PlayBattle(driver, /*idle=*/false);
        if (SceneLevel() != level) throw DriveError(fmt::format("stage {} began in place of {}", SceneLevel(), level));
        if (!*report.win) {
            PrintStage(driver, "stage", level, report, idleLost, Json::Object({}));
            throw DriveError(fmt::format("stage {} was lost", level));
        }
        LeaveResult(driver, "Ending/Buttons/Exit");
        BackToLobby(driver);
        const Json grown = GrowOnScreen(driver);
        Json spent = Spend();
        for (const auto& [key, value] : grown.Items()) spent.Set(key, value);
        PrintStage(driver, "stage", level, report, idleLost, spent);
    }
}

// From a lost floor's result back to the tower's screen, from which the climb goes on.
void BackToTower(Driver& driver) {
    for (float waited = 0; !Shown(driver, "Tower/Body/Floors"); waited += driver.RunSeconds(kStepSeconds)) {
        if (waited >= kResultPatience) throw DriveError("the tower's screen did not come back");
        if (!TryTap(driver, "TowerResult/Result/Ending/Buttons/Exit"))
            TryTap(driver, "TowerExit/Window/Body/Buttons/Confirm");
    }
    driver.RunSeconds(1);
}

// road-tower COUNT [IDLE_FROM]: a climb of the tower from the lobby's play modes, COUNT floors won, spending between
// floors. From floor IDLE_FROM on, each floor above a checkpoint is first played left idle and must be lost; the
// climb then goes on from the tower's screen, on that floor.
void PlayTower(Driver& driver, const Arguments& arguments) {
    const int count = arguments.Int(0);
    const int idleFrom = arguments.Count() > 1 ? arguments.Int(1) : 0;
    // The tower is the third of the lobby's play modes, whose list the first one opens.
    for (int step = 0; !Shown(driver, "Tower/Body/Floors"); ++step) {
        if (step >= kMostSteps) throw DriveError("the tower did not open from the lobby");
        if (!TryTap(driver, "PlayModes/2") && !TryTap(driver, "PlayModes/0")) driver.RunLine("key escape");
        driver.RunSeconds(kStepSeconds);
    }
    driver.RunSeconds(1);
    EnterBattle(driver, "Play/Go");
    int level = 0;
    for (int played = 0; played < count; ++played) {
        if (played) EnterBattle(driver, "TowerResult/Result/Ending/Buttons/Next", level + 1);
        bool idleLost = false;
        if (idleFrom && SceneLevel() >= idleFrom && SceneLevel() % SceneMngr::TowerContinueStages == 1) {
            const int idleLevel = SceneLevel();
            const FightReport idle = PlayBattle(driver, /*idle=*/true);
            if (*idle.win) throw DriveError(fmt::format("floor {} was won with no command given", idleLevel));
            idleLost = true;
            BackToTower(driver);
            EnterBattle(driver, "Play/Go", idleLevel);
        }
        const FightReport report = PlayBattle(driver, /*idle=*/false);
        level = SceneLevel();
        if (!*report.win) {
            PrintStage(driver, "floor", level, report, false, Json::Object({}));
            throw DriveError(fmt::format("floor {} was lost", level));
        }
        // The result stands until the next floor's button is tapped, the top floor's until its exit; the floor's
        // reward is the profile's by then.
        const auto resultShown = [&] {
            return Shown(driver, "TowerResult/Result/Ending/Buttons/Next") ||
                   Shown(driver, "TowerResult/Result/Ending/Buttons/Exit");
        };
        for (float waited = 0; !resultShown(); waited += driver.RunSeconds(kStepSeconds)) {
            if (waited >= kResultPatience) throw DriveError("the floor's result did not appear");
        }
        PrintStage(driver, "floor", level, report, idleLost, Spend());
    }
}

}  // namespace

void AddRoadCommands(Driver& driver) {
    driver.AddCommand("road-stages", PlayStages);
    driver.AddCommand("road-tower", PlayTower);
    driver.AddCommand("spend", [](Driver& driver, const Arguments&) {
        Json line = Spend();
        driver.Print(Json::Object({{"spent", line}, {"levels", DeckLevels()}}).Dump());
    });
    // The battle that is loading or under way, played with no command; fails unless it is lost.
    driver.AddCommand("fight-idle", [](Driver& driver, const Arguments&) {
        const FightReport report = PlayBattle(driver, /*idle=*/true);
        if (*report.win) throw DriveError(fmt::format("won after {} steps with no command given", report.steps));
        driver.Print(Json::Object({{"result", "loss"}, {"steps", report.steps}}).Dump());
    });
}

}  // namespace Ostrevan::Driving
