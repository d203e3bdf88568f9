#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "player/action_counter.h"
#include "player/ad.h"
#include "player/attendance.h"
#include "player/deck.h"
#include "player/infinite_tower.h"
#include "player/progress.h"
#include "player/shop_cool.h"
#include "player/sprint.h"
#include "player/time_reward.h"

namespace Ostrevan {

// How many more tokens a card can use.
struct TokenRoom {
    int cardId;  // In the card table.
    int room;
};

// The player's saved profile: one JSON object whose keys are the listed fields. Only the data manager changes it by a
// game action, though some queries fill in what is missing.
//
// Cards and items are shared, since screens hold them. A pointer into any other list is good until that list changes.
class User {
public:
    static constexpr int nameChangeCost = 200;

    // A new player's, with the starting cards. Their skill types are drawn only when the card table is loaded.
    static std::shared_ptr<User> MakeNew();
    // Null for a text that is no profile.
    static std::shared_ptr<User> FromConvert(std::string_view text);
    std::string ToJsonText() const;
    // After every load, before any other use.
    void Init();
    void ApplyUnixtimeOffset();
    // Together these keep the game clock's lead over the network time when the profile moves to another device.
    void SetCloudSaveTimeOffset(double networkTime);
    void ApplyCloudLoadTimeOffset(double networkTime);

    std::string UUID_SHORT();
    bool canNameChange() const { return !nameChanged || gem >= nameChangeCost; }
    bool TutorialCleared() const;
    // A number by its field's or property's name, as the shop table names what it charges; 0 for any other name.
    int GetPropValue(std::string_view propName);

    // Cards, items and stacks
    int GetNewCardId() { return _newCardId++; }
    int GetNewItemId() { return _newItemId++; }
    std::shared_ptr<Card> FindCard(int instanceId) const;
    std::shared_ptr<Item> FindItem(int instanceId) const;
    std::vector<std::shared_ptr<Item>> FindItemsOfCard(int cardDotId) const;
    Token* FindToken(int cardId) { return FindStack(tokens, cardId); }
    Scroll* FindScroll(int type) { return FindStack(scrolls, type); }
    // The leader card's instance id; 0 without one.
    int leader() const;
    // Six slots are quick to search, so this is never stale.
    bool IsEquippedCard(int instanceId) const;
    // One entry for each card that can still use tokens, in the profile's order.
    std::vector<TokenRoom> GetTokenRooms() const;
    bool CanGetCharacterToken() const { return !GetTokenRooms().empty(); }
    std::vector<Multiplay_Card> GetMultiplayCards() const;
    std::vector<Base_Item> GetMultiplayCardItems(int cardDotId) const;

    // Energy
    static int energyCool();
    static int energyTick();
    static int energyLimit();
    int GetCurrentEnergy() const;
    int nextEnergyTickRestTime();
    int GetEnergyFullRestTime();
    void AddEnergy(int amount);
    bool UseEnergy(int cost);
    bool HasEnoughEnergy(int cost) const { return GetCurrentEnergy() >= cost; }
    bool HasEnoughEnergyToPlay(int stageType) const;

    // Level and talents
    int maxExp() const;
    float expRatio() const;
    bool needLevelUp() const { return exp >= maxExp() && maxExp() > 0; }
    bool isMaxLevel() const;
    void UpdateTalentDic() const;
    void ClearTalentDic() { _talents = {}; }
    const std::map<int, int>& talentLevelDic() const;
    const std::map<int, float>& dbStatTypeToTalentValueDic() const;
    int GetTalentLevel(int talentType) const;
    bool TryGetTalentStatValue(int dbStatType, float& value) const;
    bool TryGetTalentValue(int talentType, float& value) const;
    int talentUpCost() const;
    bool readyToTalentUp() const { return talentUpCost() >= 1 && talent < level; }
    bool canTalentUp() const { return readyToTalentUp() && gold >= talentUpCost(); }

    // Progress
    Progress* GetProgress() { return progress.empty() ? nullptr : &progress.front(); }
    Progress* defaultStage() { return GetProgress(); }
    // Deals the type's order of maps the first time.
    Progress* GetProgress(int stageType);
    // Deals the maps of every line that has none yet, once the tables are there.
    void DealMissingMaps();
    int GetStar() const;
    Achievement* GetAchievement(const std::string& achievementID);
    // A new player is not shown the notices from before the install.
    bool HasNewNotice();
    int GetNextValidNoticeId();

    // The monthly pass: 30 days with a reward each, which wait until they are taken.
    void StartPremium();
    int GetPremiumRestDays() const;
    bool ConsumePremium();
    int GetMonthRewardCount() const;
    bool CanBuyMonthProduct(int& restDays) const;

    // Packs
    void SetHaveStarterPack() { _hasStartPack = true; }
    bool CanBuyStarterPack() const { return !_hasStartPack; }
    void SetHaveGrowthPack() { _hasGrowthPack = true; }
    bool CanBuyGrowthPack() const { return !_hasGrowthPack; }
    bool NoAd() const { return _hasGrowthPack; }
    const std::vector<int>& GetGrowthRewarded() const { return _growthRewarded; }
    bool IsGrowthRewarded(int stageLevel) const;
    bool CanGetGrowthReward(int stageLevel) const;
    void SetGrowthRewarded(int stageLevel);
    int GetGrowthStageLevel() const;
    bool IsGrowthOn() const;
    bool HasRestGrowthReward() const;

    // Shop limits
    void SetShopProductBuy(int shopId) { _productBuyList.push_back(shopId); }
    bool HasBought(int shopId) const;
    // -1 is no limit.
    int GetRestShopLimit(int shopId) const;
    ShopCool* GetShopCool(int shopId);
    bool CheckBuyCool(int shopId);
    void Bought(int shopId);

    // Buffs: the bought kind wins over the ad's.
    Buff* GetBuff(UserBuffType type);
    Buff* GetBuff_Atk() { return GetRunningBuff(UserBuffType::Atk, UserBuffType::Atk_ad); }
    Buff* GetBuff_Hp() { return GetRunningBuff(UserBuffType::Hp, UserBuffType::Hp_ad); }
    void GetBuffType(UserBuffType& atkBuffType, UserBuffType& hpBuffType) const;

    // Seasons
    bool CanGetInfiniteTowerReward(int floor) const;
    bool HasInfiniteTowerSeasonReward() const;
    bool CanInfiniteTowerTierUp() const;
    bool IsOnInfiniteTowerSeason(int& restTime) const { return infiniteTowerTrxn.IsOnSeason(restTime); }
    bool IsOnInfiniteTowerSeason() const;
    bool HasSprintSeasonReward() const;
    bool CanSprintTierUp();
    bool IsOnSprintSeason(int& restTime) const { return sprintTrxn.IsOnSeason(restTime); }
    bool IsOnSprintSeason() const;

    // The map editor's tutorial plays with the wave base at level 1.
    Trap* waveBase();
    void SetTrapsForTutorial();
    bool CanFreeLevelUpTrap(int trapId);

    // The league is switched off: none of these finds a record or a limit unless a `LeagueLoan` lends them.
    League* GetLeague(int type) const;
    LeagueLog* attackInfo() const;
    int maxTier() const { return 1; }
    int GoldPerHourInChest() const;
    int MaxGoldInChest() const;
    void UpdateWinRatio() {}
    int GetBoxKeyLimit() const;
    int GetBoxKeyLimit(int& max, bool& onRecharging, int& rechargeNextTime, bool& hasRechargeRestTime,
                       int& rechargeRestTime) const;
    int GetGoldKeyLimit(int& max, bool& onRecharging, int& rechargeNextTime, bool& hasRechargeRestTime,
                        int& rechargeRestTime) const;

    std::string uuid;
    uint64_t id = 0;  // At the game server.
    std::string name = "NewPlayer";
    bool nameChanged = false;
    double savedTime = 0;
    int cloudSaveTimeOffset = 0;
    int unixtimeOffset = 0;
    int64_t unixtimeBaseTicks = 0;
    int level = 1;
    int exp = 0;
    int gold = 10000;
    int gem = 0;
    int boxKey = 0;
    int goldKey = 0;
    int talent = 1;
    int energy = 0;  // As of `energyTimer`; it may be negative while it refills.
    int energyTimer = 0;
    int revival = 0;
    int tutorial = 1;
    int notice = 0;  // The next to show.
    int premiumTimer = 0;
    Deck deck{{0, 2, 3, 4, 0, 0}};
    std::vector<Progress> progress{Progress(0)};
    std::vector<Stage> stages;
    std::vector<std::shared_ptr<Card>> cards;
    std::vector<Token> tokens;
    std::vector<std::shared_ptr<Item>> items;
    std::vector<Scroll> scrolls;
    std::vector<Ad> ads;
    std::vector<DayShop> dayShops;
    std::vector<Achievement> achievements;
    std::vector<Quest> quests;
    InfiniteTower_League infiniteTower;
    InfiniteTower_Transaction infiniteTowerTrxn;
    Sprint_League sprint;
    Sprint_Transaction sprintTrxn;
    Attendance attendance;
    ActionCounter actCounter;
    std::vector<ShopCool> shopCools;
    std::vector<Buff> buffs;
    TimeReward timeReward;
    int trapSelect = 0;
    std::vector<League> leagues;
    std::vector<Rune> runes;
    std::vector<Trap> traps;
    std::vector<CustomMap> maps;
    std::vector<LeagueLog> leagueAttackLogs;
    std::vector<LeagueLog> leagueDefenseLogs;
    OSV_FIELDS(uuid, id, name, nameChanged, savedTime, cloudSaveTimeOffset, unixtimeOffset, unixtimeBaseTicks, level,
               exp, gold, gem, boxKey, goldKey, talent, energy, energyTimer, revival, tutorial, notice, premiumTimer,
               deck, _hasStartPack, _premiumCount, _hasGrowthPack, _growthRewarded, _productBuyList, progress, stages,
               cards, tokens, items, scrolls, ads, dayShops, achievements, quests, infiniteTower, infiniteTowerTrxn,
               sprint, sprintTrxn, attendance, actCounter, shopCools, buffs, timeReward, _newCardId, _newItemId,
               trapSelect, leagues, runes, traps, maps, leagueAttackLogs, leagueDefenseLogs)

private:
    struct Talents {
        std::map<int, int> levelByType;
        std::map<int, float> valueByStat;
        int rowsRead = 0;
    };

    void RestartEnergy(int64_t amount);
    int MainLevel() const { return progress.empty() ? 0 : progress.front().level; }
    Buff* GetRunningBuff(UserBuffType bought, UserBuffType fromAd);

    bool _hasStartPack = false;
    int _premiumCount = 0;  // Daily rewards not yet taken, those of days to come included.
    bool _hasGrowthPack = false;
    std::vector<int> _growthRewarded;
    std::vector<int> _productBuyList;
    int _newCardId = 5;
    int _newItemId = 1;

    // Not stored.
    mutable Talents _talents;
    int _realWaveBaseLevel = 0;
};

}  // namespace Ostrevan
