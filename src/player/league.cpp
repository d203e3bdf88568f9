/*
 * Answers questions about a league record and its battles from the stored fields, the tier table
 * and the server clock. Tiers are found from points and cached in mutable fields, so even const
 * getters write to the record. The box methods turn on how many reset days have passed since the
 * last theft, which decides whether the stolen amounts still count. A battle log can also build a
 * profile for its opponent, using the cleaned name.
 */
#include "player/league.h"

#include <chrono>

#include "core/tables/db_tier.h"
#include "core/tables/json_helper.h"
#include "core/text/db_local.h"
#include "core/text/name_validator.h"
#include "player/amounts.h"
#include "player/profile_owner.h"
#include "player/server_time_util.h"
#include "player/user.h"

namespace Ostrevan {
namespace {

// Followed by the words for days, hours, minutes and seconds.
constexpr int kTimeAgoLocalId = 1000000000;

const ServerTimeUtil& Clock() {
    return *ServerTimeUtil::instance();
}

// The search climbs or falls from the tier last found; a record not yet placed starts at the lowest tier.
int UpdateTier(int& cached, int point) {
    const DbTier& tiers = *DbTier::instance();
    if (!tiers.HasData(cached) && !tiers.GetKeys().empty()) cached = tiers.GetKeys().front();
    return cached = tiers.UpdateTierId(cached, point);
}

}  // namespace

int League::tier() const {
    return UpdateTier(_tier, point);
}

int League::maxTier() const {
    return UpdateTier(_maxTier, maxPoint);
}

bool League::HasTheme(int themeType) const {
    // Theme 3 is bit 2, so a value of 4 owns that theme alone. The range check keeps the shift
    // within 32 bits.
    return themeType >= 1 && themeType <= 32 && (theme >> (themeType - 1) & 1) != 0;
}

int League::GetRestTimeSeasonEnd(bool& hasValidRestTime) const {
    using namespace std::chrono;
    const int rest = Clock().GetRestTimeToNextStart(nextSeasonTime, hasValidRestTime);
    if (hasValidRestTime) return rest;
    // The clock's seconds become a calendar date, so the month's real length is used: in April, 30
    // * 86400 = 2592000 seconds.
    const year_month_day today{sys_days(days(ToInt(Clock().Now() / DayInSec)))};
    return static_cast<int>(unsigned{(today.year() / today.month() / last).day()}) * DayInSec;
}

bool League::IsDefenseRewardInDayLimit(int serverUnixtime) const {
    return Clock().IsInDayLimit(serverUnixtime, day_defenseTime);
}

League::Tally League::Tally::Of(int winCount, int totalCount) {
    const float ratio = totalCount < 1 ? 0 : static_cast<float>(winCount) / static_cast<float>(totalCount);
    // 3 wins of 10 give 3, 7 and 0.3. The clamps keep counts that disagree, such as 5 wins of 3,
    // from giving negative defeats.
    return {std::max(winCount, 0), std::max(totalCount - winCount, 0), std::max(ratio, 0.0f)};
}

int League::GetRestTimeToBoxReset() const {
    return Clock().GetRestTimeToDayLimitWithOffset(boxResetOffset);
}

int League::BoxDaysSinceTheft() const {
    return Clock().GetElapsedDaysWithOffset(stolenTime, boxResetOffset);
}

int League::GetStolenGold(int index) const {
    if (BoxDaysSinceTheft() != 0) return 0;
    // On the day of a theft, an index outside the list yields kIntMax and not 0, so a caller must
    // not simply add the results up.
    return index >= 0 && index < std::ssize(stolenGold) ? stolenGold[index] : kIntMax;
}

int League::GetRestGoldInBox(float goldProductionPerHour, int boxIndex, int MaxGoldInChest) const {
    if (boxIndex < 0) return 0;
    // The seconds since the last reset times the rate, which is applied per second here: two hours
    // at 0.5 make 3600.
    int gold = FloorToInt(static_cast<float>(DayInSec - GetRestTimeToBoxReset()) * goldProductionPerHour);
    if (boxIndex < std::ssize(stolenGold) && BoxDaysSinceTheft() == 0) gold = std::max(gold - stolenGold[boxIndex], 0);
    // The limit comes after the theft is taken off. With 3600 produced, 1000 stolen and a limit of
    // 2000, the box still shows 2000.
    return std::min(gold, MaxGoldInChest);
}

int League::GetBoxGold(float goldProductionPerHour, int MaxGoldInChest) const {
    const int days = BoxDaysSinceTheft();
    // On the day of the theft the stored figure holds. From the next day on, the sum is worked out
    // anew.
    if (days == 0) return boxGold;
    const int produced = ToInt(goldProductionPerHour * DayInSec);
    int sum = 0;
    // Each entry stands for one box, so an empty list gives 0. At a rate of 0.5 a day makes 43200;
    // with 3200 stolen and a limit of 50000, the box adds 40000 one day after the theft and 43200
    // from the second day.
    for (const int stolen : stolenGold)
        AddAmount(sum, std::min(std::max(produced - (days == 1 ? stolen : 0), 0), MaxGoldInChest));
    return sum;
}

int League::GetRestStealGold() const {
    // An old day_gold needs no reset, because it counts only while day_goldTime lies within the
    // current day.
    return DbTier::instance()->GetInt(tier(), DbTier_Int::max_stealGold) -
           (Clock().IsInDayLimit(day_goldTime) ? day_gold : 0);
}

int League::GetRefindCount(int& max, bool& onRecharging, int& rechargeNextTime, bool& hasRechargeRestTime,
                           int& rechargeRestTime) const {
    // Each out parameter is written, so callers may read them all without setting them first.
    onRecharging = hasRechargeRestTime = false;
    return max = rechargeNextTime = rechargeRestTime = 0;
}

int LeagueLog::tier() const {
    return UpdateTier(_tier, point);
}

int LeagueLog::enemy_tier() const {
    return UpdateTier(_enemy_tier, enemy_point);
}

const std::string& LeagueLog::GetValidEnemyName() const {
    // The cleaned name is made once and kept, so a later change to enemy_name does not show.
    // Without a profile owner nothing is cached, and a later call can still clean the name.
    if (!_validEnemyName && IProfileOwner::current)
        _validEnemyName = NameValidator::RemoveForbiddenWord(std::string_view(enemy_name));
    return _validEnemyName ? *_validEnemyName : enemy_name;
}

int LeagueLog::beforeTime() const {
    return startTime < 1 ? 0 : Clock().GetUnixtime() - startTime;
}

std::string LeagueLog::startTimeText() const {
    std::array<std::string, 5> words;
    bool translated = true;
    for (int index = 0; index < std::ssize(words); ++index)
        translated &= DbLocal::instance()->TryGetStr(kTimeAgoLocalId + index, words[index]);
    // One word that cannot be found replaces all five, so that a text does not mix languages.
    if (!translated) words = {"", "d", "h", "m", "s"};

    const int span = beforeTime();
    // A span of 93784 seconds splits into 1, 2, 3 and 4, which the fallback words show as 1d 2h 3m
    // 4s. Units at 0 are left out.
    const int amounts[] = {span / ServerTimeUtil::DayInSec, span / ServerTimeUtil::HourInSec % 24,
                           span / ServerTimeUtil::MinInSec % 60, span % 60};
    std::string text = words[0];
    for (size_t unit = 0; unit < std::size(amounts); ++unit) {
        if (amounts[unit] > 0) text += fmt::format(" {}{}", amounts[unit], words[unit + 1]);
    }
    return text;
}

std::shared_ptr<User> LeagueLog::GetEnemy() const {
    std::shared_ptr<User> enemy = User::MakeNew();
    enemy->name = GetValidEnemyName();
    enemy->level = enemy_level;
    enemy->cards.clear();
    // Each card is copied, so changing the opponent's cards leaves the log as it was.
    for (const Card& card : enemy_cards) enemy->cards.push_back(std::make_shared<Card>(card));
    enemy->runes = enemy_runes;
    enemy->traps = enemy_traps;
    enemy->leagues = {League(type, enemy_point, enemy_maxPoint)};
    enemy->maps = {map};
    return enemy;
}

void LeagueLog::DeckMakeFromJson() {
    // An empty or null text leaves the present deck in place.
    if (!deckJson.empty() && deckJson != "null") deck = JsonHelper::getJsonArray<Card>(deckJson);
}

int LeagueLog::GetStolenGold() const {
    int sum = 0;
    // A goal whose chest was not taken adds nothing, even if it lists gold.
    for (const Goal& goal : goals) AddAmount(sum, goal.time > 0 ? goal.gold : 0);
    return sum;
}

}  // namespace Ostrevan
