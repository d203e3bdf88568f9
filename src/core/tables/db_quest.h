#pragma once

#include <cstdint>

#include "core/tables/reward_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbQuest, Ints(type, value), Floats(), Bools(), Strs(reward), IntArrs(), Locals());

// One quest. Its sub-key packs its type and its order in the type's line, from 1.
class DbQuest_Record : public RewardDbRecord<DbQuest_Columns, DbQuest_Str::reward> {
public:
    static constexpr int kOrderBits = 8;
    static constexpr int kMaxOrder = (1 << kOrderBits) - 1;

    static int64_t GetSubKey(int type, int order) { return (int64_t{type} << kOrderBits) + (order & kMaxOrder); }
    static int GetType(int64_t subKey) { return static_cast<int>(subKey >> kOrderBits); }
    static int GetOrder(int64_t subKey) { return static_cast<int>(subKey & kMaxOrder); }
    static int64_t GetNextSubKey(int64_t subKey) { return GetSubKey(GetType(subKey), GetOrder(subKey) + 1); }

    int64_t GetSubKey() const { return _subKey; }
    int64_t GetNextSubKey() const { return GetNextSubKey(_subKey); }

private:
    friend class DbQuest;
    void SetSubKey(int type, int order) const { _subKey = GetSubKey(type, order); }

    mutable int64_t _subKey = 0;
};

// The quests. Those of one type form a line, in the order of their rows in the file.
class DbQuest : public RewardDbTable<DbQuest, DbQuest_Record> {
public:
    using DbTable::GetRecord;
    const Record* GetRecord(int type, int order) const { return GetRecordBySubKey(Record::GetSubKey(type, order)); }
    const Record* GetRecordBySubKey(int64_t subKey) const;
    const Record* GetNextRecord(int64_t subKey) const { return GetRecordBySubKey(Record::GetNextSubKey(subKey)); }
    const Record* GetNextRecord(const Record* record) const {
        return record ? GetNextRecord(record->GetSubKey()) : nullptr;
    }

protected:
    void ClearKeys() override;
    void OnReadCompleted() override;

private:
    std::unordered_map<int64_t, const Record*> _subKeyDic;
};

}  // namespace Ostrevan
