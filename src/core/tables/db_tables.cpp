/*
 * Gathers the table singletons into one list, which loading, baking and clearing share. Asking for
 * the list also constructs any table that has not been used yet, since each is created on its
 * first instance() call. A table that is left out of the list is not reached by ClearAll, so a new
 * table needs both its include and its entry here.
 */
#include "core/tables/db_tables.h"

#include "core/tables/db_ability.h"
#include "core/tables/db_ad.h"
#include "core/tables/db_attendance.h"
#include "core/tables/db_attendance_reward.h"
#include "core/tables/db_box.h"
#include "core/tables/db_buff.h"
#include "core/tables/db_card.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_chest.h"
#include "core/tables/db_coupon_type.h"
#include "core/tables/db_grade.h"
#include "core/tables/db_ingame_rule.h"
#include "core/tables/db_item.h"
#include "core/tables/db_item_secondary.h"
#include "core/tables/db_lv_ability.h"
#include "core/tables/db_lv_item.h"
#include "core/tables/db_lv_leader.h"
#include "core/tables/db_lv_trap.h"
#include "core/tables/db_lv_unit.h"
#include "core/tables/db_lv_user.h"
#include "core/tables/db_notice.h"
#include "core/tables/db_quest.h"
#include "core/tables/db_quest_type.h"
#include "core/tables/db_racing.h"
#include "core/tables/db_rune.h"
#include "core/tables/db_scroll.h"
#include "core/tables/db_shop.h"
#include "core/tables/db_sprint_ranker.h"
#include "core/tables/db_sprint_tier.h"
#include "core/tables/db_stage.h"
#include "core/tables/db_stage_sprint.h"
#include "core/tables/db_stage_tower.h"
#include "core/tables/db_stage_tower_tier.h"
#include "core/tables/db_stage_type.h"
#include "core/tables/db_stat.h"
#include "core/tables/db_talent.h"
#include "core/tables/db_talent_type.h"
#include "core/tables/db_theme.h"
#include "core/tables/db_tier.h"
#include "core/tables/db_trap.h"
#include "core/tables/db_trap_skill.h"
#include "core/tables/db_tutorial.h"
#include "core/tables/db_unit.h"

namespace Ostrevan {

// The position of an entry matters, because this is the loading order. It is not the alphabetical
// order of the includes: DbCouponType comes before DbCardSkill, and DbRune is last. Sorting the
// entries would change the order in which tables are read. Each call builds a new vector, but its
// pointers refer to static objects that the caller does not own.
std::vector<DbTableBase*> DbTables::Client() {
    return {DbAbility::instance(),      DbAd::instance(),
            DbAttendance::instance(),   DbAttendanceReward::instance(),
            DbBox::instance(),          DbBuff::instance(),
            DbCard::instance(),         DbCouponType::instance(),
            DbCardSkill::instance(),    DbChest::instance(),
            DbGrade::instance(),        DbIngameRule::instance(),
            DbItem::instance(),         DbItemSecondary::instance(),
            DbLvAbility::instance(),    DbLvItem::instance(),
            DbLvLeader::instance(),     DbLvTrap::instance(),
            DbLvUnit::instance(),       DbLvUser::instance(),
            DbNotice::instance(),       DbQuest::instance(),
            DbQuestType::instance(),    DbRacing::instance(),
            DbScroll::instance(),       DbShop::instance(),
            DbSprintRanker::instance(), DbSprintTier::instance(),
            DbStage::instance(),        DbStageSprint::instance(),
            DbStageTower::instance(),   DbStageTowerTier::instance(),
            DbStageType::instance(),    DbStat::instance(),
            DbTalent::instance(),       DbTalentType::instance(),
            DbTheme::instance(),        DbTier::instance(),
            DbTrap::instance(),         DbTrapSkill::instance(),
            DbTutorial::instance(),     DbUnit::instance(),
            DbRune::instance()};
}

// Forwarding keeps the two lists the same in content and order, so an entry added to Client is
// baked and cleared as well.
std::vector<DbTableBase*> DbTables::All() {
    return Client();
}

// The text table needs its own call because it is not in the list. Clearing the others makes their
// rows unfindable by key and drops their derived lookups, but a record pointer obtained earlier
// still points to a live record.
void DbTables::ClearAll() {
    DbLocal::instance()->Clear();
    for (DbTableBase* table : All()) table->Clear();
}

}  // namespace Ostrevan
