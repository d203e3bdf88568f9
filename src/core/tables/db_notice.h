#pragma once

#include <algorithm>

#include "core/tables/reward_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbNotice, Ints(), Floats(), Bools(), Strs(kr_title, kr_mainText, en_title, en_mainText, reward), IntArrs(),
            Locals());

// One notice, in Korean and in English. Its texts are empty in every other language.
class DbNotice_Record : public RewardDbRecord<DbNotice_Columns, DbNotice_Str::reward> {
public:
    std::string GetTitle() const { return InCurrentLanguage(Str::kr_title, Str::en_title); }
    std::string GetText() const { return InCurrentLanguage(Str::kr_mainText, Str::en_mainText); }

private:
    std::string InCurrentLanguage(Str korean, Str english) const {
        switch (DbLocal::instance()->GetLocal()) {
            case Localization::korean: return GetStr(korean);
            case Localization::english: return GetStr(english);
            default: return {};
        }
    }
};

// The notices shown to the player, by ascending id.
class DbNotice : public RewardDbTable<DbNotice, DbNotice_Record> {
public:
    int GetIdMax() const { return std::max(LastKeyOr(-1), -1); }
    bool HasNextNotice(int nextNoticeId) const { return GetIdMax() > 0 && GetIdMax() >= nextNoticeId; }
    // The first notice from that id on; the id itself when there is none.
    int GetNextValidNoticeId(int nextNoticeId) const {
        return HasNextNotice(nextNoticeId) ? *std::ranges::lower_bound(GetKeys(), nextNoticeId) : nextNoticeId;
    }
    std::string GetTitle(Row row) const { return row ? row->GetTitle() : ""; }
    std::string GetText(Row row) const { return row ? row->GetText() : ""; }
};

}  // namespace Ostrevan
