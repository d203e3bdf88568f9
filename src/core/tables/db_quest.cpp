/*
 * Numbers the quests of each type in file order once the table is read, and finds them by the
 * resulting sub-key.
 */
#include "core/tables/db_quest.h"

namespace Ostrevan {

const DbQuest_Record* DbQuest::GetRecordBySubKey(int64_t subKey) const {
    const auto quest = _subKeyDic.find(subKey);
    return quest == _subKeyDic.end() ? nullptr : quest->second;
}

void DbQuest::ClearKeys() {
    DbTable::ClearKeys();
    _subKeyDic.clear();
}

void DbQuest::OnReadCompleted() {
    std::unordered_map<int, int> countByType;
    for (int key : GetKeysInFileOrder()) {
        const Record* quest = GetRecord(key);
        const int type = quest->GetInt(Int::type);
        // The count starts at zero, so the pre-increment gives a type's first row order 1.
        quest->SetSubKey(type, ++countByType[type]);
        _subKeyDic[quest->GetSubKey()] = quest;
    }
}

}  // namespace Ostrevan
