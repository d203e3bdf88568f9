// The support desk's reward, coupons, and the request for a review.
#include "battle/setup/loader/res_loader.h"
#include "core/parse.h"
#include "core/tables/db_coupon_type.h"
#include "core/tables/db_tutorial.h"
#include "engine/services/preferences.h"
#include "engine/text/unicode.h"
#include "player/answer.h"
#include "player/data_mngr.h"
#include "publisher/requests/palunex_requests.h"

namespace Ostrevan {

namespace {

constexpr int kCouponLength = 16;
constexpr std::string_view kAccepted = "OK";
constexpr std::string_view kRefused = "ERR";
constexpr std::string_view kWrongLengthReply = "ERR99";
constexpr int kCouponFailedText = 3043;
constexpr std::pair<int, int> kTextByRefusal[] = {{1, 3038}, {2, 3039}, {3, 3040}, {4, 3041}, {99, 3042}};

constexpr std::string_view kReviewAskedKey = "APPREVIEW";
constexpr int kStagesBeforeReview = 2;  // After the last tutorial's.

// Reads the number behind a prefix: OK12 with the prefix OK gives 12. Empty if the reply starts
// with something else or no number follows.
std::optional<int> NumberAfter(std::string_view prefix, std::string_view reply) {
    return reply.starts_with(prefix) ? ParseInt(reply.substr(prefix.size())) : std::nullopt;
}

// Coupons are rare, so their table is not loaded at start-up.
const DbCouponType_Record* FindCouponType(int type) {
    if (DbCouponType::instance()->GetKeys().empty()) ResLoader::LoadClientDb(DbCouponType::instance());
    return DbCouponType::instance()->GetRecord(type);
}

// ERR2 gives code 2 and so text 3039. A reply without a listed code gets the general text.
int RefusalText(std::string_view reply) {
    for (const auto& [code, textId] : kTextByRefusal) {
        if (NumberAfter(kRefused, reply) == code) return textId;
    }
    return kCouponFailedText;
}

}  // namespace

// Answers with the gems granted, or -1 if there is no user or the reply holds no positive number.
void DataMngr::ContactSupport(std::function<void(int)> callback) {
    if (!_user) return Answer(callback, -1);
    StartStep(Palunex::PalunexDoor::HttpPost(
        _user->UUID_SHORT(), [this, callback](const std::string& reply) { ContactSupportHandler(reply, callback); }));
}

void DataMngr::ContactSupportHandler(std::string_view data, std::function<void(int)> callback) {
    ClearRewards();
    const int gems = ParseInt(data).value_or(0);
    if (!_user || gems < 1) return Answer(callback, -1);
    GrantGems(gems);
    if (_ui) _ui->UpdateUser(false);
    Answer(callback, gems);
    SaveGame();
}

void DataMngr::RedeemCoupon(const std::string& code, SuccessFailDelegate callback) {
    if (!_user) return Answer(callback, false);
    // A wrong length is settled here without a request. Success is passed as true so that
    // CouponHandler reads the reply as if the server had sent it: ERR99 leads to text 3042.
    if (Unicode::Length(code) != kCouponLength) return CouponHandler(true, kWrongLengthReply, callback);
    StartStep(Palunex::PalunexCoupon::HttpPost(
        code, _user->UUID_SHORT(),
        [this, callback](bool success, const std::string& reply) { CouponHandler(success, reply, callback); }));
}

void DataMngr::CouponHandler(bool success, std::string_view data, SuccessFailDelegate callback) {
    ClearRewards();
    const std::optional<int> type = success ? NumberAfter(kAccepted, data) : std::nullopt;
    // A type without a row is handled as a failure: OK with an unlisted number shows the general
    // text, since the reply does not start with ERR.
    const DbCouponType_Record* coupon = type ? FindCouponType(*type) : nullptr;
    if (!coupon) {
        ShowError(success ? RefusalText(data) : kCouponFailedText);
        return Answer(callback, false);
    }
    GetReward(RewardFigure::MakeFromDbJson(coupon->GetStr(DbCouponType_Str::reward)).get());
    LevelUpAndSucceed(callback);
}

void DataMngr::CheckAppReveiw() {
    int lastTutorial = 0;
    // TryGetIdMax fills lastTutorial, so it must run before the tutorial's stage is looked up.
    if (!_ui || !_user || !_user->defaultStage() || !DbTutorial::instance()->TryGetIdMax(lastTutorial)) return;
    const int lastTutorialStage = DbTutorial::instance()->GetInt(lastTutorial, DbTutorial_Int::stage);
    // With the last tutorial on stage 5, the request waits until the main line reaches 8.
    if (_user->defaultStage()->level <= lastTutorialStage + kStagesBeforeReview) return;
    // Once set, this key stops later requests. It lies in Preferences, not in the profile.
    if (Preferences::HasKey(kReviewAskedKey)) return;
    _ui->ShowAppReview();
    Preferences::SetInt(kReviewAskedKey, 1);
    Preferences::Save();
}

}  // namespace Ostrevan
