// The data manager owns the player's profile and carries out every operation that changes it.
//
// An operation tests its preconditions in order, and at the first that fails calls back with false and changes nothing
// but the reward queue. Its callback may be null, runs exactly once, and often runs inside the call; it may start
// another operation. What an operation grants is also put in the reward queue, which the screens then play back.
//
// A cloud load replaces the profile, so ask for `user()` each time. The sources are the data_mngr_*.cpp files, one for
// each heading below.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/data_store.h"
#include "core/mngr.h"
#include "core/tables/card_types.h"
#include "engine/base/files.h"
#include "player/data_mngr_ui.h"
#include "player/local_notification.h"
#include "player/profile_owner.h"
#include "player/shop_item.h"
#include "player/user.h"

namespace Ostrevan::inline Engine {
struct HttpResponse;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan {

class PrefabStore;
enum class IngameRule;

enum class LogSpendGold { Talent = 1, ItemLevelUp = 10, CardLevelUp, AbilLevelUp };

class DataMngr : public Mngr<DataMngr>, public IProfileOwner, public IOwnedGoods {
public:
    using IDataMngrUI = Ostrevan::IDataMngrUI;
    using ShopItem = Ostrevan::ShopItem;
    using Mngr::instance;

    using Action = std::function<void()>;
    using SuccessFailDelegate = std::function<void(bool success)>;
    using UpDelegate = std::function<void(bool success, int up)>;
    using GemKeyUpDelegate = std::function<void(bool success, int gemUp, int keyUp)>;
    using TokenUpDelegate = std::function<void(bool success, int tokenType, int up)>;
    using FirstTierUpDelegate = std::function<void(bool success, int tierId, int tierGem)>;
    using NumberDelegate = std::function<void(bool success, int number)>;
    using DecomposeDelegate = std::function<void(bool success, int scrollType, int scrolls, int gold)>;
    using ReplyDelegate = std::function<void(const std::optional<std::string>& reply)>;
    using TimeDelegate = std::function<void(bool success, double time)>;
    // No profile: it failed. A profile alone: done. Both: the slot holds this other player's profile, and `resolve`
    // adopts it (a load) or overwrites it (a save).
    using CloudDelegate = std::function<void(std::shared_ptr<User> profile, Action resolve)>;
    using SlotDelegate = std::function<void(bool success, const std::string& slot, std::shared_ptr<User> profile)>;

    using Cards = std::vector<std::shared_ptr<Card>>;
    using Items = std::vector<std::shared_ptr<Item>>;
    using JsonPairs = std::vector<std::pair<std::string, std::variant<std::string, bool, int, uint64_t>>>;

    enum class UserNumber { Gem, Gold, BoxKey, GoldKey, Talent, Energy, Revival };
    static constexpr std::array<std::string_view, 7> UserNumberLogName{"gem",    "gold",   "boxKey", "goldKey",
                                                                       "talent", "energy", "revival"};

    explicit DataMngr(const PrefabStore* prefabStore = nullptr);
    ~DataMngr() override;

    // Start-up (data_mngr.cpp)

    // Loads the profile, the tables and the templates behind the loading screen. It always ends in success.
    void GetUserData(SuccessFailDelegate callback);
    // Null until the start-up load has read it.
    User* user() const { return _user.get(); }
    void SetDataMngrUI(Handle<IDataMngrUI> ui) { _ui = ui; }
    IDataMngrUI* ui() const { return _ui; }
    void OnLoadUpdate(float progress);
    void InitLoadUpdateStep(int totalSteps);
    void IncLoadUpdateStep();
    // These wait for the texts, which may not be loaded yet.
    void ShowLoginError() { ShowDialog(&IDataMngrUI::ShowLoginError); }
    void ShowServerMaintenance() { ShowDialog(&IDataMngrUI::ShowServerMaintenance); }
    void ShowVersionError() { ShowDialog(&IDataMngrUI::ShowVersionError); }
    void ShowNetworkError() { ShowDialog(&IDataMngrUI::ShowNetworkError); }
    void ShowDataError() { ShowDialog(&IDataMngrUI::ShowDataError); }
    void Restart();
    void ClearDbTalent();

    // Save

    static Path saveFilePath();
    static Path backupFilePath();
    // After every change. Signed in, it also starts a cloud save.
    void SaveGame(bool onlyCloud = false);
    // Answers the file's bytes. A failure keeps the old file, and is told to the player once until a save succeeds.
    std::string SaveDataToLocal();
    // The save file, else its backup, else a new profile. A file that cannot be read is left as it is, and nothing is
    // saved over it in this run.
    void LoadDataFromLocal();
    // Null for bytes that are no whole profile: a checksum that does not match, a field of the wrong kind or an
    // unknown one, or no card. `problem` says which.
    static std::shared_ptr<User> LoadDataBytes(std::string_view bytes, std::string* problem = nullptr);
    // The bytes of the save file and the cloud slot.
    static std::string EncodeProfile(const User& user);
    void InitUser(bool isNewUser);
    void DeleteLocalData();

    // Network

    // A background request shows neither the requesting mark nor a dialog.
    void StartHttp(std::string uri, std::string bodyJson, ReplyDelegate callback, bool background, bool showError);
    Task HttpRequest(std::string method, std::string uri, std::string bodyJson, ReplyDelegate callback, bool background,
                     bool showError, IDataMngrUI::Key* requestKey = nullptr,
                     std::set<IDataMngrUI::Key*>* requestKeySet = nullptr);
    bool CheckInternetReachable(bool showError);
    void GetNetworkTime(TimeDelegate callback, bool background, float requestingMarkDelay);
    // Fetches the time for the weekday event, unless it is known.
    void CheckEventTime();
    static std::string SimpleJsonConverter(const JsonPairs& pairs);
    // Whether this game may play on a server that asks for that version; if not, a dialog says why.
    bool VersionCheck(std::string_view app_version);
    // None when either is not two to four dotted numbers.
    static std::optional<int> VersionCompare(std::string_view versionA, std::string_view versionB);

    // Social

    bool SocialLogined() const;
    void SocialLogin(SuccessFailDelegate callback);
    void SocialLogout();
    void SetSkipSocialLogin();
    void FailedToSocialLogin(bool showError);
    // Reports the score and the pending achievements, once after each reservation.
    void SocialUpdate();
    void ReserveSocialUpdate();
    void ReportScore();
    void ReportAchievement();
    void ReportAchievement(const std::string& achievementID);
    void ReportAchievementHandler(bool success, const std::string& achievementID);
    void ShowLeaderBoard();
    void ShowAchievements();

    // Cloud

    void ReadDataFromCloud(SlotDelegate callback);
    // A cloud copy of this same player is never adopted: the local profile replaces it.
    void LoadDataFromCloud(CloudDelegate callback, bool errorMakeLogout, bool cloudHasPriority);
    void SaveDataToCloud(CloudDelegate callback, bool background);
    void ForceSaveDataToCloud(SuccessFailDelegate callback);
    void SaveGameToCloud(const std::string& slot, SuccessFailDelegate callback);

    // Notifications

    static bool GetNotificationAgreed();
    void SetNotificationAgree(bool agree);
    void LocalNotificationInit();
    void RegisterNotifications();
    void RegisterNotification(LocalNotification type);
    void AddLocalNotification(LocalNotification type, const std::string& title, const std::string& text, int delay);
    void CancelLocalNotification(LocalNotification type);
    void CancelAllLocalNotifications(bool onlyDisplayed);

    // Support

    // The callback gets the gems granted, or -1.
    void ContactSupport(std::function<void(int gems)> callback);
    void ContactSupportHandler(std::string_view data, std::function<void(int gems)> callback);
    void RedeemCoupon(const std::string& code, SuccessFailDelegate callback);
    void CouponHandler(bool success, std::string_view data, SuccessFailDelegate callback);
    void CheckAppReveiw();

    // Ads

    Ad* GetAd(AdType type) const;
    // Owners of the growth pack get their rewards without a video.
    bool NoAd() const { return _user && _user->NoAd(); }
    std::shared_ptr<RewardFigure> GetAdRewardFigure(int adId) override;
    // The reward is granted when the video closes; the callback follows in the next frame.
    void ShowRewardAd(AdType type, SuccessFailDelegate callback);
    void GetAdReward(AdType type, SuccessFailDelegate callback);
    void UpdateTimeReward();
    void GetTimeReward(SuccessFailDelegate callback);
    void GetTimeRewardWithAd(SuccessFailDelegate callback);
    void GetTimeRewardAdResponse(SuccessFailDelegate callback);

    // Stages

    void StageStart(int type, int level, SuccessFailDelegate callback);
    void StageRevive(int type, int level, int time, bool free, SuccessFailDelegate callback);
    // A retry plays the last started stage again, at no cost. Its result emptied the chests that the start drew, so
    // the new run draws its own; a retry before any result keeps the run's chests.
    void StageRetry(int type, int level);
    // `goals` tells of each chest whether it was opened.
    void StageResult(int type, int level, int time, bool result, const std::vector<bool>& goals, int revivedCount,
                     SuccessFailDelegate callback);
    void SweepStage(int type, int level, int times, SuccessFailDelegate callback);
    Stage* GetUserStage(int type, int level) const;
    // Three chests; none without that row.
    std::vector<RewardFigure> GenerateGoals(int chestId) const;
    // `otherTokens` are those of the chests drawn before this one, which count against a card's room.
    std::optional<RewardFigure> GenerateGoal(const DbChest_Record* row, const std::vector<Token>& otherTokens) const;
    static RewardFigure& ApplyDayOfWeekEvent(RewardFigure& reward);
    void SetPlayRewardAdUpFig(const RewardFigure* playReward);
    void ClearPlayRewardAdUp() { playRewardAdUpFig = nullptr; }
    bool CanPlayRewardAdUp() const;
    void SetSweepCount(int count) { _sweepCount = count; }
    void ClearSweepCount() { _sweepCount = 0; }
    void CheckWithStageLevel();
    void CheckNewPlayModeOpened();
    // For developers: these replay the main line's last stage.
    void TestStageStart();
    void TestRevive();
    void TestStage();

    // Rewards

    void ClearRewards();
    void ClearExpUp();
    bool HasReward() const { return !rewards.empty(); }
    std::optional<Reward> PopReward();
    void AddReward(RewardType type, int id, int count, bool addToHead = false, RewardFromType from = {});
    void AddNumberUpToReward(UserNumber numberType, int up, bool addToHead = false, RewardFromType from = {});
    void RewardIfUp(UserNumber numberType, int change, bool addToHead = false, RewardFromType from = {});
    // Grants a copy of the bundle. It neither levels up nor saves.
    void GetReward(const RewardFigure* reward, bool addRewardToHead = false, RewardFromType from = {});
    void LevelUpUser(SuccessFailDelegate callback);
    // Takes every level that is due, saves, and then calls back.
    void LevelUpUserToCurrent(Action callback);
    // How much more the profile `res` has than the current one.
    int GetNumberChange(UserNumber numberType, const User* res) const;
    int RewardIfUp(UserNumber numberType, const User* res, bool addToHead, RewardFromType from);
    void RewardIfUpDown(UserNumber numberType, const User* res, LogSpendGold logSpendType, bool addToHead,
                        RewardFromType from);
    // Where gains and spendings would be logged.
    void LogIfUpDown(UserNumber, const User*, LogSpendGold) {}
    void LogIfDown(UserNumber, int /*change*/, LogSpendGold) {}
    void LogNumberUp(std::string_view /*paramName*/, int /*up*/) {}
    void LogNumberDown(LogSpendGold, std::string_view /*paramName*/, int /*down*/) {}

    // Progress

    void CompleteTutorial(int step, GemKeyUpDelegate callback, bool addRewardToHead);
    void CompleteTutorial(int step, const std::vector<bool>& /*subGoals*/, GemKeyUpDelegate callback,
                          bool addRewardToHead) {
        CompleteTutorial(step, std::move(callback), addRewardToHead);
    }
    static std::shared_ptr<RewardFigure> GetTutorialRewardFigure(int step);
    void UpdateTutorialIdMax();
    void GetQuestReward(int questType, int questId, bool isDailyQuest, SuccessFailDelegate callback);
    void GetNoticeReward(SuccessFailDelegate callback);
    static std::shared_ptr<RewardFigure> GetNoticeRewardFigure(int noticeId);
    void Attend(SuccessFailDelegate callback);
    void AttendFirst(SuccessFailDelegate callback);
    void TalentUp(SuccessFailDelegate callback);
    // The first change is free. It calls back also when the player cannot pay.
    void SetUserName(const std::string& newName, Action callback);
    static Trap* GetWaveBase(std::vector<Trap>& traps);

    // Tower

    void GetInfiniteTowerLeagueDataCheck(SuccessFailDelegate callback) { GetInfiniteTowerLeague(std::move(callback)); }
    void GetInfiniteTowerLeague(SuccessFailDelegate callback);
    // The callback gets the floor to play.
    void InfiniteTowerStartDataCheck(NumberDelegate callback, bool isContinue) {
        InfiniteTowerStart(std::move(callback), isContinue);
    }
    void InfiniteTowerStart(NumberDelegate callback, bool isContinue);
    void InfiniteTowerResult(bool win, int level, int time, bool revived, SuccessFailDelegate callback);
    void InfiniteTowerRevive(SuccessFailDelegate callback);
    void GetInfiniteTowerReward(int floor, SuccessFailDelegate callback);
    void GetInfiniteTowerSeasonReward(SuccessFailDelegate callback);
    void ClearPendingInfiniteTowerTierUp();
    void UseInfiniteTowerEnergy(int stageType, bool toContinue);

    // Sprint

    void GetSprintLeagueDataCheck(SuccessFailDelegate callback) { GetSprintLeague(std::move(callback)); }
    void GetSprintLeague(SuccessFailDelegate callback);
    // The callback gets the race's stage id.
    void SprintStartDataCheck(NumberDelegate callback) { SprintStart(std::move(callback)); }
    void SprintStart(NumberDelegate callback);
    // Draws the reward that the race's result will grant.
    std::shared_ptr<RewardFigure> MakeSprintReward(int stageId, bool goalIn, int rank);
    // The callbacks of the results get the change of points.
    void SprintResult(int stageId, const std::string& playData, int rank, float playTime, bool goalIn,
                      NumberDelegate callback);
    void SprintResult(const Sprint_Data* data, int rank, bool goalIn, NumberDelegate callback);
    void SprintBotRecord(const Sprint_Data* data, int rank, bool goalIn, NumberDelegate callback);
    // The race counts as lost and its reward is gone.
    void SprintResult_NoServer();
    void SprintResult_Test(int stageId, int rank, NumberDelegate callback);
    void GetSprintSeasonReward(SuccessFailDelegate callback);
    void ClearPendingSprintTierUp();
    void UseSprintEnergy(int stageType);

    // Cards

    // Does not save.
    void SetDeck(const Deck& deckInfo, SuccessFailDelegate callback);
    // Turns two Wyvels of one grade into one of that grade or the next.
    void MixCards(int id1, int id2, SuccessFailDelegate callback);
    void LevelUpCard(int cardDotId, SuccessFailDelegate callback);
    void LevelUpAbil(int cardDotId, int abilNumber, SuccessFailDelegate callback);
    std::shared_ptr<Card> GetUserCard(int id) const { return _user ? _user->FindCard(id) : nullptr; }
    // Sorted for the collection. With `includeEquipped`, the profile's own list takes that order too.
    Cards GetUserCards(bool includeEquipped);
    bool AddCard(const Card& newCard, bool addToReward, bool addToRewardHead = false, RewardFromType from = {});
    void AddCardListAndSetDeck(Card newCard, bool addToReward, bool addToRewardHead = false, RewardFromType from = {});
    void AddCardListAndSetDeck(const std::vector<Card>& newCards, bool addToReward, bool addToRewardHead = false,
                               RewardFromType from = {});
    void RemoveCard(Cards cards);
    static std::optional<Card> GetRandomWyvel(int grade);
    static std::optional<Card> GetRandomWyvel(int minGrade, int maxGrade);
    static int GetRandomGrade(int min, int max);
    bool HasComposableCards();
    static bool HasComposableCards(const Cards& cards, CardType cardType, int grade);
    void ResetComposableCards() { _hasComposableCards.reset(); }
    void CheckAddComposableCard(const Card*) { ResetComposableCards(); }
    void CheckDeleteComposableCard(const Card*) { ResetComposableCards(); }

    // Items

    void EquipItem(int item_idx, int card_idx, int card_slot, SuccessFailDelegate callback);
    void UnequipItem(int id, SuccessFailDelegate callback);
    void UpgradeItem(int id, int material_id1, int material_id2, SuccessFailDelegate callback);
    void LevelUpItem(int id, SuccessFailDelegate callback);
    void DecomposeItem(int id, DecomposeDelegate callback);
    void RemoveItem(Items items);
    std::shared_ptr<Item> GetUserItem(int id) const { return _user ? _user->FindItem(id) : nullptr; }
    // As GetUserCards.
    Items GetUserItems(bool includeEquipped);
    bool AddItem(const Item& newItem, bool addToReward, bool addToRewardHead = false, RewardFromType from = {});
    void AddItemList(const std::vector<Item>& list, bool addToReward, bool addToRewardHead, RewardFromType from);
    static int GetRandom(int min, int max);
    static std::optional<Item> GetRandomItem(int grade);
    static std::optional<Item> GetRandomItem(int minGrade, int maxGrade);
    bool HasComposableItems();
    static bool HasComposableItems(const Items& items, ItemType itemType, int grade);
    void ResetComposableItems() { _hasComposableItems.reset(); }
    void CheckAddComposableItem(const Item*) { ResetComposableItems(); }
    void CheckDeleteComposableItem(const Item*) { ResetComposableItems(); }

    // Inventory

    Scroll* GetUserScroll(int type) const { return _user ? _user->FindScroll(type) : nullptr; }
    Token* GetUserToken(int card_id) const { return _user ? _user->FindToken(card_id) : nullptr; }
    Buff* GetUserBuff(UserBuffType type) const { return _user ? _user->GetBuff(type) : nullptr; }
    void AddScroll(Scroll newScroll, bool addToReward, bool addToRewardHead = false, RewardFromType from = {});
    void AddToken(Token newToken, bool addToReward, bool addToRewardHead = false, RewardFromType from = {});
    void AddBuff(Buff newBuff, bool addToReward, bool addToRewardHead = false, RewardFromType from = {});
    void AddScrollList(const std::vector<Scroll>& list, bool addToReward, bool addToRewardHead, RewardFromType from);
    void AddTokenList(const std::vector<Token>& list, bool addToReward, bool addToRewardHead, RewardFromType from);
    void AddBuffList(const std::vector<Buff>& list, bool addToReward, bool addToRewardHead, RewardFromType from);
    static int GetCountLimit(IngameRule type);
    bool IsTooMany(IngameRule type, int& count, int& max) const;
    bool IsTooManyWithErrMsg(IngameRule type);
    bool IsTooManyWithErrMsg();
    // Forgets what the player has seen.
    void ResetCache();

    // Shop

    // In the order of display; good until ClearDbShop.
    const std::vector<ShopItem>& GetShopItems();
    void MakeShopItems();
    void ClearDbShop() { _shopItems.reset(); }
    // No offer is set aside for the energy pop-up.
    const ShopItem* GetShopItemForEnergy();
    static std::shared_ptr<RewardFigure> GetShopRewardFigure(int shopId);
    void Buy(int shopId, SuccessFailDelegate callback) { Buy(shopId, 0, std::move(callback)); }
    void Buy(int shopId, int buyStack, SuccessFailDelegate callback);
    void GetMonthReward(SuccessFailDelegate callback);
    static int GetGrowthRewardGem(int stageLevel);
    void GetGrowthReward(int stageLevel, SuccessFailDelegate callback);
    int GetBuffBuyRestTime(UserBuffType type) const;
    bool HasNewShopAd();
    DayShop* GetUserDayShop(int type) const;
    DayShop* GetUserDayShopWithId(int shopId) const;
    void UpdateDayShop(SuccessFailDelegate callback);

    // No server serves the league. These neither act nor call back.

    void SaveMap(const CustomMap&, SuccessFailDelegate) {}
    void MultiplayGetFirst(int /*leagueType*/, FirstTierUpDelegate) {}
    void MultiplayFindEnemy(int /*leagueType*/, bool /*forceRefind*/, SuccessFailDelegate) {}
    void MultiplayStart(int /*leagueType*/, bool /*buff1*/, bool /*buff2*/, SuccessFailDelegate) {}
    void MultiplayGetRevengInfo(const LeagueLog*, SuccessFailDelegate) {}
    void MultiplayResult(int /*type*/, bool /*win*/, float /*duration*/, const std::vector<int>& /*cardUses*/,
                         const std::vector<int>& /*goalTimes*/, SuccessFailDelegate) {}
    // These two refuse at once, since a battle cannot be left or retried before they answer.
    void MultiplayRetry(SuccessFailDelegate callback) {
        if (callback) callback(false);
    }
    void GetRank(int /*leagueType*/, SuccessFailDelegate callback) {
        if (callback) callback(false);
    }
    void GetEnemyMap(const std::string& /*enemyTag*/, int /*leagueType*/, SuccessFailDelegate) {}
    void TutorialMultiplayRevenge(SuccessFailDelegate) {}
    void GetDefenseReward(const LeagueLog*, UpDelegate) {}
    void GetLeagueBoxGold(int /*leagueType*/, UpDelegate) {}
    void LevelUpTrap(int /*trapId*/, SuccessFailDelegate) {}
    void GetStageMimic(int /*type*/, int /*level*/, UpDelegate) {}
    void OpenBox(SuccessFailDelegate) {}
    void OpenBigBox(SuccessFailDelegate) {}
    void BuyCard(int /*card_id*/, SuccessFailDelegate) {}
    void SelectTrap(int /*trap_id*/, SuccessFailDelegate) {}
    void BuyTrap(int /*trap_id*/, SuccessFailDelegate) {}
    void BuyTheme(int /*leagueType*/, int /*themeType*/, SuccessFailDelegate) {}
    LeagueLog* GetTutorialDefenseLog() const { return nullptr; }
    bool CanLeagueRetry() const { return leagueRetryCount < LeagueLog::MaxRetry; }
    bool NeedLeagueRetryAd() const { return leagueRetryCount == 0; }

    // The reward queue, and the player's standing when it was last emptied.
    std::vector<Reward> rewards;
    int lastLevel = 0;
    int lastExp = 0;
    int lastMaxExp = 0;
    int expUp = 0;
    // What an ad would grant once more of the last play's reward.
    std::shared_ptr<RewardFigure> playRewardAdUpFig;
    int leaguePointUp = 0;
    int leagueRetryCount = 0;

    // What the player has seen. The last two belong to the league and are never made.
    std::unique_ptr<DataStore<int>> cachedCards;
    std::unique_ptr<DataStore<int>> cachedItems;
    std::unique_ptr<DataStore<int>> cachedRewardableShopAd;
    std::unique_ptr<DataStore<int>> cachedTraps;
    std::unique_ptr<DataStore<std::string>> cachedDefenseLogs;

    OSV_FIELDS(_prefabStore)

private:
    static constexpr std::string_view kSaveName = "user_preference.bin";
    static constexpr int kRequestFailedText = 3028;
    static constexpr float kTimeRequestMarkDelay = 10;

    void InitMngr() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    User* GetProfile() override { return user(); }
    DataStore<int>* GetSeenCards() override { return cachedCards.get(); }
    DataStore<int>* GetSeenItems() override { return cachedItems.get(); }
    DataStore<int>* GetSeenShopAds() override { return cachedRewardableShopAd.get(); }
    bool IsAdLoaded() override;
    std::string MakeUuid() override;
    std::optional<RewardEntry> FindOwnedCard(int id) const override;
    std::optional<RewardEntry> FindOwnedItem(int id) const override;
    int GetOwnedScrollCount(int scrollType) const override;

    // For an answer from outside, which may come when this manager is gone.
    template <class Function>
    auto WhileAlive(Function function) {
        return [self = Handle(this), function = std::move(function)](auto&&... arguments) {
            if (self) function(arguments...);
        };
    }

    void StartAnalytics();
    Task UserDataLoading(SuccessFailDelegate callback);
    void UserDataLoaded();
    void EnsureAdSlots();
    void ShowDialog(void (IDataMngrUI::*show)());
    void ShowError(int localId);
    // Waits for the texts, which may not be loaded yet.
    void ShowErrorWhenLoaded(int localId);
    // The two ends of a successful operation: the caller hears first, or after the level-ups and the save.
    void SucceedAndSave(const SuccessFailDelegate& callback);
    void LevelUpAndSucceed(const SuccessFailDelegate& callback);

    void PostToGameServer(std::string_view path, std::string bodyJson, ReplyDelegate callback, bool showError);
    // Answers the action that lets go of the mark.
    Action HoldRequesting(IDataMngrUI::Key* key);
    void ShowRequestFailure(const HttpResponse& response);
    Task GettingNetworkTime(TimeDelegate callback, bool background, float requestingMarkDelay);
    // At first contact the server names the player's id in the certificate. False when it does not.
    bool TakePlayerId(std::string& cert);

    void DoLoadDataFromCloud(double networkTime, CloudDelegate callback, bool errorMakeLogout, bool cloudHasPriority);
    void DoSaveDataToCloud(CloudDelegate callback);
    void FailCloudSave(const CloudDelegate& callback);
    void AdoptCloudProfile(std::shared_ptr<User> profile, double networkTime);

    // Null unless `level` is the stage of that type's last start.
    Progress* GetRunningStage(int type, int level) const;
    void DoStageStart(int type, int level, const SuccessFailDelegate& callback);
    std::vector<RewardFigure> GenerateChests(const DbChest_Record* row, int count) const;
    // Moves the opened chests into the reward; true when that was all three.
    bool CollectGoals(Progress& progress, const std::vector<bool>& goals, RewardFigure& reward);
    void GrantPlayReward(RewardFigure& reward);
    void GrantGems(int gems, RewardFromType from = {});
    void GrantEnergy(int energy);
    void ClaimTimeReward(bool doubled, const SuccessFailDelegate& callback);

    void PostSprintResult(std::string_view path, const Sprint_Data* data, int rank, bool goalIn,
                          NumberDelegate callback);
    int OpenSprintRace(Sprint_League reply, int chosenStageId);
    void GrantSprintReward();

    void PayForCard(const Card& card, int gold, int tokens, LogSpendGold reason);
    bool PayForGoods(const ShopItem& goods, int buyStack);

    Handle<IDataMngrUI> _ui;
    Handle<const PrefabStore> _prefabStore;
    std::shared_ptr<User> _user;
    SuccessFailDelegate _loginRequestCallback;
    int _loadUpdateStep = 0;
    float _loadUpdateRatioPerStep = 0;
    bool _dataChanged = false;  // Since the last cloud commit.
    // The player's files could not be read: they are left as they are, locally and in the cloud.
    bool _saveBlocked = false;
    // The save file on the disk is one that was loaded or written whole, so that it may become the backup.
    bool _saveFileWhole = false;
    bool _saveFailureShown = false;  // Since the last save that succeeded.
    bool _readyToUpdate = false;
    bool _socialUpdated = false;
    Action _adCallback;
    std::array<int, static_cast<size_t>(LocalNotification::Size)> _notiIdentifiers{};
    std::shared_ptr<RewardFigure> _sprintReward;
    int _sweepCount = 0;

    // Derived, and empty while stale.
    std::optional<bool> _hasComposableCards;
    std::optional<bool> _hasComposableItems;
    std::optional<std::vector<ShopItem>> _shopItems;
};

}  // namespace Ostrevan
