#include <gmock/gmock.h>

#include "core/tables/db_encoder.h"
#include "core/text/db_local.h"
#include "engine/base/content.h"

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

}  // namespace
}  // namespace Ostrevan
