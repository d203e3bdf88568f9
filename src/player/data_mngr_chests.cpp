// The chests of a stage or a race.
#include "core/tables/db_chest.h"
#include "core/tables/db_scroll.h"
#include "engine/math/random.h"
#include "player/data_mngr.h"
#include "player/random_pick.h"

namespace Ostrevan {

namespace {

// GenerateGoals makes this many chests, and CollectGoals compares the reached goals with the same
// number.
constexpr int kGoalCount = 3;

// Both ends can be drawn: 2 and 5 give 2, 3, 4 or 5.
int DrawBetween(const DbChest_Record& row, DbChest_Int min, DbChest_Int max) {
    return DataMngr::GetRandom(row.GetInt(min), row.GetInt(max));
}

// Each fills the chest, unless its kind cannot be given.

bool DrawTokens(const DbChest_Record& row, const User* user, const std::vector<Token>& otherTokens,
                RewardFigure& chest) {
    const std::vector<TokenRoom> rooms = user ? user->GetTokenRooms() : std::vector<TokenRoom>();
    if (rooms.empty()) return false;
    // The pair is copied, so the subtraction below changes just this chest's view of the room.
    auto [cardId, room] = rooms[Random::Range(0, static_cast<int>(rooms.size()))];
    for (const Token& other : otherTokens) {
        // Tokens promised by earlier chests of the same batch use up room, though the player does
        // not hold them yet.
        if (other.type == cardId) room -= other.stack;
    }
    // With room for 10 and earlier chests holding 4 and 3, 3 are left, so a draw of 5 gives 3.
    // When nothing is left, the count is 0 or less and the token kind counts as one that cannot be
    // given.
    const int count = std::min(DrawBetween(row, DbChest_Int::token_min, DbChest_Int::token_max), room);
    if (count > 0) chest.tokens.emplace_back(cardId, count);
    return count > 0;
}

bool DrawScrolls(const DbChest_Record& row, RewardFigure& chest) {
    // There must be at least one key to pick from.
    if (DbScroll::instance()->GetKeys().empty()) return false;
    const int kind = PickRandomId(DbScroll::instance()->GetKeys());
    chest.scrolls.emplace_back(kind, DrawBetween(row, DbChest_Int::scroll_min, DbChest_Int::scroll_max));
    return true;
}

// The grade is drawn straight from the range, whereas DrawWyvel leaves that draw to the grade
// table.
bool DrawItem(const DbChest_Record& row, RewardFigure& chest) {
    const std::optional<Item> item =
        DataMngr::GetRandomItem(row.GetInt(DbChest_Int::item_grade_min), row.GetInt(DbChest_Int::item_grade_max));
    if (item) chest.items.push_back(*item);
    return item.has_value();
}

bool DrawWyvel(const DbChest_Record& row, RewardFigure& chest) {
    const std::optional<Card> wyvel =
        DataMngr::GetRandomWyvel(row.GetInt(DbChest_Int::wyvel_grade_min), row.GetInt(DbChest_Int::wyvel_grade_max));
    if (wyvel) chest.cards.push_back(*wyvel);
    return wyvel.has_value();
}

}  // namespace

// Gives no chest only when the row is null; otherwise gold fills a chest that no other kind has
// filled.
std::optional<RewardFigure> DataMngr::GenerateGoal(const DbChest_Record* row,
                                                   const std::vector<Token>& otherTokens) const {
    if (!row) return std::nullopt;

    // A kind that is hit but cannot be given leaves the roll below zero, and so passes its turn to the next.
    float roll = Random::Value();
    // Compares the roll with the chance and lowers it for the next column. With chances 0.2 and
    // 0.3, a roll of 0.35 misses the first, becomes 0.15 and hits the second. A chance of 0 fails
    // before the roll is touched, so such a kind is not given even when an earlier one passes its
    // turn on.
    const auto isHit = [&](DbChest_Float column) {
        const float chance = row->GetFloat(column);
        return chance > 0 && std::exchange(roll, roll - chance) < chance;
    };
    RewardFigure chest;
    // The order of these lines is the order in which the chances are used up, and a draw runs only
    // after its own column is hit.
    const bool filled = (isHit(DbChest_Float::token_chance) && DrawTokens(*row, user(), otherTokens, chest)) ||
                        (isHit(DbChest_Float::scroll_chance) && DrawScrolls(*row, chest)) ||
                        (isHit(DbChest_Float::item_chance) && DrawItem(*row, chest)) ||
                        (isHit(DbChest_Float::wyvel_chance) && DrawWyvel(*row, chest));
    if (!filled) chest.gold = DrawBetween(*row, DbChest_Int::gold_min, DbChest_Int::gold_max);
    return chest;
}

std::vector<RewardFigure> DataMngr::GenerateChests(const DbChest_Record* row, int count) const {
    std::vector<RewardFigure> chests;
    std::vector<Token> tokens;
    while (row && std::ssize(chests) < count) {
        // The row is known to be there, so the result can be dereferenced. The reference is used
        // just within this pass, because the next emplace_back may move the chests.
        const RewardFigure& chest = chests.emplace_back(*GenerateGoal(row, tokens));
        tokens.insert(tokens.end(), chest.tokens.begin(), chest.tokens.end());
    }
    return chests;
}

std::vector<RewardFigure> DataMngr::GenerateGoals(int chestId) const {
    // A null record gives an empty list.
    return GenerateChests(DbChest::instance()->GetRecord(chestId), kGoalCount);
}

bool DataMngr::CollectGoals(Progress& progress, const std::vector<bool>& goals, RewardFigure& reward) {
    // Runs from the last index down to 0, and the smaller size keeps it inside both lists. The
    // test comes before the decrement, so the unsigned index does not wrap within the loop.
    for (size_t index = std::min(goals.size(), progress.goals.size()); index-- > 0;) {
        if (!goals[index]) continue;
        reward.Add(&progress.goals[index]);
        _user->actCounter.IncStageGoalGet();
    }
    // The chests are dropped whether reached or not, so a second call adds nothing to the reward.
    progress.goals.clear();
    // True for a list of exactly kGoalCount entries that are all true; a shorter or longer list
    // gives false.
    return goals == std::vector<bool>(kGoalCount, true);
}

}  // namespace Ostrevan
