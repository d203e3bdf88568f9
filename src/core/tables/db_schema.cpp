/*
 * Splits the column lists that OSV_COLUMNS stored as text back into single names.
 */
#include "core/tables/db_schema.h"

namespace Ostrevan {

std::vector<std::string_view> DbSchema::Columns(DbKind kind) const {
    // The list is the macro's argument as it was written: "Ints(type, sp)".
    constexpr std::string_view kSeparators = "(, )";
    const std::string_view list = columnLists[static_cast<size_t>(kind)];

    std::vector<std::string_view> names;
    // Starting at the bracket skips the kind's own name. "Ints(type, sp)" starts at 4, cuts "type"
    // from 5 to 9 and "sp" from 11 to 13, then finds only separators and stops; "Strs()" gives no
    // names.
    size_t end = list.find('(');
    for (size_t start; (start = list.find_first_not_of(kSeparators, end)) != list.npos;) {
        end = list.find_first_of(kSeparators, start);
        names.push_back(list.substr(start, end - start));
    }
    return names;
}

std::vector<std::string_view> DbSchema::AllColumns() const {
    std::vector<std::string_view> names;
    for (DbKind kind : kDbKinds) {
        for (std::string_view name : Columns(kind)) names.push_back(name);
    }
    return names;
}

}  // namespace Ostrevan
