/*
 * Reads one table from its csv file and from the files in the folder of the same name, if there is
 * one, and can write it out as stored text. ReadFile takes the first line as the header and hands
 * the others to ReadRows, which makes a row for each id in the line's range and lets ExpandCell
 * work out the cells. Add keeps the rows in reading order, with an index by id that Find uses.
 */
#include "bake/tables/table_source.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "bake/tables/table_cell.h"
#include "core/parse.h"
#include "core/tables/csv_db_util.h"

namespace Ostrevan::Baking {
namespace {

constexpr std::string_view kKeyColumn = "id";
constexpr std::string_view kRangeMark = "..";
constexpr int kMaxRowsInRange = 10000;

std::vector<std::string> SplitCells(const SourceLine& line) {
    // A quote inside a cell is written twice, so a well-formed line has an even number.
    if (std::ranges::count(line.text, '"') % 2 != 0) line.Fail("a double quote is not closed");

    std::vector<std::string> cells;
    for (std::string_view field : CsvDbUtil::GetLineValues(line.text)) {
        field = Trim(field);
        const bool quoted = field.starts_with('"') && field.ends_with('"');
        if (!quoted && field.find('"') != field.npos)
            line.Fail(fmt::format("a cell that holds quotes must be quoted as a whole: {}", field));
        cells.push_back(quoted ? ReplaceAll(field.substr(1, field.size() - 2), "\"\"", "\"") : std::string(field));
    }
    return cells;
}

struct KeyRange {
    int first;
    int count;
};

KeyRange ParseKeys(const SourceLine& line, std::string_view text, int levelCount) {
    // 1..50 gives first 1 and count 50; without the mark the whole text is the id.
    const size_t mark = text.find(kRangeMark);
    const std::optional<int> first = ParseInt(text.substr(0, mark));
    if (!first) line.Fail(fmt::format("'{}' is not an id or a range of ids", text));
    if (mark == text.npos) return {*first, 1};

    const std::string_view end = text.substr(mark + kRangeMark.size());
    // With a levelCount of 60, "101.." stands for 101 to 160.
    if (end.empty() && levelCount > 0) return {*first, levelCount};
    const std::optional<int> last = ParseInt(end);
    // The difference is taken in 64 bits, as two ints far apart would overflow. From 1 the longest
    // range is 1..10000, with a difference of 9999.
    if (!last || *last < *first || int64_t{*last} - *first >= kMaxRowsInRange)
        line.Fail(fmt::format("'{}' is not a range of ids such as 1..50", text));
    return {*first, *last - *first + 1};
}

}  // namespace

std::string_view TableSource::Row::Text(std::string_view column) const {
    const auto cell = cells.find(column);
    return cell == cells.end() ? std::string_view() : cell->second;
}

int TableSource::Row::Int(std::string_view column) const {
    return ParseInt(Text(column)).value_or(0);
}

std::vector<int> TableSource::Row::Ints(std::string_view column) const {
    return ParseIntList(Text(column), '/');
}

void TableSource::Row::Fail(const std::string& reason) const {
    line->Fail(fmt::format("row {}: {}", key, reason));
}

TableSource::TableSource(const DbSchema& schema, const std::filesystem::path& folder, int levelCount)
    : _schema(schema), _levelCount(levelCount) {
    const std::string stem = FileStem(schema);
    ReadFile(folder / (stem + ".csv"));
    if (!std::filesystem::is_directory(folder / stem)) return;

    const std::filesystem::directory_iterator entries(folder / stem);
    // A directory is listed in no fixed order; the set sorts the paths, so that the rows come out
    // in the same order each time.
    for (const auto& file : std::set<std::filesystem::path>(begin(entries), end(entries))) {
        if (file.extension() == ".csv") ReadFile(file);
    }
}

std::string TableSource::FileStem(const DbSchema& schema) {
    std::string stem;
    for (unsigned char c : schema.name()) {
        // CardSkill becomes card_skill; the first letter gets no underscore.
        if (std::isupper(c) && !stem.empty()) stem += '_';
        stem += static_cast<char>(std::tolower(c));
    }
    return stem;
}

const TableSource::Row* TableSource::Find(int key) const {
    const auto index = _indexByKey.find(key);
    // The pointer leads into _rows, so do not keep it while rows are still being added.
    return index == _indexByKey.end() ? nullptr : &_rows[index->second];
}

std::string TableSource::ToStoredText() const {
    // Columns go out in the schema's order, not the source's, and one that the source lacks
    // becomes an empty field.
    const std::vector<std::string_view> columns = _schema.AllColumns();
    std::string text = fmt::format("{},{}\n", kKeyColumn, fmt::join(columns, ","));
    for (const Row& row : _rows) {
        text += std::to_string(row.key);
        for (std::string_view column : columns) text += ',' + StoredField(row.Text(column));
        text += '\n';
    }
    return CsvDbUtil::FromPlainCsv(text);
}

void TableSource::ReadFile(const std::filesystem::path& file) {
    // Rows keep pointers to these lines, so _files must hold them as long as the rows are in use.
    const std::vector<SourceLine>& lines = _files.emplace_back(ReadSourceLines(file));
    if (lines.empty()) return;

    const std::vector<Column> columns = ReadHeader(lines.front());
    for (size_t i = 1; i < lines.size(); ++i) ReadRows(lines[i], columns);
}

std::vector<TableSource::Column> TableSource::ReadHeader(const SourceLine& line) const {
    std::map<std::string_view, DbKind> unused;
    for (DbKind kind : kDbKinds) {
        for (std::string_view name : _schema.Columns(kind)) unused[name] = kind;
    }

    const std::vector<std::string> names = SplitCells(line);
    if (names.front() != kKeyColumn) line.Fail("the first line must be the header, and its first column 'id'");

    std::vector<Column> columns;
    for (const std::string& name : std::span(names).subspan(1)) {
        // A name is taken out when it is used, so a repeated one is as unknown as a misspelt one.
        // Columns left over are no mistake.
        const auto column = unused.extract(name);
        if (!column) line.Fail(fmt::format("'{}' is repeated, or is no column of {}", name, _schema.className));
        columns.push_back({name, column.mapped()});
    }
    return columns;
}

void TableSource::ReadRows(const SourceLine& line, const std::vector<Column>& columns) {
    const std::vector<std::string> cells = SplitCells(line);
    if (cells.size() != columns.size() + 1)
        line.Fail(fmt::format("the line has {} cells, the header {}", cells.size(), columns.size() + 1));

    const KeyRange keys = ParseKeys(line, cells.front(), _levelCount);
    for (int index = 0; index < keys.count; ++index) {
        Row row{keys.first + index, &line, {}};
        // In a line for 5..7, n runs 1, 2, 3 and id runs 5, 6, 7. Other names read the cells made
        // so far, so a formula can use the columns to its left, while one further right still
        // reads as empty.
        const FormulaNames names = [&](std::string_view name) -> std::optional<double> {
            if (name == "n") return index + 1;
            if (name == kKeyColumn) return row.key;
            if (const auto whole = ParseInt(row.Text(name))) return *whole;
            return ParseFloat(row.Text(name));
        };
        for (size_t i = 0; i < columns.size(); ++i) {
            try {
                std::string value = ExpandCell(cells[i + 1], columns[i].kind, {index, keys.count}, names);
                row.cells.emplace(columns[i].name, std::move(value));
            } catch (const std::invalid_argument& error) {
                row.Fail(fmt::format("{}: {}", columns[i].name, error.what()));
            }
        }
        Add(std::move(row));
    }
}

void TableSource::Add(Row row) {
    if (const Row* earlier = Find(row.key))
        row.Fail(fmt::format("the id is already taken at {}:{}", earlier->line->file, earlier->line->number));
    // The index is set before the push, while size() is still the new row's position, and the key
    // is read before the row is moved away.
    _indexByKey[row.key] = _rows.size();
    _rows.push_back(std::move(row));
}

}  // namespace Ostrevan::Baking
