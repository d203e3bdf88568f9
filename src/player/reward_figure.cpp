/*
 * Reads reward bundles from table cells, adds them together, turns their random entries into fixed
 * ones and picks the main reward that stands for the whole. The main reward is a cache in `_main`:
 * `Update` fills it through `GetRewardType`, and `Main` fills it on first read if it is still
 * marked stale. `Add` and `CopyTo` set that mark on the bundle they change. A bundle with random
 * scrolls or tokens goes through `Generates`, which replaces both lists with what was drawn.
 */
#include "player/reward_figure.h"

#include <map>

#include "core/tables/db_scroll.h"
#include "engine/base/field_types.h"
#include "engine/base/log.h"
#include "player/amounts.h"
#include "player/null_text.h"
#include "player/profile_owner.h"
#include "player/random_pick.h"
#include "player/user.h"

namespace Ostrevan {
namespace {

// In the order in which one of them becomes the main reward.
constexpr std::pair<RewardType, int RewardFigure::*> kAmounts[] = {
    {RewardType::Revival, &RewardFigure::revival}, {RewardType::GoldKey, &RewardFigure::goldKey},
    {RewardType::BoxKey, &RewardFigure::boxKey},   {RewardType::Gem, &RewardFigure::gem},
    {RewardType::Gold, &RewardFigure::gold},       {RewardType::Energy, &RewardFigure::energy},
    {RewardType::Exp, &RewardFigure::exp},
};

// A table asks for a few dozen at most; a saved bundle may say anything.
constexpr int kMostDraws = 10000;

// The entries come by value, so a bundle can be added to itself: the copy is complete before `to`
// grows.
template <class Entry>
void Append(std::vector<Entry>& to, std::vector<Entry> entries) {
    std::ranges::move(entries, std::back_inserter(to));
}

// A random entry stays apart, since merging it would lose its draws.
template <class Kind>
void MergeStacks(std::vector<Kind>& to, std::vector<Kind> entries) {
    for (const Kind& entry : entries) {
        // Looked up again for each entry, because `push_back` may move the list and because an
        // entry added a moment ago can be the match. With 3 of kind 7 held, a fixed 2 of kind 7
        // makes one entry of 5.
        const auto same =
            std::ranges::find_if(to, [&](const Kind& own) { return own.IsFixed() && own.type == entry.type; });
        if (entry.IsFixed() && same != to.end()) {
            AddAmount(same->stack, entry.stack);
        } else {
            to.push_back(entry);
        }
    }
}

int CountFixed(const auto& stacks) {
    int sum = 0;
    for (const Stack& entry : stacks) AddAmount(sum, entry.IsFixed() ? entry.stack : 0);
    return sum;
}

int CountAtMost(const auto& stacks) {
    int sum = CountFixed(stacks);
    for (const Stack& entry : stacks) {
        // Multiplied in 64 bits, since two large ints could overflow. A fixed 5 and three draws of
        // up to 4 give 17. Testing both factors keeps two negative ones from adding a positive
        // product.
        if (!entry.IsFixed() && entry.count > 0 && entry.max > 0) AddAmount(sum, int64_t{entry.count} * entry.max);
    }
    return sum;
}

int DrawCount(const Stack& entry) {
    // A count of zero or less comes back as it is, and the loops that use it then draw nothing.
    return entry.IsFixed() ? 0 : std::min(entry.count, kMostDraws);
}

int DrawAmount(const Stack& entry) {
    // The upper bound of `Range` is exclusive, so the 1 makes `max` reachable: 2 to 4 can give 2,
    // 3 or 4.
    return Random::Range(entry.min, entry.max + 1);
}

}  // namespace

std::shared_ptr<RewardFigure> RewardFigure::MakeFromDbJson(std::string_view dbJson) {
    if (dbJson.empty() || IsNullText(dbJson)) return nullptr;
    // Cells hold their quotes doubled, so {""gold"":5} must become {"gold":5} before it can be
    // parsed.
    std::optional<RewardFigure> figure = ParseRecord<RewardFigure>(ReplaceAll(dbJson, "\"\"", "\""));
    if (!figure) {
        // A cell that cannot be parsed gives null like an empty one; only the log tells them
        // apart.
        Log::Error("Not a reward: {}", dbJson);
        return nullptr;
    }
    figure->Update();
    return std::make_shared<RewardFigure>(std::move(*figure));
}

void RewardFigure::Update() const {
    // `GetRewardType` does more than return the type: it also writes the key and count of its
    // choice into `_main`, which is mutable for this purpose.
    _main.type = GetRewardType();
    _main.nonZero = _main.type != RewardType::None;
    _main.updated = true;
}

const RewardFigure::MainReward& RewardFigure::Main() const {
    if (!_main.updated) Update();
    return _main;
}

// Listed goods win over plain amounts, and the first entry of the first list that has one is
// taken. A bundle of 100 gold and one item therefore shows the item.
RewardType RewardFigure::GetRewardType() const {
    for (const RewardType type :
         {RewardType::Unit, RewardType::Item, RewardType::Scroll, RewardType::Token, RewardType::Buff}) {
        const std::optional<RewardEntry> entry = GetEntry(type, 0);
        if (!entry) continue;
        _main.dbKey = entry->dbKey;
        if (type == RewardType::Scroll || type == RewardType::Token) _main.count = entry->count;
        return type;
    }
    // Amounts below 1 are passed over. With 50 gold and 5 gems the result is Gem with a count of
    // 5, as Gem stands earlier in `kAmounts`.
    for (const auto& [type, field] : kAmounts) {
        if (this->*field < 1) continue;
        _main.count = this->*field;
        return type;
    }
    return RewardType::None;
}

int RewardFigure::GetAmount(RewardType type) const {
    const auto* amount = std::ranges::find(kAmounts, type, [](const auto& entry) { return entry.first; });
    // Types that are kept as lists are not in `kAmounts` and so give 0; `GetEntry` serves those.
    return amount == std::end(kAmounts) ? 0 : this->*amount->second;
}

// `number` counts from 0. A negative number, one past the end, or a type without a list gives no
// entry, which is how `GetRewardType` finds out that a list is empty.
std::optional<RewardEntry> RewardFigure::GetEntry(RewardType type, int number) const {
    const auto has = [number](const auto& list) { return number >= 0 && number < std::ssize(list); };
    // Both types read the same `cards` list, and the type asked for is not compared with the card
    // itself.
    const bool isCard = type == RewardType::Unit || type == RewardType::Wyvel;
    if (isCard && has(cards)) return RewardEntry{cards[number].card_id, cards[number].grade};
    if (type == RewardType::Item && has(items)) return RewardEntry{items[number].item_id, items[number].grade};
    if (type == RewardType::Scroll && has(scrolls)) return RewardEntry{scrolls[number].type, 0, scrolls[number].stack};
    if (type == RewardType::Token && has(tokens)) return RewardEntry{tokens[number].type, 0, tokens[number].stack};
    if (type == RewardType::Buff && has(buffs)) return RewardEntry{static_cast<int>(buffs[number].type)};
    return std::nullopt;
}

void RewardFigure::Add(const RewardFigure* addition) {
    if (!addition) return;
    // Cards, items and buffs below are appended one by one, while scrolls and tokens of the same
    // kind are merged into stacks.
    for (const auto& [type, field] : kAmounts) AddAmount(this->*field, addition->*field);
    Append(cards, addition->cards);
    Append(items, addition->items);
    MergeStacks(scrolls, addition->scrolls);
    MergeStacks(tokens, addition->tokens);
    Append(buffs, addition->buffs);
    // What was added may outrank the old choice, as a gem does in a bundle of gold, so the next
    // read must choose again.
    _main.updated = false;
}

// Overwrites the goods of `to` instead of adding to them. The fields that only the league shows
// keep the values they had in `to`.
void RewardFigure::CopyTo(RewardFigure& to) const {
    for (const auto& [type, field] : kAmounts) to.*field = this->*field;
    to.cards = cards;
    to.items = items;
    to.scrolls = scrolls;
    to.tokens = tokens;
    to.buffs = buffs;
    to._main.updated = false;
}

int RewardFigure::GetScrollCount() const {
    // Random entries count as 0 here until they have been drawn.
    return CountFixed(scrolls);
}
int RewardFigure::GetTokenCount() const {
    return CountFixed(tokens);
}
int RewardFigure::GetMaxScrollCount() const {
    return CountAtMost(scrolls);
}
int RewardFigure::GetMaxTokenCount() const {
    return CountAtMost(tokens);
}

void RewardFigure::Generates() {
    GenerateScrolls();
    GenerateTokens();
}

void RewardFigure::GenerateScrolls() {
    // The old entries are taken out first, so that the results can go into `scrolls` while the
    // loop reads the old list.
    const std::vector<Scroll> entries = std::exchange(scrolls, {});
    const std::vector<int>& kinds = DbScroll::instance()->GetKeys();
    if (kinds.empty()) return;
    for (const Scroll& entry : entries) {
        if (entry.IsFixed()) scrolls.emplace_back(entry.type, entry.stack);
        for (int draw = 0; draw < DrawCount(entry); ++draw) {
            const int kind = PickRandomId(kinds);
            const int amount = DrawAmount(entry);
            // Each draw becomes an entry of its own, even when two draws hit the same kind. Draws
            // that come to nothing are left out.
            if (kind > 0 && amount > 0) scrolls.emplace_back(kind, amount);
        }
    }
}

void RewardFigure::GenerateTokens() {
    if (tokens.empty()) return;
    // Measured before the list changes, since this may be the idle chest's own bundle, which counts against the room.
    std::vector<TokenRoom> eligible = CurrentUser() ? CurrentUser()->GetTokenRooms() : std::vector<TokenRoom>();
    const std::vector<Token> entries = std::exchange(tokens, {});
    if (eligible.empty()) return;

    // Tokens drawn so far for each card, shared by all entries, so that two entries cannot fill
    // the same room twice.
    std::map<int, int> given;
    for (const Token& entry : entries) {
        if (entry.IsFixed()) tokens.push_back(entry);
        // Stops early once no card has room left.
        for (int draw = 0; draw < DrawCount(entry) && !eligible.empty(); ++draw) {
            const auto picked = eligible.begin() + Random::Range(0, static_cast<int>(eligible.size()));
            const int cardId = picked->cardId;
            const int need = std::max(picked->room - given[cardId], 0);
            const int amount = std::min(DrawAmount(entry), need);
            // A card whose room is used up leaves the draw. With room for 10, a draw of 7 leaves
            // 3; a following draw of 5 is cut to 3 and removes the card. `picked` is invalid after
            // the erase, hence the copies of its values above.
            if (amount == need) eligible.erase(picked);
            given[cardId] += amount;
            tokens.emplace_back(cardId, amount);
        }
    }
}

}  // namespace Ostrevan
