#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "core/tables/csv_db_util.h"
#include "core/tables/db_table.h"
#include "core/tables/db_tables.h"

namespace Ostrevan {

// Adds rows to a table from plain CSV: a header line that begins with `id`, then a row a line. Lines may be indented.
//
//     LoadTable<DbUnit>(R"(id,hp,atk
//                          1,100,12)");
template <class Table>
void LoadTable(std::string_view csv) {
    const std::string text = CsvDbUtil::FromPlainCsv(csv);
    const auto header = CsvDbUtil::MakeFieldNameToIndex(CsvDbUtil::GetLines(text));
    const auto known = Table::instance()->schema().AllColumns();
    for (const auto& [name, index] : header.value()) {
        const bool isValue = index > int{CsvDbUtil::KeyFieldIndex};
        if (isValue && std::ranges::find(known, name) == known.end()) ADD_FAILURE() << "No such column: " << name;
    }
    Table::instance()->Read(text, false);
}

// Adds texts; the header names the languages: "id,english\n1,Start".
inline void LoadTexts(std::string_view csv) {
    DbLocal::instance()->Read(CsvDbUtil::FromPlainCsv(csv), false);
}

// Empties every table and the texts, and goes back to English.
inline void ClearTables() {
    DbTables::ClearAll();
    DbLocal::instance()->SetLocal(Localization::english);
}

}  // namespace Ostrevan
