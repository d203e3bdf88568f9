/*
 * Brings the player's profile into the running game and makes it available to other code. InitMngr
 * publishes this object as the current profile owner; GetUserData then starts a step that loads
 * the local profile, then the resources, and ends in UserDataLoaded, which repairs the profile and
 * answers the caller. Progress and errors go to _ui, which may be absent.
 */
#include "player/data_mngr.h"

#include "battle/setup/loader/res_loader.h"
#include "core/text/local_mngr.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "player/ad_mngr.h"
#include "player/analytics.h"
#include "player/answer.h"
#include "player/server_time_util.h"

namespace Ostrevan {

DataMngr::DataMngr(const PrefabStore* prefabStore) : _prefabStore(prefabStore) {}

DataMngr::~DataMngr() {
    // Cleared just when they still point here, so that destroying an old manager does not unset a
    // newer one.
    if (IProfileOwner::current == this) IProfileOwner::current = nullptr;
    if (IOwnedGoods::instance == this) IOwnedGoods::instance = nullptr;
}

void DataMngr::InitMngr() {
    Scenes::KeepAcrossLoads(node());
    IProfileOwner::current = this;
    IOwnedGoods::instance = this;
    // The destructor does not reset this hook, so the lambda that captures this goes through
    // WhileAlive.
    LocalMngr::hooks().onLanguageSet = WhileAlive([this] { RegisterNotifications(); });

    cachedCards = std::make_unique<DataStore<int>>("Cards");
    cachedItems = std::make_unique<DataStore<int>>("Items");
    cachedRewardableShopAd = std::make_unique<DataStore<int>>("ShopAd");
    cachedRewardableShopAd->Reset();  // The shop's ads are new again at every launch.
}

void DataMngr::OnStart() {
    StartAnalytics();
    LocalNotificationInit();
    ServerTimeUtil::instance()->SetKoreanDayLimit();
}

void DataMngr::OnUpdate() {
    // The member is emptied before the call, so a callback may set the next one, which then runs
    // on the following update.
    if (_adCallback) std::exchange(_adCallback, nullptr)();
}

void DataMngr::OnApplicationPause(bool paused) {
    // Notifications are scheduled as the app goes to the background and cancelled when it returns.
    if (paused) return RegisterNotifications();
    CancelAllLocalNotifications(true);
}

void DataMngr::StartAnalytics() {
    PlatformServices::Get().analytics->CheckAvailable(WhileAlive([this](bool available) {
        if (!available) return Log::Error("Analytics stay off: the client is unavailable.");
        IAnalytics& analytics = *PlatformServices::Get().analytics;
        analytics.SetCollecting(true);
        analytics.LogEvent("app_open");
        // The answer can come before the profile is loaded; then there is no user id to set and no
        // login is logged.
        if (!_user) return;
        analytics.SetUserId(_user->uuid);
        analytics.LogEvent("login");
    }));
}

void DataMngr::GetUserData(SuccessFailDelegate callback) {
    OnLoadUpdate(0);
    StartStep(UserDataLoading(std::move(callback)));
}

// The callback is taken by value because the coroutine outlives the call that starts it. It moves
// on to a member, as the answer comes later still, from UserDataLoaded.
Task DataMngr::UserDataLoading(SuccessFailDelegate callback) {
    co_await NextFrame();
    _loginRequestCallback = std::move(callback);
    // The extra step keeps the bar short of full until UserDataLoaded reports 1: with 9 loader
    // steps each is worth 0.1, and the loader ends at 0.9.
    InitLoadUpdateStep(1 + ResLoader::GetLoadingAllSteps(_prefabStore));
    // Must come before LoadAll, since UserDataLoaded uses _user without testing it.
    LoadDataFromLocal();
    _dataChanged = true;
    if (ResLoader* loader = ResLoader::instance())
        loader->LoadAll(_prefabStore, WhileAlive([this] { IncLoadUpdateStep(); }),
                        WhileAlive([this] { UserDataLoaded(); }));
}

void DataMngr::UserDataLoaded() {
    ClearDbShop();
    ClearDbTalent();
    // Before anything can open a battle, so that no battle depends on when a screen first asks for them.
    _user->DealMissingMaps();
    // A new profile was made before the card table could give its cards a skill.
    for (const std::shared_ptr<Card>& card : _user->cards) {
        if (card->skillType < 1) card->Update();
    }

    OnLoadUpdate(1);
    // Taking the callback out first means it is answered once, and it may itself ask for the data
    // again.
    Answer(std::exchange(_loginRequestCallback, nullptr), true);
    if (LocalMngr* texts = LocalMngr::instance()) texts->Localize();
    EnsureAdSlots();
    RegisterNotifications();
    ResetComposableItems();
    ResetComposableCards();
    ReserveSocialUpdate();
}

void DataMngr::OnLoadUpdate(float progress) {
    if (_ui) _ui->ShowLoading(progress, true);
}

void DataMngr::InitLoadUpdateStep(int totalSteps) {
    _loadUpdateStep = 0;
    _loadUpdateRatioPerStep = 1 / static_cast<float>(totalSteps);
}

void DataMngr::IncLoadUpdateStep() {
    OnLoadUpdate(_loadUpdateRatioPerStep * static_cast<float>(++_loadUpdateStep));
}

void DataMngr::ShowDialog(void (IDataMngrUI::*show)()) {
    if (!_ui || !ResLoader::instance()) return;
    // The lambda holds its own copy of the handle and tests it again, as the UI may be gone once
    // the tables are loaded. The raw pointer is needed for the call through a member pointer.
    ResLoader::instance()->LoadLocalDb([ui = _ui, show] {
        if (ui) (ui.get()->*show)();
    });
}

void DataMngr::ShowError(int localId) {
    if (_ui) _ui->ShowError(localId);
}

// Unlike ShowError, this loads the local tables first, so it also suits errors raised before they
// are ready.
void DataMngr::ShowErrorWhenLoaded(int localId) {
    if (!_ui || !ResLoader::instance()) return;
    ResLoader::instance()->LoadLocalDb([ui = _ui, localId] {
        if (ui) ui->ShowError(localId);
    });
}

void DataMngr::Restart() {
    Scenes::Load("root");
}

void DataMngr::ClearDbTalent() {
    if (_user) _user->ClearTalentDic();
}

void DataMngr::SucceedAndSave(const SuccessFailDelegate& callback) {
    // The callback runs before the save, so whatever it changes in the profile is saved too.
    Answer(callback, true);
    SaveGame();
}

void DataMngr::LevelUpAndSucceed(const SuccessFailDelegate& callback) {
    // The lambda captures the callback by reference, so it must run before this method returns.
    LevelUpUserToCurrent([&] { Answer(callback, true); });
}

bool DataMngr::IsAdLoaded() {
    AdMngr* ads = AdMngr::instance();
    return ads && ads->adLoaded();
}

// Takes the id of an owned instance but returns the id in the card table, with the grade.
std::optional<RewardEntry> DataMngr::FindOwnedCard(int id) const {
    const std::shared_ptr<Card> card = GetUserCard(id);
    return card ? std::optional(RewardEntry{card->card_id, card->grade}) : std::nullopt;
}

std::optional<RewardEntry> DataMngr::FindOwnedItem(int id) const {
    const std::shared_ptr<Item> item = GetUserItem(id);
    return item ? std::optional(RewardEntry{item->item_id, item->grade}) : std::nullopt;
}

int DataMngr::GetOwnedScrollCount(int scrollType) const {
    const Scroll* scroll = GetUserScroll(scrollType);
    return scroll ? scroll->stack : 0;
}

}  // namespace Ostrevan
