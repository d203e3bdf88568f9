#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/tables/source_line.h"
#include "core/tables/db_schema.h"

namespace Ostrevan::Baking {

// One table as its authors wrote it, with ranges and formulas expanded and every cell checked against its column's
// kind.
class TableSource {
public:
    struct Row {
        int key = 0;
        const SourceLine* line = nullptr;
        std::map<std::string, std::string, std::less<>> cells;

        // Empty and 0 for a column that the row leaves out.
        std::string_view Text(std::string_view column) const;
        int Int(std::string_view column) const;
        // The one number of an Int cell, or those of an IntArr cell.
        std::vector<int> Ints(std::string_view column) const;
        [[noreturn]] void Fail(const std::string& reason) const;
    };

    // Reads `folder`/card_skill.csv and then `folder`/card_skill/*.csv by name. An open range such as `5001..` has
    // `levelCount` rows; without a count it is refused.
    TableSource(const DbSchema& schema, const std::filesystem::path& folder, int levelCount = 0);
    TableSource(const TableSource&) = delete;

    // "card_skill" for DbCardSkill.
    static std::string FileStem(const DbSchema& schema);

    const DbSchema& schema() const { return _schema; }
    const std::vector<Row>& rows() const { return _rows; }
    const Row* Find(int key) const;
    // The table in the stored dialect, not yet scrambled.
    std::string ToStoredText() const;

private:
    struct Column {
        std::string name;
        DbKind kind;
    };

    void ReadFile(const std::filesystem::path& file);
    std::vector<Column> ReadHeader(const SourceLine& line) const;
    void ReadRows(const SourceLine& line, const std::vector<Column>& columns);
    void Add(Row row);

    const DbSchema& _schema;
    int _levelCount;
    std::vector<std::vector<SourceLine>> _files;
    std::vector<Row> _rows;
    std::map<int, size_t> _indexByKey;
};

}  // namespace Ostrevan::Baking
