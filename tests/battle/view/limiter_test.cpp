#include <algorithm>
#include <array>

#include "battle/view/effects/fx_dup_handler.h"
#include "battle/view/sound/sound_dup_handler.h"
#include "engine/render/watch.h"
#include "support/allocation_counter.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::View {

namespace {

using LimiterTest = Testing::WorldTest;
constexpr int kSpark = 0;
constexpr int kSmoke = 1;

TEST_F(LimiterTest, TheNearestEffectsFillWhatPriorityOnesLeave) {
    FxDupHandler limiter;
    std::vector<DupHandler::Tag*> tags(25);
    for (int i = 0; i < 25; ++i) {
        const int x = i * 7 % 25;
        tags[x] = limiter.ResvFx(&kSpark, nullptr, Vec3(x, 0, 0), false, false, x >= 22);
    }
    limiter.Update(kFrame);
    for (int x = 0; x < 25; ++x) EXPECT_EQ(tags[x]->IsOn(), x < 17 || x >= 22) << x;

    tags[3]->Release();
    limiter.Update(kFrame);
    EXPECT_TRUE(tags[17]->IsOn());
    EXPECT_FALSE(tags[18]->IsOn());
}

TEST_F(LimiterTest, ANewEffectHidesTheCopyItLiesOn) {
    FxDupHandler limiter;
    const auto start = [&](const int& key, float x) {
        return limiter.ResvFx(&key, nullptr, {x, 0, 0}, false, false, false);
    };
    const auto* covered = start(kSpark, 0.25f);
    const auto* clear = start(kSpark, -0.375f);
    const auto* other = start(kSmoke, 0);
    limiter.Update(kFrame);
    const auto* fresh = start(kSpark, 0);
    limiter.Update(kFrame);
    EXPECT_FALSE(covered->IsOn());
    EXPECT_TRUE(fresh->IsOn() && clear->IsOn() && other->IsOn());
}

// Nothing is seen, so no copy is hidden for lying on another or for being one too many, and a released tag still goes
// back to be used again.
TEST_F(LimiterTest, WhileNothingDrawsEveryEffectShows) {
    Watch::Set(false);
    FxDupHandler limiter;
    std::vector<DupHandler::Tag*> tags;
    for (int i = 0; i < 25; ++i) tags.push_back(limiter.ResvFx(&kSpark, nullptr, {0, 0, 0}, false, false, i == 0));
    limiter.Update(kFrame);
    const bool allOn = std::ranges::all_of(tags, [](const DupHandler::Tag* tag) { return tag->IsOn(); });
    tags[5]->Release();
    limiter.Update(kFrame);
    DupHandler::Tag* again = limiter.ResvFx(&kSpark, nullptr, {0, 0, 0}, false, false, false);
    limiter.Update(kFrame);
    Watch::Set(true);
    EXPECT_TRUE(allOn);
    EXPECT_EQ(again, tags[5]);
    EXPECT_TRUE(again->IsOn());
}

TEST_F(LimiterTest, OneCopyOfASoundStartsEveryHalfSecond) {
    SoundDupHandler limiter;
    const auto start = [&](float x) { return limiter.ResvSound(&kSpark, nullptr, {x, 0, 0}, false, false); };
    const DupHandler::Tag* tags[] = {start(5), start(1), start(3)};
    limiter.Update(0);
    EXPECT_TRUE(!tags[0]->IsOn() && tags[1]->IsOn() && !tags[2]->IsOn());

    const auto* early = start(0);
    limiter.Update(0.3f);
    const auto* late = start(9);
    limiter.Update(0.3f);
    EXPECT_TRUE(!early->IsOn() && late->IsOn() && tags[1]->IsOn());
}

// A sound that the battle may play has its list before it is first heard, and a crowd's requests take tags made ahead:
// the first frame in which many ask for it allocates nothing.
TEST_F(LimiterTest, APreparedSoundIsFirstHeardWithoutAnAllocation) {
    SoundDupHandler limiter;
    limiter.PrepareSound(&kSpark);
    limiter.ReserveTags(8);
    const int64_t before = Testing::AllocationCount();
    std::array<DupHandler::Tag*, 8> tags{};
    for (int i = 0; i < 8; ++i) tags[i] = limiter.ResvSound(&kSpark, nullptr, Vec3(i, 0, 0), false, false);
    limiter.Update(0);
    EXPECT_EQ(Testing::AllocationCount(), before);
    EXPECT_TRUE(tags[0]->IsOn());
    EXPECT_EQ(std::ranges::count_if(tags, [](const DupHandler::Tag* tag) { return tag->IsOn(); }), 1);
}

}  // namespace

}  // namespace Ostrevan::Ingame::View
