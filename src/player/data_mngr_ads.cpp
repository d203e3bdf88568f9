// The rewards of ads, and the idle chest, whose claim an ad doubles.
#include "core/tables/db_ad.h"
#include "player/ad_mngr.h"
#include "player/amounts.h"
#include "player/answer.h"
#include "player/data_mngr.h"
#include "player/server_time_util.h"

namespace Ostrevan {

namespace {

// The first gold box always holds this.
constexpr int kFirstGoldBoxItem = 1;
constexpr int kFirstGoldBoxGrade = 4;

// Tokens grow only as far as their card can use them.
void DoubleIdleReward(User& user) {
    // The reference writes into the profile's own chest, and only gold, scrolls and tokens are
    // doubled here.
    RewardFigure& reward = user.timeReward.reward;
    AddAmount(reward.gold, reward.gold);
    for (Scroll& scroll : reward.scrolls) AddAmount(scroll.stack, scroll.stack);
    for (Token& token : reward.tokens) {
        const auto card = std::ranges::find(user.cards, token.type, &Card::card_id);
        // A stack of 10 whose card has room for 4 more becomes 14, and with room for 50 it becomes
        // 20. Tokens of a card that the player does not own stay as they are.
        if (card != user.cards.end()) AddAmount(token.stack, std::min(token.stack, (*card)->GetMaxRestToken()));
    }
}

}  // namespace

// Adds a slot for each type in the range that has none; existing slots keep their count and timer.
// The profile must be loaded.
void DataMngr::EnsureAdSlots() {
    for (int kind = static_cast<int>(AdType::Energy); kind <= static_cast<int>(AdType::Gold); ++kind) {
        const auto type = static_cast<AdType>(kind);
        if (!GetAd(type)) _user->ads.push_back({type});
    }
}

// The result points into the profile, so writing through it changes what is saved, and it must not
// be kept across a cloud load.
Ad* DataMngr::GetAd(AdType type) const {
    if (!_user) return nullptr;
    const auto ad = std::ranges::find(_user->ads, type, &Ad::type);
    return ad == _user->ads.end() ? nullptr : &*ad;
}

std::shared_ptr<RewardFigure> DataMngr::GetAdRewardFigure(int adId) {
    return RewardFigure::MakeFromDbJson(DbAd::instance()->GetStr(adId, DbAd_Str::reward));
}

void DataMngr::ShowRewardAd(AdType type, SuccessFailDelegate callback) {
    if (!callback) return;
    if (!GetAd(type)) return callback(false);
    if (NoAd()) return GetAdReward(type, std::move(callback));

    // The answer is only stored here, so the caller never runs inside the ad's own callback. A
    // missing ad manager answers false by the same route.
    const auto relay = WhileAlive([this, callback](bool success) { _adCallback = [=] { callback(success); }; });
    if (AdMngr* ads = AdMngr::instance()) return ads->Show(type, relay);
    relay(false);
}

void DataMngr::GetAdReward(AdType type, SuccessFailDelegate callback) {
    // Both are read before `ClearRewards`, so the claim does not depend on what that resets.
    const std::shared_ptr<RewardFigure> playBonus = playRewardAdUpFig;
    const int sweepCount = _sweepCount;
    ClearRewards();

    Ad* ad = GetAd(type);
    if (!ad || !ad->canRewarded()) return Answer(callback, false);
    if (type == AdType::TimeReward) return GetTimeRewardAdResponse(std::move(callback));

    const bool isPlayBonus = type == AdType::PlayRewardUp;
    const std::shared_ptr<RewardFigure> reward = isPlayBonus ? playBonus : GetAdRewardFigure(static_cast<int>(type));
    if (!reward) return Answer(callback, false);
    // A timer of 0 marks a box never claimed, so this test must come before the timer is set
    // below.
    if (type == AdType::GoldBox && ad->timer == 0 && !reward->items.empty())
        reward->items.front() = Item(kFirstGoldBoxItem, kFirstGoldBoxGrade);

    // A count of 2 becomes 3 within the period and 1 outside it.
    ad->count = ad->isOnPeriod() ? ad->count + 1 : 1;
    ad->timer = ServerTimeUtil::instance()->GetServerUnixtime();
    _user->actCounter.IncShowAd(type, reward.get());
    if (isPlayBonus) _user->actCounter.IncSweepRewardUp(sweepCount);
    GetReward(reward.get(), !isPlayBonus);
    SucceedAndSave(callback);
}

void DataMngr::UpdateTimeReward() {
    if (!_user) return;
    _user->timeReward.Update();
    SaveGame();
}

void DataMngr::GetTimeReward(SuccessFailDelegate callback) {
    ClaimTimeReward(false, callback);
}

void DataMngr::GetTimeRewardWithAd(SuccessFailDelegate callback) {
    // The wrapper is never empty, whereas `ShowRewardAd` returns at once on an empty callback.
    ShowRewardAd(AdType::TimeReward, [callback](bool success) { Answer(callback, success); });
}

void DataMngr::GetTimeRewardAdResponse(SuccessFailDelegate callback) {
    ClaimTimeReward(true, callback);
}

void DataMngr::ClaimTimeReward(bool doubled, const SuccessFailDelegate& callback) {
    if (!_user || _user->timeReward.GetRestRewardTime() > 0) return Answer(callback, false);
    // Brings the chest up to date before it is doubled and copied.
    _user->timeReward.Update();
    if (doubled) DoubleIdleReward(*_user);

    // Emptied first: tokens in the chest count against the cards' room, and a grant with no room left drops them all.
    const RewardFigure reward = _user->timeReward.reward;
    _user->timeReward.Clear();
    GetReward(&reward);
    SucceedAndSave(callback);
}

}  // namespace Ostrevan
