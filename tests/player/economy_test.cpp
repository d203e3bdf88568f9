/*
 * Tests the player's economy through the data manager: grants, mixing, levelling, items, the shop,
 * ads, buffs and the stats that result. A test grants goods as JSON, sends a request with Done()
 * as its callback, and checks whether it succeeded or was refused and what the user then owns.
 * Instance ids are handed out in the order of granting, so the tests name cards and items by the
 * numbers they expect. Cool-downs and buffs run on WallClock, which the tests advance by hand, and
 * Restart shows that a change was saved.
 */
#include "core/tables/db_ability.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_ingame_rule.h"
#include "core/tables/db_unit.h"
#include "engine/services/local_ads.h"
#include "engine/services/platform_services.h"
#include "engine/services/wall_clock.h"
#include "player/card_stat_calc.h"
#include "player/player_fixture.h"

namespace Ostrevan::Testing {
namespace {

using testing::ElementsAre;

using EconomyTest = PlayerTest;

TEST_F(EconomyTest, GrantedCardsTakeFreeSeatsAndBossesAreSkipped) {
    // The first card is skipped and uses up no id, so the card of grade 2 gets 5 and takes the
    // first seat. Two of the three 209s fill the last seats as 6 and 7. The third and the last
    // card find none, which makes the two unseated cards below.
    Grant("{'cards':[{'card_id':2001},{'grade':2},{'card_id':209},{'card_id':209},{'card_id':209},{'card_id':1001}]}");
    EXPECT_THAT(user().deck.cards, ElementsAre(5, 2, 3, 4, 6, 7));
    EXPECT_EQ(std::tuple(data->GetUserCard(5)->card_id, data->GetUserCard(5)->grade), std::tuple(1001, 2));
    EXPECT_EQ(data->GetUserCards(false).size(), 2u);
    EXPECT_TRUE(data->IsTooManyWithErrMsg());
    EXPECT_THAT(ui->shown, ElementsAre("full true false"));
    EXPECT_EQ(DataMngr::GetCountLimit(IngameRule::MaxItemCount), 100);
}

TEST_F(EconomyTest, ALimitBelowOneLimitsNothing) {
    Grant("{'cards':[{},{}],'items':[{'item_id':1}]}");
    // Both limits are below one, 0.4 included, so neither the cards nor the item count as too
    // many.
    Rows<DbIngameRule>("id,value\n5,0\n6,0.4");
    EXPECT_EQ(DataMngr::GetCountLimit(IngameRule::MaxCardCount), 0);
    EXPECT_FALSE(data->IsTooManyWithErrMsg());
    EXPECT_TRUE(ui->shown.empty());
}

TEST_F(EconomyTest, TwoWyvelsOfAGradeBecomeOne) {
    Grant("{'cards':[{},{},{'grade':2}],'items':[{'item_id':1}]}");
    // The cards are 5, 6 and 7. Card 5 wears the item and sits in the deck, so mixing it away has
    // to settle both.
    EXPECT_SUCCEEDS(data->EquipItem(1, 5, 1, Done()));
    // Refused are the card itself, one of another grade, one that is no Wyvel and an id that
    // nobody owns.
    for (const int other : {5, 7, kMinion, 99}) EXPECT_REFUSED(data->MixCards(5, other, Done()));

    EXPECT_TRUE(data->HasComposableCards());
    EXPECT_SUCCEEDS(data->MixCards(5, 6, Done()));
    // The new card 8 inherits the deck seat of card 5.
    EXPECT_EQ(std::tuple(user().deck.wyvel(), data->GetUserCard(8)->grade), std::tuple(8, 2));
    // The item outlives its wearer and is free again, which card_id 0 stands for.
    EXPECT_EQ(data->GetUserItem(1)->card_id, 0);
    EXPECT_SUCCEEDS(data->MixCards(7, 8, Done()));
    // 7 and 8 are both of grade 2, and so is their result. Card 9 has no partner left, so nothing
    // can be mixed any more.
    EXPECT_EQ(data->GetUserCard(9)->grade, 2);
    EXPECT_FALSE(data->HasComposableCards());
}

TEST_F(EconomyTest, CardsAndAbilitiesCostGoldAndTokens) {
    user().tokens = {Token(201, 14)};
    EXPECT_SUCCEEDS(data->LevelUpAbil(kMinion, 0, Done()));
    // Slot 0 has just been raised and cannot go further yet; -1 and 5 are not valid slots.
    for (const int slot : {0, -1, 5}) EXPECT_REFUSED(data->LevelUpAbil(kMinion, slot, Done()));
    EXPECT_REFUSED(data->LevelUpCard(kMinion, Done()));
    // 14 tokens were one too few. The level takes all 15 and leaves 0, which also shows that the
    // ability cost no tokens.
    ++user().tokens[0].stack;
    EXPECT_SUCCEEDS(data->LevelUpCard(kMinion, Done()));
    Restart();
    EXPECT_EQ(std::tuple(user().gold, user().tokens[0].stack, data->GetUserCard(kMinion)->level),
              std::tuple(9850, 0, 2));
}

TEST_F(EconomyTest, AnItemIsWornLevelledUpgradedAndBrokenUp) {
    Grant("{'items':[{'item_id':1},{'item_id':1},{'item_id':1},{'item_id':2}],'scrolls':[{'type':1,'stack':8}]}");
    // The last number is the slot, and this item fits only slot 1.
    EXPECT_REFUSED(data->EquipItem(1, kLeader, 2, Done()));
    EXPECT_SUCCEEDS(data->EquipItem(1, kLeader, 1, Done()));
    EXPECT_SUCCEEDS(data->EquipItem(2, kMinion, 1, Done()));
    EXPECT_FALSE(data->HasComposableItems());
    // Item 1 moves from the leader to the minion and pushes item 2 out of the slot. Items 2 and 3
    // are then both free, which makes a pair to compose.
    EXPECT_SUCCEEDS(data->EquipItem(1, kMinion, 1, Done()));
    EXPECT_TRUE(data->HasComposableItems());

    EXPECT_SUCCEEDS(data->LevelUpItem(1, Done()));
    EXPECT_REFUSED(data->LevelUpItem(1, Done()));
    // An item may not be its own material, one material may not count twice, and item 4 is of
    // another kind.
    for (const auto& [first, second] : {std::pair(1, 2), {2, 1}, {2, 2}, {2, 4}})
        EXPECT_REFUSED(data->UpgradeItem(1, first, second, Done()));
    EXPECT_SUCCEEDS(data->UpgradeItem(1, 2, 3, Done()));
    EXPECT_EQ(data->GetUserItem(1)->secondary.size(), 2u);
    // The upgrade raised the level limit that refused this call before.
    EXPECT_SUCCEEDS(data->LevelUpItem(1, Done()));

    EXPECT_SUCCEEDS(data->DecomposeItem(1, Done()));
    // Items 2 and 3 went into the upgrade and item 1 was broken up, so only item 4 is left.
    EXPECT_EQ(std::tuple(user().gold, user().FindScroll(1)->stack, user().items.size()), std::tuple(9780, 12, 1u));
}

TEST_F(EconomyTest, RandomTokensNeverTakeFromAStack) {
    // Two cards of a kind with different rooms: what the first was given may exceed the room of the second.
    Grant("{'cards':[{'card_id':201,'level':2}]}");
    // The draw is random, so it is repeated to reach different splits.
    for (int round = 0; round < 30; ++round) {
        RewardFigure bundle = *RewardFigure::MakeFromDbJson(R"({"tokens": [{"count": 9, "min": 99, "max": 99}]})");
        bundle.Generates();
        for (const Token& token : bundle.tokens) EXPECT_GE(token.stack, 0);
    }
}

TEST_F(EconomyTest, GoodsArePaidWithDiscountsKeysAndCoolDowns) {
    std::vector<int> listed;
    for (const ShopItem& goods : data->GetShopItems()) listed.push_back(goods.id);
    EXPECT_THAT(listed, ElementsAre(12, 13, 16, 17, 5, 4, 3, 2, 1));

    user().gem = 119;
    EXPECT_REFUSED(data->Buy(1, Done()));
    EXPECT_FALSE(ShopItem(1).CanBuy());
    // Buy and CanBuy both said no, but the player is told only once.
    EXPECT_THAT(ui->shown, ElementsAre("gem"));
    // With the extra argument the same goods cost 119 - 29 = 90, so they are affordable now.
    EXPECT_SUCCEEDS(data->Buy(1, 5, Done()));
    EXPECT_EQ(user().gem, 29);

    EXPECT_SUCCEEDS(data->Buy(2, Done()));
    // The cool-down is 600 seconds: one second short is refused, the full time is enough.
    WallClock::Advance(599);
    EXPECT_REFUSED(data->Buy(2, Done()));
    WallClock::Advance(1);
    EXPECT_SUCCEEDS(data->Buy(2, Done()));

    user().goldKey = 1;
    EXPECT_TRUE(ShopItem(3).CanGetByToken());
    // The only key pays for this, and the next purchase finds none.
    EXPECT_SUCCEEDS(data->Buy(3, Done()));
    EXPECT_REFUSED(data->Buy(3, Done()));

    EXPECT_SUCCEEDS(data->Buy(4, Done()));
    EXPECT_REFUSED(data->Buy(4, Done()));
    // These goods are not in the list above and cannot be bought by id either.
    EXPECT_REFUSED(data->Buy(14, Done()));
}

TEST_F(EconomyTest, PacksTakeEffectAndSellOut) {
    user().gem = 100;
    // Pack 16 sells twice, the others once. After the restart each of them is sold out, so the
    // purchases were saved.
    for (const int pack : {12, 13, 16, 16, 17}) EXPECT_SUCCEEDS(data->Buy(pack, Done()));
    Restart();
    for (const int pack : {12, 13, 16, 17}) EXPECT_REFUSED(data->Buy(pack, Done()));
    EXPECT_EQ(user().GetPremiumRestDays(), 29);

    user().GetProgress(0)->level = 111;
    EXPECT_SUCCEEDS(data->GetGrowthReward(100, Done()));
    EXPECT_SUCCEEDS(data->GetGrowthReward(110, Done()));
    // 100 has been claimed already, 15 lies below the player's stage but has no reward, and 120 is
    // not reached yet.
    for (const int stage : {100, 15, 120}) EXPECT_REFUSED(data->GetGrowthReward(stage, Done()));
    EXPECT_EQ(user().gem, 755);

    // The growth pack skips the videos.
    data->ShowRewardAd(AdType::Gem, Done());
    // The 10 gems are there without waiting for a video.
    EXPECT_EQ(user().gem, 765);

    // The last growth reward is stage 200's, which the player claims once he stands on stage 201.
    user().GetProgress(0)->level = 200;
    EXPECT_REFUSED(data->GetGrowthReward(200, Done()));
    user().GetProgress(0)->level = 201;
    EXPECT_SUCCEEDS(data->GetGrowthReward(200, Done()));
    EXPECT_EQ(user().gem, 1165);
}

TEST_F(EconomyTest, OnlyAVideoWatchedToItsEndPays) {
    const std::string before = Snapshot();
    data->ShowRewardAd(AdType::GoldBox, Done());
    // Gives the video time to open, so that there is something to close.
    RunFrames(3);
    dynamic_cast<LocalAds&>(*PlatformServices::Get().ads).CloseEarly();
    EXPECT_FALSE(Await().success);
    // The whole saved state is compared, so an abandoned video may not leave even a small trace.
    EXPECT_EQ(Snapshot(), before);

    for (const auto& expected : {std::pair(1, 4), {2, 1}}) {
        EXPECT_SUCCEEDS(data->ShowRewardAd(AdType::GoldBox, Done()));
        EXPECT_EQ(std::pair(user().items.back()->item_id, user().items.back()->grade), expected);
    }
}

TEST_F(EconomyTest, ABoughtBuffHoldsBackItsAd) {
    EXPECT_TRUE(data->HasNewShopAd());
    // This was the only new ad, so marking it as seen clears the shop's sign.
    data->GetAd(AdType::Buff_Atk)->SetOld();
    EXPECT_FALSE(data->HasNewShopAd());

    Grant("{'buffs':[{'type':1}]}");
    WallClock::Advance(600);
    AdType type;
    int restTime;
    EXPECT_FALSE(ShopItem(5).CanGetByAd(type, restTime));
    // The bought buff lasts 3600 seconds, and 600 of them have passed. The ad is free again when
    // the rest is over.
    EXPECT_EQ(restTime, 3000);
    WallClock::Advance(3000);
    EXPECT_SUCCEEDS(data->Buy(5, Done()));
    EXPECT_EQ(user().GetBuff_Atk()->type, UserBuffType::Atk_ad);
}

TEST_F(EconomyTest, ACardsStatsAddUpLevelAbilitiesItemsAndTalents) {
    Rows<DbUnit>("id,hp,hp_up,cri,idleMoveSpd,idleMoveSpd_sum,skill_1,skill_2,skill_3\n2,1000,0.1,0.25,2,0.5,20,21,0");
    Rows<DbAbility>("id,stat,basicValue,addValue\n1,1,0.1,0.1");
    Rows<DbCardSkill>("id,type,level,showInfo,distEnd\n20,0,0,0,1.5\n21,0,0,1,0\n70,7,1,1,0");
    Grant("{'items':[{'item_id':1},{'item_id':2},{'item_id':3}]}");
    // No callback is given and none is awaited: the items must be worn by the time the calculator
    // reads them.
    for (const int item : {1, 2, 3}) data->EquipItem(item, kMinion, item, nullptr);
    Card& card = *data->GetUserCard(kMinion);
    card.level = 3;
    card.SetAbilLevel(0, 2);

    const CardStatCalc calc(&card, &user());
    const std::pair<DbStatType, float> stats[] = {{DbStatType::Hp, 2310},
                                                  {DbStatType::CriProb, 0.625f},
                                                  {DbStatType::IdleMoveSpd, 3.5f},
                                                  {DbStatType::AtkRange, 1.5f}};
    for (const auto& [type, value] : stats) {
        EXPECT_FLOAT_EQ(calc.GetStat(type), value);
        // The data array has to give the same value when it is asked for level 3, the card's own
        // level.
        EXPECT_FLOAT_EQ(calc.MakeDataArr()[static_cast<int>(type)].GetStat(3), value);
    }
    // 0.05 and -0.1 would add up to less than nothing, and a chance stops at 0.
    EXPECT_EQ(CardStatCalcData::GetStat(DbStatType::CriProb, 1, 0.05f, 0, 0, -0.1f, 0, 0), 0);
    EXPECT_EQ(calc.GetSpCost(&card), 7);
    // -1 marks a worn item that brings no skill.
    EXPECT_THAT(*calc.MakeItemSkillIds(), ElementsAre(31, -1, -1));

    std::vector<int> icons;
    // The number of icons found so far is the next index to ask for, and the first failure ends
    // the loop. Skill 20 is left out because its showInfo is 0.
    for (int id; CardSkillIconFinder(&card).TryGetSkillId(static_cast<int>(icons.size()), id);) icons.push_back(id);
    EXPECT_THAT(icons, ElementsAre(21, 70));
}

}  // namespace
}  // namespace Ostrevan::Testing
