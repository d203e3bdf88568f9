// The reward queue, the grant of a bundle, and the player's level-ups.
#include "core/tables/db_lv_user.h"
#include "engine/services/settings.h"
#include "player/amounts.h"
#include "player/analytics.h"
#include "player/answer.h"
#include "player/data_mngr.h"

namespace Ostrevan {

namespace {

using UserNumber = DataMngr::UserNumber;

// Grants goods and keeps the queue of what was gained. GetReward() changes the player's balances
// at once and queues the gains in rewards, so PopReward() hands out a record of something already
// granted. Experience stays out of the queue: it is summed in expUp, beside the level and
// experience noted by ClearExpUp(). Granting experience raises no level by itself; that waits for
// LevelUpUserToCurrent(), which repeats LevelUpUser() and then saves.
constexpr int kLevelsPerAchievement = 10;
constexpr int kLevelAchievementCount = 10;

RewardType RewardTypeOf(UserNumber number) {
    switch (number) {
        case UserNumber::Gem: return RewardType::Gem;
        case UserNumber::Gold: return RewardType::Gold;
        case UserNumber::BoxKey: return RewardType::BoxKey;
        case UserNumber::GoldKey: return RewardType::GoldKey;
        case UserNumber::Energy: return RewardType::Energy;
        case UserNumber::Revival: return RewardType::Revival;
        default: return RewardType::None;
    }
}

int AmountOf(const User& user, UserNumber number) {
    switch (number) {
        case UserNumber::Gem: return user.gem;
        case UserNumber::Gold: return user.gold;
        case UserNumber::BoxKey: return user.boxKey;
        case UserNumber::GoldKey: return user.goldKey;
        case UserNumber::Energy: return user.GetCurrentEnergy();
        case UserNumber::Revival: return user.revival;
        default: return 0;
    }
}

// Empty below the first threshold.
std::string AchievementOf(int level) {
    // Level 9 gives 0 and no achievement, level 25 gives 2 and so index 1, and level 250 is held
    // at 10, index 9, the last one the setting has to supply.
    const int reached = std::min(level / kLevelsPerAchievement, kLevelAchievementCount);
    return reached < 1 ? "" : Settings::Get("levelAchievementIds").At(reached - 1).AsString();
}

}  // namespace

void DataMngr::ClearRewards() {
    rewards.clear();
    ClearExpUp();
    ClearPlayRewardAdUp();
    ClearSweepCount();
}

void DataMngr::ClearExpUp() {
    expUp = 0;
    if (!_user) return;
    lastLevel = _user->level;
    lastExp = _user->exp;
    lastMaxExp = _user->maxExp();
}

std::optional<Reward> DataMngr::PopReward() {
    if (rewards.empty()) return std::nullopt;
    // Copied, because erasing the first element ends the one that front() refers to.
    const Reward first = rewards.front();
    rewards.erase(rewards.begin());
    return first;
}

void DataMngr::AddReward(RewardType type, int id, int count, bool addToHead, RewardFromType from) {
    if (type == RewardType::None || type == RewardType::Exp) return;
    // Gains put at the head come out in reverse: when gold and then gems are added, the gems are
    // popped first.
    rewards.insert(addToHead ? rewards.begin() : rewards.end(), {type, id, count, from});
}

void DataMngr::AddNumberUpToReward(UserNumber numberType, int up, bool addToHead, RewardFromType from) {
    AddReward(RewardTypeOf(numberType), 0, up, addToHead, from);
}

void DataMngr::RewardIfUp(UserNumber numberType, int change, bool addToHead, RewardFromType from) {
    AddNumberUpToReward(numberType, change, addToHead, from);
}

void DataMngr::GetReward(const RewardFigure* reward, bool addRewardToHead, RewardFromType from) {
    if (!reward || !_user) return;
    RewardFigure goods;
    // Generates() is called on a copy, not on the figure passed in, which may be a cached one that
    // later claims use too.
    reward->CopyTo(goods);
    if (!goods.hasNonZero()) return;
    goods.Generates();

    if (goods.exp > 0) {
        AddAmount(expUp, goods.exp);
        AddAmount(_user->exp, goods.exp);
    }
    const auto grant = [&](UserNumber number, int amount, int& balance, bool toHead) {
        if (amount <= 0) return;
        RewardIfUp(number, amount, toHead, from);
        AddAmount(balance, amount);
    };
    grant(UserNumber::Gold, goods.gold, _user->gold, addRewardToHead);
    grant(UserNumber::Gem, goods.gem, _user->gem, addRewardToHead);
    grant(UserNumber::BoxKey, goods.boxKey, _user->boxKey, addRewardToHead);
    grant(UserNumber::GoldKey, goods.goldKey, _user->goldKey, addRewardToHead);
    // Energy is not a plain balance, so it goes through GrantEnergy(), which also renews the
    // reminder for full energy. Its gain joins the end of the queue even when gold and gems go to
    // the head.
    if (goods.energy > 0) {
        RewardIfUp(UserNumber::Energy, goods.energy, false, from);
        GrantEnergy(goods.energy);
    }
    grant(UserNumber::Revival, goods.revival, _user->revival, false);

    AddCardListAndSetDeck(goods.cards, true, addRewardToHead, from);
    AddItemList(goods.items, true, addRewardToHead, from);
    AddScrollList(goods.scrolls, true, addRewardToHead, from);
    AddTokenList(goods.tokens, true, addRewardToHead, from);
    AddBuffList(goods.buffs, true, addRewardToHead, from);
}

void DataMngr::GrantGems(int gems, RewardFromType from) {
    RewardIfUp(UserNumber::Gem, gems, false, from);
    AddAmount(_user->gem, gems);
}

void DataMngr::GrantEnergy(int energy) {
    _user->AddEnergy(energy);
    RegisterNotification(LocalNotification::EnergyFull);
}

void DataMngr::LevelUpUser(SuccessFailDelegate callback) {
    if (!_user || !_user->needLevelUp()) return Answer(callback, false);
    // Gems and energy come from the row of the level being left, so it is fetched before the level
    // rises.
    const DbLvUser_Record* left = DbLvUser::instance()->GetRecord(_user->level);
    // What exceeds the threshold is kept: 130 points at a maximum of 100 leave 30 for the next
    // level.
    _user->exp -= _user->maxExp();
    ++_user->level;
    GrantGems(left->GetInt(DbLvUser_Int::gem), RewardFromType::UserLevelUp);
    GrantEnergy(left->GetInt(DbLvUser_Int::energy));

    Analytics::LogLevelUp("user", _user->level);
    if (const std::string achievement = AchievementOf(_user->level); !achievement.empty())
        ReportAchievement(achievement);
    Answer(callback, true);
}

// Can raise several levels in one call: 250 points against maxima of 100 and 120 give two levels
// and leave 30. The inner calls get no callback, and a single save follows even when no level was
// gained.
void DataMngr::LevelUpUserToCurrent(Action callback) {
    while (_user && _user->needLevelUp()) LevelUpUser(nullptr);
    SaveGame();
    Answer(callback);
}

int DataMngr::GetNumberChange(UserNumber numberType, const User* res) const {
    // Subtracted in 64 bits, as 2000000000 minus -2000000000 does not fit an int.
    return res && _user ? ClampAmount(int64_t{AmountOf(*res, numberType)} - AmountOf(*_user, numberType)) : 0;
}

// Compares and queues without changing the player's balance: 150 gems in res against 100 queue and
// return 50, while 80 against 100 gives 0.
int DataMngr::RewardIfUp(UserNumber numberType, const User* res, bool addToHead, RewardFromType from) {
    const int change = GetNumberChange(numberType, res);
    if (change < 1) return 0;
    AddNumberUpToReward(numberType, change, addToHead, from);
    return change;
}

void DataMngr::RewardIfUpDown(UserNumber numberType, const User* res, LogSpendGold /*logSpendType*/, bool addToHead,
                              RewardFromType from) {
    RewardIfUp(numberType, res, addToHead, from);
}

}  // namespace Ostrevan
