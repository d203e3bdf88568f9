#pragma once

#include "core/tables/cached_reward.h"
#include "core/tables/db_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbAd, Ints(period, period_offset, max, cool), Floats(), Bools(), Strs(android, ios, reward), IntArrs(),
            Locals(info));

// One advert: it may be watched `max` times a `period`, `cool` apart.
class DbAd_Record : public DbRecord<DbAd_Columns> {
public:
    template <class Figure = RewardFigure>
    const Figure* GetCachedRewardFigure() const {
        return _cachedRewardFig.Get<Figure>(GetStr(Str::reward));
    }

private:
    CachedReward _cachedRewardFig;
};

// The rewarded adverts, by advert id.
class DbAd : public DbTable<DbAd, DbAd_Record> {
public:
    template <class Figure = RewardFigure>
    const Figure* GetCachedRewardFigure(Row row) const {
        return row ? row->GetCachedRewardFigure<Figure>() : nullptr;
    }
};

}  // namespace Ostrevan
