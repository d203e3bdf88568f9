/*
 * Checks the easing curves as functions of a start, a change and a time from 0 to 1.
 */
#include "core/ease_util.h"

#include <gtest/gtest.h>

namespace Ostrevan {
namespace {

TEST(EaseUtil, EveryCurveRunsFromStartToEndWithoutAJump) {
    for (int type = 0; type <= static_cast<int>(EaseType::punch); ++type) {
        SCOPED_TRACE(type);
        const EaseUtil::EaseFunc ease = EaseUtil::GetEaseFunc(static_cast<EaseType>(type));
        // The tolerance leaves room for exponential curves, which start at 1/1024 of the change:
        // 10 / 1024 is just under 0.01.
        EXPECT_NEAR(ease(5, 10, 0), 5, 0.011);
        EXPECT_NEAR(ease(5, 10, 1), 15, 0.011);
        for (int i = 0; i < 1000; ++i) ASSERT_NEAR(ease(5, 10, i / 1000.0f), ease(5, 10, (i + 1) / 1000.0f), 0.5) << i;
    }
}

TEST(EaseUtil, KeepsItsParticulars) {
    EXPECT_EQ(EaseUtil::GetEaseFunc(EaseType::easeOutQuad)(0, 10, 0.5f), 7.5f);
    EXPECT_EQ(EaseUtil::easeInExpo(0, 1, 0), 1 / 1024.0f);
    EXPECT_EQ(EaseUtil::linear(0, 10, 1.5f), 10);
    // Angles take the short way round: 350 - 340 = 10, reached through 360.
    EXPECT_EQ(EaseUtil::clerp(350, -340, 0.5f), 360);
    EXPECT_EQ(EaseUtil::punch(2, 1), 0);
}

}  // namespace
}  // namespace Ostrevan
