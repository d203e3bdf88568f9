/*
 * Takes one player through the ads, the shop, the attendance days and the quests, and expects a
 * reward each time. A step hands Done() to DataMngr, then calls Paid, which waits for the answer
 * and readies the next video. The passes share the player and the clock, so their order matters:
 * tickets and progress carry over from one to the next.
 */
#include <gmock/gmock.h>

#include "app/shipped_player.h"
#include "core/tables/db_attendance.h"
#include "core/tables/db_ingame_rule.h"
#include "engine/base/field_types.h"
#include "engine/services/wall_clock.h"
#include "player/ad_mngr.h"
#include "player/data_mngr.h"
#include "player/quests/quest_cache_ctrl.h"
#include "player/server_time_util.h"

namespace Ostrevan::Testing {

namespace {

// A rich new player with the shipped tables, and no screens.
class ShippedEconomy : public ShippedPlayer {
protected:
    // A video has to be loaded before the first ad is shown; later ones are loaded by Paid.
    ShippedEconomy() {
        LoadNextVideo();
        data->user()->gold = data->user()->gem = 1'000'000;
    }

    void LoadNextVideo() {
        for (int frame = 0; frame < 3; ++frame) world.RunFrame(0.1f);
    }
    // Waits for the last Done, and then for the next video to load.
    bool Paid() {
        Succeeded();
        LoadNextVideo();
        // A call that succeeds but leaves no reward counts as unpaid.
        return answer == true && data->HasReward();
    }
    static void NextDay() { WallClock::Advance(ServerTimeUtil::DayInSec); }

    void TakeEveryAd() {
        for (size_t slot = 0; slot < data->user()->ads.size(); ++slot) {
            const AdType type = data->user()->ads[slot].type;
            NextDay();
            // This ad is claimed on a stage's result, so a stage is played first.
            if (type == AdType::PlayRewardUp) {
                data->StageStart(0, 1, nullptr);
                data->StageResult(0, 1, 1, true, {true, true, true}, 0, nullptr);
            }
            data->ShowRewardAd(type, Done());
            EXPECT_TRUE(Paid()) << "ad " << EnumName(type);
            if (type == AdType::Retry) {
                // Exactly 1 holds only while no goods have added tickets, so the ads come before
                // the shop.
                EXPECT_EQ(data->user()->revival, 1) << "a revival spends a ticket";
            }
        }
    }

    void BuyEveryGoods() {
        for (const int id : DbShop::instance()->GetKeys()) {
            NextDay();
            const int tickets = data->user()->revival;
            data->Buy(id, Done());
            EXPECT_TRUE(Paid()) << "goods " << id;
            if (id == DbIngameRule::instance()->GetIntValue(IngameRule::RevivalShopId)) {
                EXPECT_GT(data->user()->revival, tickets);
            }
            // The shop shows its own row, but an ad pays the ad's.
            if (const Ad* ad = ShopItem(id).ad()) {
                // Compared as JSON, by content and not by pointer.
                EXPECT_EQ(ToJson(*ad->reward()).Dump(), ToJson(*ShopItem(id).reward()).Dump()) << "goods " << id;
            }
        }
    }

    void AttendEveryDay() {
        const DbAttendance& table = *DbAttendance::instance();
        // Runs to the longest table: with lengths 7, 28 and 10 it would take 28 days, the first
        // week's claim stopping after day 7.
        for (int day = 1; day <= std::max({table.GetFirstMaxDay(), table.GetMaxDay(), table.GetSerialMaxDay()});
             ++day) {
            NextDay();
            data->Attend(Done());
            EXPECT_TRUE(Paid()) << "day " << day;
            if (day > table.GetFirstMaxDay()) continue;
            data->AttendFirst(Done());
            EXPECT_TRUE(Paid()) << "first week's day " << day;
        }
    }

    void ClaimEveryQuest() {
        QuestCacheCtrl::instance()->Reload();
        // File order matters: a type's line shows one quest at a time, which must be the one
        // claimed next.
        for (const int id : DbQuest::instance()->GetKeysInFileOrder()) {
            const int type = DbQuest::instance()->GetInt(id, DbQuest_Int::type);
            const std::shared_ptr<QuestCache> line = QuestCacheCtrl::instance()->GetQuestCache(type);
            // A failure here leaves only this helper; the test goes on to its log check.
            ASSERT_TRUE(line) << "no tab shows quest " << id;
            EXPECT_EQ(line->GetQuestId(), id);
            data->GetQuestReward(type, id, line->IsDailyQuest(), Done());
            EXPECT_TRUE(Paid()) << "quest " << id;
        }
    }
};

TEST_F(ShippedEconomy, EveryAdGoodsAttendanceDayAndQuestPays) {
    TakeEveryAd();
    BuyEveryGoods();
    AttendEveryDay();
    ClaimEveryQuest();
    EXPECT_THAT(log.problems, testing::IsEmpty());
}

}  // namespace

}  // namespace Ostrevan::Testing
