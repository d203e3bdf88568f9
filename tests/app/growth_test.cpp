/*
 * Checks that the shipped tables let a player grow cards, Wyvels, items and talents to the top,
 * and that growth stops there. One test reads the tables alone; the others make growth requests to
 * the data manager and look at the user's cards, items and talents afterwards. A request takes
 * Done() as its callback, and Succeeded() then tells how it ended, so the two go in pairs. Tops
 * and limits come mostly from the tables themselves, so longer tables need few changes here.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "app/shipped_player.h"
#include "core/tables/db_card.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_grade.h"
#include "core/tables/db_item.h"
#include "core/tables/db_lv_ability.h"
#include "core/tables/db_lv_item.h"
#include "core/tables/db_lv_unit.h"
#include "core/tables/db_lv_user.h"
#include "core/tables/db_talent.h"
#include "core/tables/db_talent_type.h"
#include "player/card_stat_calc.h"
#include "player/data_mngr.h"

namespace Ostrevan::Testing {
namespace {

// Has to stay above the top level of each table checked, since rows past it are not read and the
// zero prices from the top on would go unseen.
constexpr int kLevelsChecked = 200;
constexpr int kRich = 500'000'000;

// A new player with the shipped tables and endless gold, who grows everything that can grow.
class ShippedGrowth : public ShippedPlayer {
protected:
    // The base class has already been constructed here, so the user is there to receive the gold.
    ShippedGrowth() { data->user()->gold = kRich; }

    // The new card is taken from the end of the user's list, which relies on AddCard appending.
    // The shared pointer keeps the card readable even after the user loses it. EXPECT is used
    // because ASSERT needs a function that returns void.
    std::shared_ptr<Card> AddCard(int cardId, int grade = 1) {
        EXPECT_TRUE(data->AddCard(Card(cardId, grade), false));
        return data->user()->cards.back();
    }
    std::shared_ptr<Item> AddItem(int itemId, int grade) {
        EXPECT_TRUE(data->AddItem(Item(itemId, grade), false));
        return data->user()->items.back();
    }
    // Ids come in the order of the table's keys. An empty result is possible, so callers that
    // index into it check the size first.
    static std::vector<int> CardsOfType(CardType type) {
        std::vector<int> ids;
        for (int id : DbCard::instance()->GetKeys()) {
            if (DbCard::GetCardType(id) == type) ids.push_back(id);
        }
        return ids;
    }
};

// Each row is the price of the next level: above 0 below the top, 0 from there on, for any level a profile may hold.
template <class Table, class Column>
void ExpectPricesEndAtTheTop(const Table& table, int top, std::initializer_list<Column> columns) {
    // With a top of 30, levels 1 to 29 must have a price and levels 30 to 200 must read 0.
    for (int level = 1; level <= kLevelsChecked; ++level) {
        for (Column column : columns) {
            if (level < top) {
                EXPECT_GT(table.GetInt(level, column), 0) << level;
            } else {
                EXPECT_EQ(table.GetInt(level, column), 0) << level;
            }
        }
    }
}

TEST_F(ShippedGrowth, LevelRowsAreWellFormedToLevelTwoHundred) {
    const DbLvUnit& cards = *DbLvUnit::instance();
    const int topCard = cards.GetMaxLevel();
    // The open levels are taken to rise from slot to slot, so the last one decides whether a card
    // can open them all.
    EXPECT_GE(topCard, DbLvAbility::CardAbilOpenLevels.back()) << "the last ability slot must open";
    ExpectPricesEndAtTheTop(cards, topCard, {DbLvUnit_Int::token, DbLvUnit_Int::gold});
    for (int level = 1; level <= kLevelsChecked; ++level) EXPECT_EQ(cards.IsMaxLevel(level), level >= topCard);

    const DbLvAbility& abilities = *DbLvAbility::instance();
    ExpectPricesEndAtTheTop(abilities, abilities.GetMaxLevel(), {DbLvAbility_Int::token, DbLvAbility_Int::gold});

    const DbLvItem& items = *DbLvItem::instance();
    // The last row is the top level, and its price must be 0 because nothing follows it.
    const int topItem = items.GetKeys().back();
    ExpectPricesEndAtTheTop(items, topItem, {DbLvItem_Int::scroll, DbLvItem_Int::cost});
    for (int grade : DbGrade::instance()->GetKeys()) {
        // An item levels within its grade and asks for the next grade at its grade's top level.
        const int top = DbGrade::instance()->GetInt(grade, DbGrade_Int::maxLevel_item);
        // If a grade ends at level 10, row 9 may ask for that grade at most, and row 10 must ask
        // for a higher one. That is what stops an item at its grade's limit.
        EXPECT_LE(items.GetInt(top - 1, DbLvItem_Int::grade), grade);
        // A grade that ends on the last row has no next grade to ask for.
        if (top < topItem) {
            EXPECT_GT(items.GetInt(top, DbLvItem_Int::grade), grade) << "grade " << grade;
        }
    }

    // The highest user level is the level after the last row, and a player takes as many talent steps.
    const int topUser = DbLvUser::instance()->GetKeys().back() + 1;
    // A user row stands for the step to the next level, so N rows lead to level N + 1. The talent
    // table goes one row further, and that last row must cost 0.
    EXPECT_EQ(DbTalent::instance()->GetKeys().back(), topUser);
    ExpectPricesEndAtTheTop(*DbTalent::instance(), topUser, {DbTalent_Int::cost});
}

TEST_F(ShippedGrowth, EveryCardLevelsToTheTopOpeningItsFiveAbilities) {
    int levelled = 0;
    for (CardType type : {CardType::Leader, CardType::Normal, CardType::Wyvel}) {
        for (int cardId : CardsOfType(type)) {
            // A card without a token type has no tokens to level with. The count at the end makes
            // sure that this does not skip too many.
            if (DbCard::instance()->GetInt(cardId, DbCard_Int::tokenType) == 0) continue;
            SCOPED_TRACE(cardId);
            ++levelled;
            const std::shared_ptr<Card> card = AddCard(cardId);
            // Gives exactly what the card says it can still use, not a large round number. The
            // zero count at the end then proves that this figure is right.
            data->AddToken(Token(cardId, card->GetMaxRestToken()), false);
            // Each card's climb to the top alone costs tens of millions.
            data->user()->gold = kRich;
            const CardStatCalc calc(card.get(), data->user());
            // Starting from 0 makes level 1 prove that its stats are positive; each later level
            // must beat the one before.
            float hp = 0, atk = 0;
            for (int level = 1; level <= kLevelsChecked; ++level) {
                // A level that the card cannot reach still reads as a number, for a saved profile may hold it.
                const float nextHp = calc.GetStat(DbStatType::Hp, level),
                            nextAtk = calc.GetStat(DbStatType::Atk, level);
                // Comes before the comparisons, because an infinite value would pass as greater
                // than the last level.
                ASSERT_TRUE(std::isfinite(nextHp) && std::isfinite(nextAtk)) << level;
                EXPECT_GT(nextHp, hp) << level;
                EXPECT_GT(nextAtk, atk) << level;
                hp = nextHp;
                atk = nextAtk;
            }

            // Read before the card levels up, to compare with the grown card below.
            const float levelOneHp = CardStatCalc(card.get(), data->user()).GetStat(DbStatType::Hp);
            while (!card->isMaxLevel()) {
                data->LevelUpCard(card->id, Done());
                // Also ends the loop: a refused level-up would leave the card below its top for
                // good.
                ASSERT_TRUE(Succeeded()) << "level " << card->level;
                for (int slot = 0; slot < Card::kAbilityCount; ++slot) {
                    // Checks both directions: a slot is above level 0 from its opening level on,
                    // and still at 0 before it.
                    EXPECT_EQ(card->GetAbilLevel(slot) > 0, card->level >= DbLvAbility::GetAbilOpenLevel(slot));
                    EXPECT_GT(DbCard::instance()->GetAbilId(cardId, slot), 0);
                }
            }
            // Every slot levels to its top, and the card is stronger for all of it.
            data->AddToken(Token(cardId, card->GetMaxRestToken()), false);
            for (int slot = 0; slot < Card::kAbilityCount; ++slot) {
                while (!card->IsAbilMaxLevel(slot)) {
                    data->LevelUpAbil(card->id, slot, Done());
                    ASSERT_TRUE(Succeeded()) << "slot " << slot;
                }
            }
            const CardStatCalc top(card.get(), data->user());
            EXPECT_GT(top.GetStat(DbStatType::Hp), levelOneHp);
            // What the card shows is what its unit fights with.
            const std::vector<CardStatCalcData> fought = top.MakeDataArr();
            // Starts at 1, so entry 0 is left out. The index in fought is the number of the
            // DbStatType.
            for (int stat = 1; stat < CardStatCalcData::kStatCount; ++stat) {
                EXPECT_FLOAT_EQ(top.GetStat(static_cast<DbStatType>(stat)), fought[stat].GetStat(card->level))
                    << "stat " << stat;
            }
            EXPECT_EQ(card->GetTokenCount(), 0) << "the tokens that the card may still use were all it needed";
        }
    }
    EXPECT_GE(levelled, 16) << "the leader, twelve minions and three Wyvels";
    EXPECT_THAT(log.problems, testing::IsEmpty());
}

TEST_F(ShippedGrowth, WyvelsComposeAtEveryGradeAndStopAtTheTop) {
    const std::vector<int> wyvels = CardsOfType(CardType::Wyvel);
    ASSERT_GE(wyvels.size(), 2u);
    for (int grade : DbGrade::instance()->GetKeys()) {
        SCOPED_TRACE(grade);
        // The ids are kept because the mix takes both cards from the user, and the lookups below
        // must then find neither.
        const int first = AddCard(wyvels[0], grade)->id, second = AddCard(wyvels[1], grade)->id;
        data->MixCards(first, second, Done());
        ASSERT_TRUE(Succeeded());
        EXPECT_FALSE(data->GetUserCard(first) || data->GetUserCard(second));
        const std::shared_ptr<Card> mixed = data->user()->cards.back();
        EXPECT_TRUE(mixed->isWyvel());
        // Either result is right: two of grade 2 may give grade 2 or 3. At the top grade the check
        // below leaves just the same grade, as the next has no row.
        EXPECT_THAT(mixed->grade, testing::AnyOf(grade, grade + 1));
        EXPECT_TRUE(DbGrade::instance()->HasData(mixed->grade));
        // Its skill is the one of its grade, which casts sooner the higher the grade.
        const DbCardSkill& skills = *DbCardSkill::instance();
        ASSERT_GT(mixed->skill(), 0);
        EXPECT_EQ(skills.GetInt(mixed->skill(), DbCardSkill_Int::level), mixed->grade);
        if (mixed->grade > 1) {
            // The same skill type one grade down, so the cooldowns compared differ by grade alone.
            const int lower = skills.GetSkillId(mixed->skillType, mixed->grade - 1);
            EXPECT_LT(skills.GetFloat(mixed->skill(), DbCardSkill_Float::cool),
                      skills.GetFloat(lower, DbCardSkill_Float::cool));
        }
    }
}

TEST_F(ShippedGrowth, ItemsOfEveryTypeAndGradeLevelComposeAndBreakUp) {
    const DbGrade& grades = *DbGrade::instance();
    std::set<int> types;
    // Collected over the whole table and checked after the loops, since a single item need not
    // carry a skill.
    bool carriesSkill = false;
    for (int itemId : DbItem::instance()->GetKeys()) {
        types.insert(DbItem::instance()->GetInt(itemId, DbItem_Int::type));
        carriesSkill |= DbItem::instance()->GetInt(itemId, DbItem_Int::cardskill_id) > 0;
        for (int grade : grades.GetKeys()) {
            SCOPED_TRACE(testing::Message() << "item " << itemId << " grade " << grade);
            const std::shared_ptr<Item> item = AddItem(itemId, grade);
            EXPECT_EQ(std::ssize(item->secondaryStats()), grade);
            EXPECT_GT(item->statValue(), 0);

            // A fresh item breaks up into scrolls and gold.
            int scrolls = 0, gold = 0;
            // This only asks for the reward; the item stays with the user and is levelled next.
            EXPECT_TRUE(item->GetDecomposeReward(scrolls, gold));
            EXPECT_GT(scrolls, 0);
            EXPECT_GT(gold, 0);

            // Scrolls go by item type and are added for each item and grade. The gold is not
            // filled up again in this test, so kRich has to pay for all of it.
            data->AddScroll(Scroll(item->typeInt(), 100'000), false);
            const float before = item->statValue();
            while (item->canLevelUp()) {
                data->LevelUpItem(item->id, Done());
                ASSERT_TRUE(Succeeded());
            }
            EXPECT_EQ(item->level, grades.GetInt(grade, DbGrade_Int::maxLevel_item));
            EXPECT_GT(item->statValue(), before);

            // Three of a grade make one of the next, for the grade's price.
            const std::shared_ptr<Item> a = AddItem(itemId, grade), b = AddItem(itemId, grade);
            // Read before the upgrade, which changes the item's grade.
            const bool top = item->isMaxGrade();
            data->UpgradeItem(item->id, a->id, b->id, Done());
            // The upgrade must succeed exactly when the grade is not the top one; a refused one
            // leaves the grade as it was.
            EXPECT_NE(Succeeded(), top);
            EXPECT_EQ(item->grade, top ? grade : grade + 1);

            // This callback also takes three numbers, so Done() is replaced by a lambda that sets
            // the same answer.
            data->DecomposeItem(item->id, [this](bool success, int, int, int) { answer = success; });
            EXPECT_TRUE(answer == true);
            EXPECT_FALSE(data->GetUserItem(item->id));
        }
    }
    EXPECT_EQ(types, (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(carriesSkill);
}

TEST_F(ShippedGrowth, TalentsGoUpToTheHighestUserLevel) {
    User& user = *data->user();
    // Talent steps are limited by the user's level, so the level is set straight to the highest
    // one.
    user.level = DbLvUser::instance()->GetKeys().back() + 1;
    int steps = 0;
    while (user.canTalentUp()) {
        data->TalentUp(Done());
        ASSERT_TRUE(Succeeded());
        ++steps;
    }
    EXPECT_EQ(user.talent, user.level);
    // Talent starts at 1, so a user of level 50 takes 49 steps.
    EXPECT_EQ(steps, user.level - 1);
    for (int type : DbTalentType::instance()->GetKeys()) EXPECT_GT(user.GetTalentLevel(type), 10) << type;
}

}  // namespace
}  // namespace Ostrevan::Testing
