/*
 * Creates, loads and saves the profile, sets the game clock from it, and answers lookups in the
 * lists it owns. A loaded profile goes through `FromConvert`, which repairs its lists, and then
 * `Init`, which applies its clock offset. Cards and items are found by instance id, and the
 * multiplayer lists are built from those lookups. What concerns the league is read through
 * `LeagueLoan::current` and comes back null or 0 without one.
 */
#include "player/user.h"

#include <algorithm>

#include "core/tables/db_trap.h"
#include "engine/base/field_types.h"
#include "engine/services/wall_clock.h"
#include "player/profile_owner.h"
#include "player/server_time_util.h"

namespace Ostrevan {
namespace {

constexpr int kStartingCards[] = {Card::kLeaderCardId, 201, 203, 207};
constexpr int kLastTutorial = 4;
constexpr size_t kShortUuidLength = 12;

// Reads `id` through each pointer, so the list must hold no null. `FromConvert` removes them for
// this reason.
template <class Owned>
std::shared_ptr<Owned> FindOwned(const std::vector<std::shared_ptr<Owned>>& list, int instanceId) {
    const auto found = std::ranges::find(list, instanceId, &Owned::id);
    return found == list.end() ? nullptr : *found;
}

}  // namespace

std::shared_ptr<User> User::MakeNew() {
    auto user = std::make_shared<User>();
    for (const int cardId : kStartingCards) {
        user->cards.push_back(std::make_shared<Card>(cardId));
        // The size after the push gives ids 1 to 4. The default deck names 2, 3 and 4, and
        // `_newCardId` starts at 5, so a fifth starting card would clash with the first id handed
        // out later.
        user->cards.back()->id = static_cast<int>(user->cards.size());
    }
    return user;
}

std::shared_ptr<User> User::FromConvert(std::string_view text) {
    std::optional<User> user = ParseRecord<User>(text);
    if (!user) return nullptr;
    std::erase(user->cards, nullptr);
    std::erase(user->items, nullptr);
    // A saved deck may have another length. Missing slots become 0, which stands for an empty
    // slot.
    user->deck.cards.resize(Deck::CardSize);
    return std::make_shared<User>(std::move(*user));
}

std::string User::ToJsonText() const {
    return ToJson(*this).Dump();
}

void User::Init() {
    // Goes first, so that anything after it that reads the game clock gets this profile's offset.
    ApplyUnixtimeOffset();
    infiniteTower.UpdateMembers();
    sprint.UpdateRankers();
    sprint.UpdateEnemyData();
}

void User::ApplyUnixtimeOffset() {
    // Zero means not chosen yet. The default is kept in the profile, so later loads use the same
    // base.
    if (unixtimeBaseTicks == 0) unixtimeBaseTicks = ServerTimeUtil::GetDefaultBaseTicks();
    ServerTimeUtil::instance()->SetUnixtimeOffset(unixtimeOffset, unixtimeBaseTicks);
}

void User::SetCloudSaveTimeOffset(double networkTime) {
    cloudSaveTimeOffset = ToInt(ServerTimeUtil::instance()->Now() - networkTime);
}

void User::ApplyCloudLoadTimeOffset(double networkTime) {
    // With a saved lead of 100 and a steady clock that is 200 ahead of the network here, the
    // offset becomes -100, which leaves the game clock 100 ahead again.
    unixtimeOffset = cloudSaveTimeOffset - ToInt(WallClock::Steady() - networkTime);
    ApplyUnixtimeOffset();
}

std::string User::UUID_SHORT() {
    if (uuid.empty() && IProfileOwner::current) uuid = IProfileOwner::current->MakeUuid();
    // The last 12 characters. `std::min` keeps the unsigned subtraction from wrapping round when
    // the text is shorter, and it is then returned whole.
    return uuid.substr(uuid.size() - std::min(uuid.size(), kShortUuidLength));
}

bool User::TutorialCleared() const {
    return tutorial > kLastTutorial;
}

// Stored fields are tried first, then computed properties. Fields whose key starts with an
// underscore, or whose type is not `int`, are passed over: `savedTime`, a double, gives 0.
int User::GetPropValue(std::string_view propName) {
    for (const RecordType::Field& field : static_cast<const RecordType&>(TypeOfField<User>()).Fields()) {
        // Types are compared by the address of their descriptor. The raw read at the field's
        // offset below is valid only because of this test.
        const bool isPublicInt = !field.key.starts_with('_') && &field.type() == &TypeOfField<int>();
        if (field.key == propName && isPublicInt)
            return *reinterpret_cast<const int*>(reinterpret_cast<const char*>(this) + field.offset);
    }
    // Every getter here runs before the search starts, whichever name was asked for, so the list
    // should hold only getters that change nothing.
    const std::pair<std::string_view, int> properties[] = {
        {"leader", leader()},         {"maxExp", maxExp()},         {"talentUpCost", talentUpCost()},
        {"energyCool", energyCool()}, {"energyTick", energyTick()}, {"energyLimit", energyLimit()},
        {"maxTier", maxTier()},
    };
    for (const auto& [key, value] : properties) {
        if (key == propName) return value;
    }
    // Kept out of the list above because it may rewrite `energy` and `energyTimer`.
    return propName == "nextEnergyTickRestTime" ? nextEnergyTickRestTime() : 0;
}

std::shared_ptr<Card> User::FindCard(int instanceId) const {
    return FindOwned(cards, instanceId);
}

std::shared_ptr<Item> User::FindItem(int instanceId) const {
    return FindOwned(items, instanceId);
}

// An item's `card_id` is matched with the instance id of the card that carries it, as
// `GetMultiplayCards` passes it. A card's own `card_id` is its id in the card table.
std::vector<std::shared_ptr<Item>> User::FindItemsOfCard(int cardDotId) const {
    std::vector<std::shared_ptr<Item>> carried;
    std::ranges::copy_if(items, std::back_inserter(carried),
                         [cardDotId](const auto& item) { return item->card_id == cardDotId; });
    return carried;
}

int User::leader() const {
    const auto card = std::ranges::find_if(cards, &Card::isLeader);
    return card == cards.end() ? 0 : (*card)->id;
}

bool User::IsEquippedCard(int instanceId) const {
    return std::ranges::count(deck.cards, instanceId) > 0;
}

std::vector<TokenRoom> User::GetTokenRooms() const {
    std::vector<TokenRoom> rooms;
    for (const std::shared_ptr<Card>& card : cards) {
        if (const int room = card->GetMaxRestToken(); room > 0) rooms.push_back({card->card_id, room});
    }
    return rooms;
}

// The leader comes first, then the deck in slot order. Empty slots and ids without a card are left
// out, so an entry's position does not tell its slot.
std::vector<Multiplay_Card> User::GetMultiplayCards() const {
    std::vector<int> ids{leader()};
    ids.insert(ids.end(), deck.cards.begin(), deck.cards.end());
    std::vector<Multiplay_Card> list;
    for (const int instanceId : ids) {
        const std::shared_ptr<Card> card = instanceId == 0 ? nullptr : FindCard(instanceId);
        if (card) list.emplace_back(*card).items = GetMultiplayCardItems(instanceId);
    }
    return list;
}

std::vector<Base_Item> User::GetMultiplayCardItems(int cardDotId) const {
    std::vector<Base_Item> list;
    for (const std::shared_ptr<Item>& item : FindItemsOfCard(cardDotId)) list.push_back(*item);
    return list;
}

// The first owned trap whose table type is `Racing`. It is null without a current profile owner
// too, even if such a trap is owned.
Trap* User::waveBase() {
    const auto trap = std::ranges::find(traps, static_cast<int>(DbTrap_Type::Racing), [](const Trap& own) {
        return DbTrap::instance()->GetInt(own.trap_id, DbTrap_Int::type);
    });
    return trap == traps.end() || !IProfileOwner::current ? nullptr : &*trap;
}

void User::SetTrapsForTutorial() {
    // A base at level 7 drops to 1 and 7 is remembered. A second call finds level 1 and does
    // nothing, so the 7 is not overwritten.
    if (waveBase() && waveBase()->level > 1) _realWaveBaseLevel = std::exchange(waveBase()->level, 1);
}

bool User::CanFreeLevelUpTrap(int trapId) {
    const Trap* base = waveBase();
    // With 7 remembered, the base levels up free from 1 through 6 and no further.
    return _realWaveBaseLevel > 0 && base && base->trap_id == trapId && base->level < _realWaveBaseLevel;
}

League* User::GetLeague(int type) const {
    // Without a loan the records stay hidden, even when `leagues` holds one of this type.
    if (!LeagueLoan::current) return nullptr;
    const auto found = std::ranges::find(leagues, type, &League::type);
    return found == leagues.end() ? nullptr : const_cast<League*>(&*found);
}

LeagueLog* User::attackInfo() const {
    return LeagueLoan::current ? LeagueLoan::current->attackInfo : nullptr;
}

int User::GoldPerHourInChest() const {
    return LeagueLoan::current ? LeagueLoan::current->goldPerHourInChest : 0;
}

int User::MaxGoldInChest() const {
    return LeagueLoan::current ? LeagueLoan::current->maxGoldInChest : 0;
}

int User::GetBoxKeyLimit() const {
    int max = 0, rechargeNextTime = 0, rechargeRestTime = 0;
    bool onRecharging = false, hasRechargeRestTime = false;
    return GetBoxKeyLimit(max, onRecharging, rechargeNextTime, hasRechargeRestTime, rechargeRestTime);
}

int User::GetBoxKeyLimit(int& max, bool& onRecharging, int& rechargeNextTime, bool& hasRechargeRestTime,
                         int& rechargeRestTime) const {
    // Every output is reset before the early return, so callers can read them all without a loan.
    // With one, 3 keys of 5 and 120 seconds left report recharging and a rest time of 120.
    // `rechargeNextTime` stays 0 on every path.
    onRecharging = hasRechargeRestTime = false;
    max = rechargeNextTime = rechargeRestTime = 0;
    const LeagueLoan* loan = LeagueLoan::current;
    if (!loan) return 0;
    max = loan->boxKeyMax;
    onRecharging = boxKey < max;
    hasRechargeRestTime = onRecharging && loan->boxKeyRechargeRestTime > 0;
    if (hasRechargeRestTime) rechargeRestTime = loan->boxKeyRechargeRestTime;
    return boxKey;
}

int User::GetGoldKeyLimit(int& max, bool& onRecharging, int& rechargeNextTime, bool& hasRechargeRestTime,
                          int& rechargeRestTime) const {
    // Reports no keys and no recharge, whatever `goldKey` holds.
    onRecharging = hasRechargeRestTime = false;
    return max = rechargeNextTime = rechargeRestTime = 0;
}

}  // namespace Ostrevan
