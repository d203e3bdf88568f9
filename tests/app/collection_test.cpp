// The outgame controller's collection requests in the whole game: what the checks refuse, the lock, the saves and the
// way back from the compose screen.
#include <gmock/gmock.h>

#include <sstream>

#include "app/in_game.h"
#include "core/tables/db_grade.h"
#include "core/tables/db_ingame_rule.h"
#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/base/temp_folder.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "engine/ui/label.h"
#include "outgame/collection/character/character_ctrl_v2.h"
#include "outgame/collection/character/character_view_v2.h"
#include "outgame/collection/lists/item_view_v2.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "player/card_stat_calc.h"
#include "player/data_mngr.h"
#include "player/deck.h"
#include "player/item.h"
#include "player/stacks.h"
#include "support/tables.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;

class Collection : public InGame {
protected:
    Collection() {
        Launch();
        EndTitle();
    }

    void EndTitle() { Run({"tap TitleEnd", "wait 2.5"}); }
    static User& user() { return *CurrentUser(); }
    static DataMngr& data() { return *DataMngr::instance(); }
    static OutgameCtrlV2& ctrl() { return *World::Current().FindComponent<OutgameCtrlV2>(true); }
    static CharacterCtrlV2& character() { return *dynamic_cast<CharacterCtrlV2*>(ctrl().GetModeCtrl(Mode::Character)); }
    static std::shared_ptr<Card> Minion() { return data().GetUserCard(2); }

    // A minion that has what its next level needs, but for the gold.
    static std::shared_ptr<Card> MinionReadyButForGold() {
        std::shared_ptr<Card> card = Minion();
        data().AddToken(Token(card->card_id, card->levelUpToken()), false);
        user().gold = card->levelUpCost() - 1;
        return card;
    }
    static int AddItem(int grade) {
        data().AddItem(Item(1, grade), false);
        return user().items.back()->id;
    }
};

// A check that fails answers the screen at once: no lock, no dialog, and the profile as it was.
TEST_F(Collection, RefusedRequestsChangeNothingAndTakeNoLock) {
    const int item = AddItem(1);
    user().talent = user().level;
    Minion()->level = 1000;
    const std::string before = user().ToJsonText();
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"an item id below 1", [] { ctrl().LevelUpItem(0); }},
        {"an item without scrolls", [&] { ctrl().LevelUpItem(item); }},
        {"an item that is not owned", [] { ctrl().LevelUpDeckItem(9999); }},
        {"a card at its last level", [] { ctrl().LevelUpCard(2); }},
        {"a card that is not owned", [] { ctrl().LevelUpCard(9999); }},
        {"an ability below 0", [] { ctrl().LevelUpAbil(2, -1); }},
        {"a talent at the user level", [] { ctrl().TalentUp(); }},
    };
    for (const auto& [what, request] : requests) {
        request();
        EXPECT_FALSE(ctrl().IsLocked()) << what;
        EXPECT_EQ(ctrl().GetPriorityMode(), PriorityMode::None) << what;
        EXPECT_EQ(user().ToJsonText(), before) << what;
    }
}

// Only the gold is short, and the player is told so.
TEST_F(Collection, AGoldShortageSaysWhy) {
    const std::shared_ptr<Card> card = MinionReadyButForGold();
    const int level = card->level;
    ctrl().LevelUpCard(card->id);
    EXPECT_EQ(card->level, level);
    EXPECT_FALSE(ctrl().IsLocked());
    Run({"wait 0.5", "expect Suggest/Dialog/Window/Body/Message You don’t have enough gold. Go to the shop?"});
}

TEST_F(Collection, AComposeOfAGradeWithoutCostOffersTheGoldShop) {
    int grade = 1;
    while (DbGrade::instance()->GetInt(grade, DbGrade_Int::composeCost) > 0) ++grade;
    const int item = AddItem(grade);
    const int gold = user().gold;
    ctrl().ComposeItem(item, AddItem(grade), AddItem(grade));
    EXPECT_EQ(user().items.size(), 3u);
    EXPECT_EQ(user().gold, gold);
    EXPECT_EQ(ctrl().GetPriorityMode(), PriorityMode::Suggest);
}

TEST_F(Collection, ALevelUpPaysAndLetsGoOfTheLock) {
    const std::shared_ptr<Card> card = MinionReadyButForGold();
    user().gold += 1;
    const int level = card->level;
    ctrl().LevelUpCard(card->id);
    EXPECT_EQ(card->level, level + 1);
    EXPECT_EQ(user().gold, 0);
    EXPECT_FALSE(ctrl().IsLocked());
}

// Composing two Wyvels queues the new one; the compose screen is told its instance id.
TEST_F(Collection, TheComposedWyvelIsTakenFromTheRewardQueue) {
    data().ClearRewards();
    data().AddReward(RewardType::Gold, 0, 5);
    data().AddReward(RewardType::Wyvel, 42, 1);
    data().AddReward(RewardType::Gem, 0, 3);
    EXPECT_EQ(ctrl().GetComposedWyvelId(), 42);
    const std::optional<Reward> left = data().PopReward();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->type, RewardType::Gem);
    EXPECT_EQ(ctrl().GetComposedWyvelId(), 0);
}

// Setting the deck neither saves nor marks the profile changed; once the cloud copy is current, only a full save on
// leaving the character screen keeps the new deck.
TEST_F(Collection, ADeckChangedOnTheCharacterScreenOutlivesACloudSave) {
    Run({"tap Menu", "wait 0.4", "tap ToSettings", "wait 0.4", "tap CloudSave", "wait-for Cloud/Window", "key escape",
         "wait 0.4", "key escape", "wait 0.4"});
    ASSERT_TRUE(data().SocialLogined());
    ctrl().ChangeMode(Mode::Character);
    ASSERT_EQ(ctrl().GetMode(), Mode::Character);
    Deck deck = user().deck;
    deck.cards[5] = 4;
    ctrl().SetDeck(deck);
    EXPECT_FALSE(ctrl().IsLocked());
    ctrl().ChangeMode(Mode::Lobby);

    Launch();
    EXPECT_EQ(user().deck.cards[5], 4);
}

TEST_F(Collection, AClosingScreenActsOnlyWhenItIsTheCurrentOne) {
    ctrl().ChangeMode(Mode::Character);
    ASSERT_EQ(ctrl().GetMode(), Mode::Character);
    ctrl().OnTalentClosed(false);
    ctrl().OnDeckClosed(false);
    EXPECT_EQ(ctrl().GetMode(), Mode::Character);
    character().Exit(false);
    EXPECT_EQ(ctrl().GetMode(), Mode::Lobby);
}

// The compose button of the inventory leaves for the compose screen and, when that closes, comes back to the detail of
// the card that was open. From the lobby, closing it goes home.
TEST_F(Collection, TheComposeScreenReturnsWhereItWasOpened) {
    ctrl().ChangeMode(Mode::Character);
    character().ShowCardDetail(2);
    ASSERT_EQ(character().GetMode(), CharacterCtrlV2::Mode::CardDetail);
    character().OnItemComposeClicked();
    ASSERT_EQ(ctrl().GetMode(), Mode::Compose);
    ctrl().GetModeCtrl(Mode::Compose)->Exit(false);
    EXPECT_EQ(ctrl().GetMode(), Mode::Character);
    EXPECT_EQ(character().GetMode(), CharacterCtrlV2::Mode::CardDetail);
    EXPECT_EQ(character().GetSelectedCardId(), 2);

    ctrl().ChangeMode(Mode::Lobby);
    ctrl().OnItemComposeClicked();
    ASSERT_EQ(ctrl().GetMode(), Mode::Compose);
    ctrl().GetModeCtrl(Mode::Compose)->Exit(false);
    EXPECT_EQ(ctrl().GetMode(), Mode::Lobby);
}

// Leaving the compose screen by the top bar forgets the way back.
TEST_F(Collection, HomeForgetsTheWayBackFromTheComposeScreen) {
    ctrl().ChangeMode(Mode::Character);
    character().ShowCardDetail(2);
    character().OnItemComposeClicked();
    ASSERT_EQ(ctrl().GetMode(), Mode::Compose);
    ctrl().OnHomeClicked();
    ctrl().OnItemComposeClicked();
    ctrl().GetModeCtrl(Mode::Compose)->Exit(false);
    EXPECT_EQ(ctrl().GetMode(), Mode::Lobby);
}

// The character screen's own rules, on the screen as the game builds it.
class CharacterScreen : public Collection {
protected:
    using CharacterMode = CharacterCtrlV2::Mode;

    CharacterScreen() {
        ctrl().ChangeMode(Mode::Character);
        EXPECT_EQ(ctrl().GetMode(), Mode::Character);
    }
    static CharacterViewV2& view() { return *World::Current().FindComponent<CharacterViewV2>(true); }
    static CharacterMode mode() { return character().GetMode(); }
    // An item that the minion wears, in the detail of that card; answers its slot.
    int OpenWornItem() {
        const int id = AddItem(1);
        const std::shared_ptr<Item> item = data().GetUserItem(id);
        item->card_id = 2;
        item->card_slot = item->typeInt();
        character().ShowCardDetail(2);
        character().OnCardItemClicked(item->typeInt() - 1);
        EXPECT_EQ(mode(), CharacterMode::ItemDetail);
        return item->typeInt() - 1;
    }
    static bool Shown(std::string_view path) {
        const Node* node = view().node()->Find(path);
        EXPECT_TRUE(node) << path;
        return node && node->IsActiveInTree();
    }
};

// A tap elsewhere closes the question, and the next break-up tap asks again rather than breaking the item up.
TEST_F(CharacterScreen, AClosedBreakUpQuestionAsksAgain) {
    const int slot = OpenWornItem();
    const std::shared_ptr<Item> item = view().GetCardItemViewInSlot(slot)->GetData();
    character().OnItemDecomposeClicked(item);
    ASSERT_EQ(mode(), CharacterMode::ItemDecompose);
    for (const auto& tapElsewhere : std::initializer_list<std::function<void()>>{
             [&] { character().OnCardItemClicked(slot); }, [&] { character().OnCardLevelDetailClicked(); },
             [&] { character().OnItemLevelUpClicked(item); }}) {
        tapElsewhere();
        EXPECT_EQ(mode(), CharacterMode::ItemDetail);
        character().OnItemDecomposeClicked(item);
        EXPECT_EQ(mode(), CharacterMode::ItemDecompose);
        EXPECT_TRUE(data().GetUserItem(item->id));
    }
}

// A worn item that was broken up leaves its card: the slot is empty and opens nothing.
TEST_F(CharacterScreen, ABrokenUpWornItemLeavesItsCardSlot) {
    const int slot = OpenWornItem();
    const std::shared_ptr<Item> item = view().GetCardItemViewInSlot(slot)->GetData();
    character().OnItemDecomposeClicked(item);
    character().OnItemDecomposeClicked(item);
    ASSERT_EQ(mode(), CharacterMode::ItemDecomposeResult);
    EXPECT_FALSE(data().GetUserItem(item->id));
    EXPECT_EQ(view().GetCardItemViewInSlot(slot)->id(), -1);
    character().OnBackClicked();
    EXPECT_EQ(mode(), CharacterMode::CardDetail);
    character().OnCardItemClicked(slot);
    EXPECT_EQ(mode(), CharacterMode::CardDetail);
}

// Left by the top bar with a pop-up open, the screen comes back bare, with nothing over it that it cannot close.
TEST_F(CharacterScreen, LeavingByTheTopBarClosesEveryPopUp) {
    const int slot = OpenWornItem();
    character().OnItemDecomposeClicked(view().GetCardItemViewInSlot(slot)->GetData());
    ASSERT_EQ(mode(), CharacterMode::ItemDecompose);
    ctrl().OnHomeClicked();
    ctrl().ChangeMode(Mode::Character);
    EXPECT_EQ(mode(), CharacterMode::None);
    EXPECT_FALSE(Shown("Body/ItemDecompose"));

    character().ShowCardDetail(2);
    character().OnCardSkillDetailClicked();
    ASSERT_EQ(mode(), CharacterMode::CardSkillDetail);
    ctrl().OnHomeClicked();
    ctrl().ChangeMode(Mode::Character);
    EXPECT_EQ(mode(), CharacterMode::None);
    EXPECT_FALSE(Shown("Body/SkillList"));
}

TEST_F(CharacterScreen, TheAbilityViewGoesBackWhereItWasOpened) {
    character().ShowCardDetail(2);
    character().OnCardSkillDetailClicked();
    character().OnAbilLevelDetailClicked(0);
    ASSERT_EQ(mode(), CharacterMode::AbilLevelDetail);
    character().OnBackClicked();
    EXPECT_EQ(mode(), CharacterMode::CardSkillDetail);
    character().OnCardSkillDetailClicked();
    EXPECT_EQ(mode(), CharacterMode::CardDetail);
    character().OnAbilLevelDetailClicked(0);
    character().OnBgClicked();
    EXPECT_EQ(mode(), CharacterMode::CardDetail);
}

// Only a card of the slot's kind that is not in the deck yet goes in; any other ends the wait and changes nothing.
TEST_F(CharacterScreen, ADeckSlotTakesOnlyACardOfItsKindFromOutsideTheDeck) {
    const int minionSlot = 5;
    const int wyvelSlot = 0;
    const auto offer = [&](int cardId, int slotIndex) {
        character().ShowAvailableDeckSlot(data().GetUserCard(cardId));
        EXPECT_EQ(mode(), CharacterMode::CardToDeck);
        character().OnDeckSlotClicked(slotIndex);
        EXPECT_EQ(mode(), CharacterMode::None);
        return user().deck.cards;
    };
    user().deck.cards = {0, 2, 3, 4, 0, 0};
    data().AddCard(Card(201), false);
    const int outside = user().cards.back()->id;
    std::vector<int> deck = user().deck.cards;
    EXPECT_EQ(offer(outside, wyvelSlot), deck) << "a minion onto the Wyvel's slot";
    EXPECT_EQ(offer(deck[1], minionSlot), deck) << "a card that is in the deck already";
    deck[5] = outside;
    EXPECT_EQ(offer(outside, minionSlot), deck);
}

// Short of energy early on, the player is told that energy comes later; from the fourth stage on, the advert that
// gives energy is offered.
TEST_F(Collection, EnergyIsOfferedOnlyOnceTheShopWouldSellIt) {
    user().UseEnergy(user().GetCurrentEnergy());
    user().defaultStage()->level = 3;
    Run({"tap Lobby/Start", "wait 0.5",
         "expect Error/Window/Body/Message Energy can be bought after a few more stages.", "key escape", "wait 0.5"});
    user().defaultStage()->level = 4;
    Run({"tap Lobby/Start", "wait 0.5", "expect-no Error/Window/Body/Message"});
    EXPECT_EQ(ctrl().GetMode(), Mode::Shop);
    EXPECT_EQ(ctrl().GetPriorityMode(), PriorityMode::None);
}

// From the lobby by taps, as a player does it; then the next battle.
class CollectionByTaps : public Collection {
protected:
    // The player's units that a short fight brings out, each as its unit id with its most HP; the attack each was made
    // with goes to `attacks`.
    std::map<int, int> FightAndListOwnUnits(std::map<int, int>* attacks = nullptr) {
        Run({"tap DefaultBar/Home", "wait 0.5", "tap Lobby/Start", "wait-for Controls/Attack 30", "fight 30"});
        output.str("");
        Run({"units"});
        std::map<int, int> units;
        std::istringstream lines(output.str());
        for (std::string line; std::getline(lines, line);) {
            const std::optional<Json> unit = Json::Parse(line);
            if (!unit || (*unit)["team"].AsInt() != 0) continue;
            units[(*unit)["unit"].AsInt()] = (*unit)["maxHp"].AsInt();
            if (attacks) (*attacks)[(*unit)["unit"].AsInt()] = (*unit)["atk"].AsInt();
        }
        return units;
    }
};

TEST_F(CollectionByTaps, TheNextBattleSummonsTheDeckThatWasChosen) {
    user().deck.cards = {0, 2, 3, 4, 0, 0};
    data().AddCard(Card(209), false);
    const int newcomer = user().cards.back()->id;
    Run({"tap ToCharacter", "wait 1"});
    TapWidget(fmt::format("Cards/List/View/Grid/Normal 209 {}", newcomer));
    Run({"wait 0.5", "tap Buttons/Equip", "wait 0.3", "tap Deck/Row/Minion3", "wait 0.5"});
    EXPECT_THAT(user().deck.cards, ElementsAre(0, 2, 3, newcomer, 0, 0));

    std::vector<int> summoned;
    for (const auto& [unit, maxHp] : FightAndListOwnUnits()) summoned.push_back(unit);
    EXPECT_THAT(summoned, testing::IsSubsetOf({101, 201, 203, 209}));
    EXPECT_THAT(summoned, testing::Contains(209));
}

// A level bought with gold and tokens shows in the next battle as the card stat calculation has it.
TEST_F(CollectionByTaps, ALevelBoughtShowsInTheNextBattle) {
    const std::shared_ptr<Card> card = Minion();
    data().AddToken(Token(card->card_id, card->levelUpToken()), false);
    const int level = card->level;
    const int gold = user().gold;
    const int cost = card->levelUpCost();
    Run({"tap ToCharacter", "wait 1", "tap Deck/Row/Minion1", "wait 0.5", "tap Buttons/Info", "wait 1",
         "tap Detail/LevelDetail", "wait 1", "tap LevelUp/Window/Buy", "wait 1"});
    EXPECT_EQ(card->level, level + 1);
    EXPECT_EQ(user().gold, gold - cost);
    const CardStatCalc stats(card.get(), &user());
    const int expectedHp = RoundToInt(stats.GetStat(DbStatType::Hp));
    const int expectedAtk = RoundToInt(stats.GetStat(DbStatType::Atk));
    Run({"key escape", "wait 0.5", "key escape", "wait 0.5"});
    std::map<int, int> attacks;
    EXPECT_EQ(FightAndListOwnUnits(&attacks)[card->card_id], expectedHp);
    EXPECT_EQ(attacks[card->card_id], expectedAtk);
}

// What the player cannot afford changes nothing and says why.
TEST_F(CollectionByTaps, ALevelTooDearIsRefusedWithAReason) {
    const std::shared_ptr<Card> card = MinionReadyButForGold();
    const int level = card->level;
    Run({"tap ToCharacter", "wait 1", "tap Deck/Row/Minion1", "wait 0.5", "tap Buttons/Info", "wait 1",
         "tap Detail/LevelDetail", "wait 1", "tap LevelUp/Window/Buy", "wait 1",
         "expect Suggest/Dialog/Window/Body/Message You don’t have enough gold. Go to the shop?"});
    EXPECT_EQ(card->level, level);
}

TEST_F(CollectionByTaps, AnItemIsWornAndTakenOffAgain) {
    const std::shared_ptr<Item> item = data().GetUserItem(AddItem(1));
    Run({"tap ToCharacter", "wait 1", "tap Deck/Row/Minion1", "wait 0.5", "tap Buttons/Info", "wait 1"});
    const std::string before = Label("Detail/Stats/Atk/Value");
    Run({"tap Inventory/List/View/Grid/Item", "wait 0.5", "tap Carried/Buttons/Equip", "wait 0.5"});
    EXPECT_EQ(item->card_id, 2);
    EXPECT_EQ(item->card_slot, item->typeInt());
    EXPECT_NE(Label("Detail/Stats/Atk/Value"), before);

    Run({"tap Items/Weapon/Cell", "wait 0.5", "expect-no Pair/Carried", "tap Worn/Buttons/Equip", "wait 0.5"});
    EXPECT_EQ(item->card_id, 0);
    EXPECT_EQ(Label("Detail/Stats/Atk/Value"), before);
}

// With the card's full stat list open, a weapon put on colours the attack that rose for a while; taken off again, the
// attack is as it was.
TEST_F(CollectionByTaps, AnItemPutOnColoursTheStatsThatRose) {
    AddItem(1);
    const auto atk = [&] { return driver->FindNode("StatList/Grid/Atk/Value").GetComponent<Engine::Label>(); };
    Run({"tap ToCharacter", "wait 1", "tap Deck/Row/Minion1", "wait 0.5", "tap Buttons/Info", "wait 1",
         "tap Detail/StatsToggle", "wait 0.5"});
    const Color plain = atk()->color();
    const std::string before = atk()->printedText();
    Run({"tap Inventory/List/View/Grid/Item", "wait 0.5", "tap Carried/Buttons/Equip", "wait 0.5",
         "wait-for StatList 0"});
    EXPECT_GT(atk()->color().g, atk()->color().r) << "a risen stat is green";
    EXPECT_NE(atk()->printedText(), before);
    Run({"wait 3"});
    EXPECT_EQ(atk()->color().g, plain.g);

    Run({"tap Detail/StatsToggle", "wait 0.3", "tap Items/Weapon/Cell", "wait 0.5", "tap Worn/Buttons/Equip",
         "wait 0.5", "tap Detail/StatsToggle", "wait 0.3"});
    EXPECT_EQ(atk()->printedText(), before);
}

TEST_F(CollectionByTaps, AnItemIsBrokenUpIntoScrollsAndGold) {
    const int id = AddItem(1);
    int scroll = 0, gold = 0;
    ASSERT_TRUE(data().GetUserItem(id)->GetDecomposeReward(scroll, gold));
    const int goldBefore = user().gold;
    Run({"tap ToCharacter", "wait 1", "tap Deck/Row/Minion1", "wait 0.5", "tap Buttons/Info", "wait 1",
         "tap Inventory/List/View/Grid/Item", "wait 0.5", "tap Carried/Buttons/BreakUp", "wait 0.5"});
    EXPECT_TRUE(data().GetUserItem(id)) << "the question comes first";
    Run({"tap ItemDecompose/Window/Body/BreakUp", "wait 1", "wait-for ItemDecomposeReward 0"});
    EXPECT_FALSE(data().GetUserItem(id));
    EXPECT_EQ(user().gold, goldBefore + gold);
    Run({"key escape", "wait 0.5", "expect-no ItemDecomposeReward", "wait-for Left/Detail 0"});
}

TEST_F(CollectionByTaps, AnAbilityIsLevelledFromTheSkillList) {
    const std::shared_ptr<Card> card = Minion();
    const int level = card->GetAbilLevel(0);
    data().AddToken(Token(card->card_id, card->GetAbilLevelUpToken(0)), false);
    const int gold = user().gold;
    const int cost = card->GetAbilLevelUpCost(0);
    Run({"tap ToCharacter", "wait 1", "tap Deck/Row/Minion1", "wait 0.5", "tap Buttons/Info", "wait 1",
         "tap Detail/SkillDetail", "wait 1", "tap Grid/Skill0/Up", "wait 1", "tap AbilLevelUp/Window/Buy", "wait 1"});
    EXPECT_EQ(card->GetAbilLevel(0), level + 1);
    EXPECT_EQ(user().gold, gold - cost);
    Run({"key escape", "wait 0.5", "expect-no Body/AbilLevelUp", "wait-for Body/SkillList 0"});
}

// Two Wyvels of one grade go into the slots of the card face, and the compose shows the new one.
// An ability icon of the card detail opens its level-up at the first tap, and again after the view was closed.
TEST_F(CollectionByTaps, AnAbilityIconOpensItsLevelUp) {
    Run({"tap ToCharacter", "wait 1", "tap Deck/Row/Minion1", "wait 0.5", "tap Buttons/Info", "wait 1"});
    for (int open = 0; open < 2; ++open) {
        Run({"tap Detail/Skills/Skill0", "wait 0.5", "wait-for Body/AbilLevelUp 0"});
        EXPECT_EQ(character().GetMode(), CharacterCtrlV2::Mode::AbilLevelDetail);
        Run({"key escape", "wait 0.5", "expect-no Body/AbilLevelUp"});
        EXPECT_EQ(character().GetMode(), CharacterCtrlV2::Mode::CardDetail);
    }
}

TEST_F(CollectionByTaps, TwoWyvelsAreComposedIntoANewOne) {
    data().AddCard(Card(1001, 1), false);
    const int first = user().cards.back()->id;
    data().AddCard(Card(1002, 1), false);
    const int second = user().cards.back()->id;
    Run({"tap ToCardCompose", "wait 1"});
    TapWidget(fmt::format("CardCompose/Cards/List/View/Grid/Wyvel 1001 {}", first));
    Run({"wait 0.3"});
    TapWidget(fmt::format("CardCompose/Cards/List/View/Grid/Wyvel 1002 {}", second));
    Run({"wait 0.3", "tap CardCompose/Compose", "wait 1"});
    EXPECT_FALSE(data().GetUserCard(first));
    EXPECT_FALSE(data().GetUserCard(second));
    EXPECT_TRUE(
        std::ranges::any_of(user().cards, [&](const auto& card) { return card->isWyvel() && card->id > second; }));
}

// Talent steps can be bought up to the user level, and not beyond.
TEST_F(CollectionByTaps, TalentStepsAreBoughtUpToTheUserLevel) {
    user().level = 3;
    user().talent = 1;
    const std::shared_ptr<Card> card = Minion();
    const int healthBefore = RoundToInt(CardStatCalc(card.get(), &user()).GetStat(DbStatType::Hp));
    Run({"tap ToTalent", "wait 1", "tap Learn/Buy", "wait 1", "tap Learn/Buy", "wait 1"});
    EXPECT_EQ(user().talent, 3);
    const int gold = user().gold;
    Run({"wait-for Learn/NeedLevel 0", "tap Learn/Buy", "wait 1"});
    EXPECT_EQ(user().talent, 3);
    EXPECT_EQ(user().gold, gold);

    // The steps raised health, which the next battle's minions have.
    const int health = RoundToInt(CardStatCalc(card.get(), &user()).GetStat(DbStatType::Hp));
    ASSERT_GT(health, healthBefore);
    EXPECT_EQ(FightAndListOwnUnits()[card->card_id], health);
}

// A talent step that raises health shows in the next battle as the card stat calculation has it.
TEST_F(CollectionByTaps, ATalentBoughtShowsInTheNextBattle) {
    const std::shared_ptr<Card> card = Minion();
    user().level = 3;
    user().talent = 1;
    const auto hp = [&] { return RoundToInt(CardStatCalc(card.get(), &user()).GetStat(DbStatType::Hp)); };
    const int before = hp();
    Run({"tap ToTalent", "wait 1", "tap Learn/Buy", "wait 1", "tap Learn/Buy", "wait 1"});
    ASSERT_EQ(user().talent, 3);
    const int expected = hp();
    EXPECT_GT(expected, before);
    EXPECT_EQ(FightAndListOwnUnits()[card->card_id], expected);
}

// The first of three items of one type and grade is raised a grade; the other two are used up, with the gold.
TEST_F(CollectionByTaps, ThreeItemsAreComposedIntoTheNextGrade) {
    const int main = AddItem(1), first = AddItem(1), second = AddItem(1);
    const int gold = user().gold;
    const int cost = DbGrade::instance()->GetInt(1, DbGrade_Int::composeCost);
    Run({"tap ToItemCompose", "wait 1"});
    for (int cell = 0; cell < 3; ++cell) {
        TapWidget("ItemCompose/Body/Inventory/List/View/Grid/Item", cell);
        Run({"wait 0.3"});
    }
    Run({"tap Anvil/Compose", "wait 1"});
    const int kept = data().GetUserItem(main) ? main : data().GetUserItem(first) ? first : second;
    EXPECT_EQ(data().GetUserItem(kept)->grade, 2);
    EXPECT_EQ(user().items.size(), 1u);
    EXPECT_EQ(user().gold, gold - cost);
    // The raised item is shown, and the back key closes it onto an empty forge.
    Run({"wait-for ItemCompose/Body/Result 0", "key escape", "wait 0.5", "expect-no ItemCompose/Body/Result",
         "expect Anvil/Guide Pick an item to raise it one grade."});
}

// A bag or a card list that is full keeps the player from the next battle, which could bring more, until room is made:
// the start says why, and no energy is spent.
TEST_F(CollectionByTaps, AFullInventoryRefusesTheNextBattleWithAReason) {
    struct Case {
        IngameRule rule;
        const char* message;
        std::function<size_t()> count;
        std::function<void()> add;
    };
    const Case cases[] = {
        {IngameRule::MaxItemCount, "Your bag is full. Make room for more items.", [] { return user().items.size(); },
         [] { AddItem(1); }},
        {IngameRule::MaxCardCount, "You have too many Wyvels. Make room for more.", [] { return user().cards.size(); },
         [] { data().AddCard(Card(209), false); }},
    };
    for (const Case& full : cases) {
        while (full.count() < static_cast<size_t>(DataMngr::GetCountLimit(full.rule))) full.add();
        const std::string before = user().ToJsonText();
        Run({"tap Lobby/Start", "wait 0.5"});
        driver->RunLine(fmt::format("expect Error/Window/Body/Message {}", full.message));
        Run({"expect-no Controls/Attack"});
        EXPECT_EQ(user().ToJsonText(), before) << full.message;
        // Room is made in the bag, so that only the cards are too many.
        Run({"key escape", "wait 0.5"});
        user().items.clear();
    }
}

// An item of another type is no material for the chosen one: it is not taken, and nothing can be composed.
TEST_F(CollectionByTaps, AWrongMaterialIsNotTaken) {
    data().AddItem(Item(1, 1), false);
    data().AddItem(Item(4, 1), false);
    data().AddItem(Item(4, 1), false);
    const std::string before = user().ToJsonText();
    Run({"tap ToItemCompose", "wait 1"});
    for (int cell = 0; cell < 3; ++cell) {
        TapWidget("ItemCompose/Body/Inventory/List/View/Grid/Item", cell);
        Run({"wait 0.3"});
    }
    Run({"expect-no Anvil/Compose"});
    EXPECT_EQ(user().ToJsonText(), before);
}

// The detail names the main stat and its value apart, and a level bought with scrolls and gold raises the value.
TEST_F(CollectionByTaps, AnItemLevelRaisesTheMainStatThatTheDetailShows) {
    const std::shared_ptr<Item> item = data().GetUserItem(AddItem(1));
    data().AddScroll(Scroll(item->typeInt(), item->levelUpScroll()), false);
    user().gold = item->levelUpCost();
    Run({"tap ToCharacter", "wait 1", "tap Deck/Row/Minion1", "wait 0.5", "tap Buttons/Info", "wait 1",
         "tap Inventory/List/View/Grid/Item", "wait 0.5", "expect Carried/Main/Label Attack +10%",
         "tap Carried/Buttons/LevelUp", "wait 1"});
    EXPECT_EQ(item->level, 2);
    EXPECT_EQ(Label("Carried/Main/Label"), "Attack +11%");
}

}  // namespace
}  // namespace Ostrevan::Outgame
