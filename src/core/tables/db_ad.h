#pragma once

#include "core/tables/reward_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbAd, Ints(period, period_offset, max, cool), Floats(), Bools(), Strs(android, ios, reward), IntArrs(),
            Locals(info));

// One advert: it may be watched `max` times a `period`, `cool` apart.
class DbAd_Record : public RewardDbRecord<DbAd_Columns, DbAd_Str::reward> {};

// The rewarded adverts, by advert id.
class DbAd : public RewardDbTable<DbAd, DbAd_Record> {};

}  // namespace Ostrevan
