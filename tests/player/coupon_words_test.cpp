#include <gmock/gmock.h>

#include "core/tables/db_coupon_type.h"
#include "core/tables/db_encoder.h"
#include "core/text/db_local.h"
#include "engine/base/content.h"
#include "engine/base/temp_folder.h"
#include "player/reward_figure.h"
#include "server/server_rules.h"

namespace Ostrevan {
namespace {

constexpr int kWrongLengthText = 3042;

// A code of another length never reaches the coupon server, so its words must send the player back to the code.
TEST(CouponWordsTest, ACodeOfTheWrongLengthIsToldItsLengthInEveryLanguage) {
    const std::optional<std::string> stored = Content::Read(DbLocal::instance()->GetClientFilePath());
    ASSERT_TRUE(stored) << "the game's texts are baked";
    DbLocal::instance()->Read(DbEncoder::DecodeDb(*stored), true);
    for (int language = 0; language < kLanguageCount; ++language) {
        DbLocal::instance()->SetLocal(static_cast<Localization>(language));
        const std::string words = DbLocal::instance()->GetStr(kWrongLengthText);
        EXPECT_THAT(words, testing::HasSubstr("16")) << kLanguageNames[language];
        EXPECT_THAT(words, testing::Not(testing::HasSubstr("server"))) << kLanguageNames[language];
    }
    DbLocal::instance()->Clear();
    DbLocal::instance()->SetLocal(Localization::english);
}

// Each coupon that the shipped server accepts names a row of the game's coupon table, or the player would be told that
// the code did not work after the server had used it up.
TEST(CouponWordsTest, EveryCouponOfTheServerGrantsARowOfTheTable) {
    const std::optional<std::string> stored = Content::Read(DbCouponType::instance()->GetClientFilePath());
    ASSERT_TRUE(stored) << "the coupon table is baked";
    DbCouponType::instance()->Read(DbEncoder::DecodeDb(*stored), true);
    const TempFolder serverFolder;
    const Server::ServerSettings settings = Server::ServerSettings::Load(serverFolder.path());
    ASSERT_FALSE(settings.coupons.empty());
    for (const Server::ServerSettings::Coupon& coupon : settings.coupons) {
        EXPECT_EQ(coupon.code.size(), 16u) << coupon.code;
        const DbCouponType_Record* row = DbCouponType::instance()->GetRecord(coupon.type);
        ASSERT_TRUE(row) << coupon.code;
        const std::shared_ptr<RewardFigure> reward =
            RewardFigure::MakeFromDbJson(row->GetStr(DbCouponType_Str::reward));
        EXPECT_TRUE(reward && reward->hasNonZero()) << coupon.code;
    }
    DbCouponType::instance()->Clear();
}

}  // namespace
}  // namespace Ostrevan
