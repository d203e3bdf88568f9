#pragma once

#include "core/tables/cached_reward.h"
#include "core/tables/db_table.h"

namespace Ostrevan {

// A record with one reward cell, the column `RewardColumn`, whose bundle is parsed at the first request and kept.
template <class TColumns, typename TColumns::Str RewardColumn>
class RewardDbRecord : public DbRecord<TColumns> {
public:
    template <class Figure = RewardFigure>
    const Figure* GetCachedRewardFigure() const {
        return _cachedRewardFig.Get<Figure>(this->GetStr(RewardColumn));
    }

private:
    CachedReward _cachedRewardFig;
};

// A table of such records.
template <class TTable, class TRecord>
class RewardDbTable : public DbTable<TTable, TRecord> {
public:
    using Row = typename DbTable<TTable, TRecord>::Row;

    // Null for a missing row or an empty cell.
    template <class Figure = RewardFigure>
    const Figure* GetCachedRewardFigure(Row row) const {
        return row ? row->template GetCachedRewardFigure<Figure>() : nullptr;
    }
};

}  // namespace Ostrevan
