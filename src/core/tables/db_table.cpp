/*
 * Turns table text into rows that can be found by key. The header is matched to the schema once
 * per text, and then each line with a key has its fields moved into the cells of one record. The
 * main text and the overlay share this path and differ only in the callback that supplies the
 * cells: one makes a new record, the other looks up an existing one. Rows must therefore exist
 * before the overlay can do anything. The sorted key list is built on demand and dropped before
 * every read.
 */
#include "core/tables/db_table.h"

#include <algorithm>

#include "core/tables/csv_db_util.h"

namespace Ostrevan {
namespace {

// Matches a schema's members to the columns of one text's header, and then moves that text's fields into cells.
class ColumnBinding {
public:
    ColumnBinding(const DbSchema& schema, const CsvDbUtil::FieldNameToIndex& header) {
        // These point into the vectors of _columns. Each vector has its final size before its
        // elements are claimed, so the pointers hold until the constructor ends.
        std::vector<int*> claims;
        for (DbKind kind : kDbKinds) {
            std::vector<int>& columns = _columns[static_cast<size_t>(kind)];
            columns = CsvDbUtil::GetFieldIndexs(header, schema.Columns(kind));
            // A column that two kinds name goes to the later kind.
            for (int& column : columns) {
                for (int* earlier : claims) {
                    if (*earlier == column) *earlier = -1;
                }
                claims.push_back(&column);
            }
        }
    }

    // Cells whose column the header or the line lacks keep what they hold.
    void Fill(DbRecordBase::Cells& cells, const CsvDbUtil::Pieces& fields) const {
        Fill(cells.ints, DbKind::Int, fields);
        Fill(cells.floats, DbKind::Float, fields);
        Fill(cells.bools, DbKind::Bool, fields);
        Fill(cells.strs, DbKind::Str, fields);
        Fill(cells.intArrs, DbKind::IntArr, fields);
        Fill(cells.localIds, DbKind::Local, fields);
    }

private:
    template <class Reader>
    void Fill(std::vector<Reader>& readers, DbKind kind, const CsvDbUtil::Pieces& fields) const {
        const std::vector<int>& columns = _columns[static_cast<size_t>(kind)];
        // A new record gets default cells here, while one that the overlay revisits already has
        // this size and keeps its values.
        readers.resize(columns.size());
        for (size_t i = 0; i < columns.size(); ++i) {
            if (columns[i] < int{CsvDbUtil::ValueFieldIndexMin} || columns[i] >= std::ssize(fields)) continue;
            readers[i].SetRawStr(CsvDbUtil::TrimFieldValue(fields[columns[i]]));
        }
    }

    std::array<std::vector<int>, kDbKinds.size()> _columns;
};

// Fills the cells that `cellsOf(key)` gives, if any, for each line with a key. False when the text has no header.
template <class CellsOf>
bool ReadRows(const DbSchema& schema, std::string_view text, CellsOf cellsOf) {
    const CsvDbUtil::Pieces lines = CsvDbUtil::GetLines(text);
    const auto header = CsvDbUtil::MakeFieldNameToIndex(lines);
    if (!header) return false;

    const ColumnBinding binding(schema, *header);
    for (std::string_view line : std::span(lines).subspan(CsvDbUtil::ValueLineIndexMin)) {
        const CsvDbUtil::Pieces fields = CsvDbUtil::GetLineValues(line);
        int key = 0;
        if (!CsvDbUtil::TryGetLineKey(fields, key)) continue;
        if (DbRecordBase::Cells* cells = cellsOf(key)) binding.Fill(*cells, fields);
    }
    return true;
}

}  // namespace

std::string DbTableBase::GetClientFilePath() const {
    return std::string("DB/db - ").append(_schema.name());
}

// The records and the overlay text stay, so the next read with a header applies the overlay again.
void DbTableBase::Clear() {
    _dic.clear();
    _fileOrder.clear();
    ClearKeys();
}

void DbTableBase::Read(std::string_view input, bool reset) {
    reset ? Clear() : ClearKeys();

    const bool hasHeader = ReadRows(_schema, input, [this](int key) {
        DbRecordBase* record = _records.emplace_back(MakeRecord()).get();
        record->_key = key;
        // A repeated key takes the later line's record but keeps its first place in the file
        // order: keys 5, 2, 5 give the order 5, 2, with row 5 from the third line.
        if (_dic.insert_or_assign(key, record).second) _fileOrder.push_back(key);
        return &record->_cells;
    });
    // Without a header nothing is added and the completion hook does not run, though a reset has
    // already emptied the table.
    if (!hasHeader) return;

    // The overlay goes first so that whatever OnReadCompleted derives sees the final cells.
    UpdateIconData();
    OnReadCompleted();
}

void DbTableBase::ReadIconData(std::string_view input) {
    _iconData = input;
    UpdateIconData();
}

void DbTableBase::UpdateIconData() {
    // An overlay may arrive before the table itself; it is then only stored, and the next Read
    // applies it.
    if (_dic.empty()) return;
    ReadRows(_schema, _iconData, [this](int key) {
        const auto row = _dic.find(key);
        return row == _dic.end() ? nullptr : &row->second->_cells;
    });
}

const std::vector<int>& DbTableBase::GetKeys() const {
    // The copy is sorted in place, which leaves the file order intact. ClearKeys destroys it, so a
    // returned reference must not be held across a read.
    if (!_keys) std::ranges::sort(_keys.emplace(_fileOrder));
    return *_keys;
}

const DbRecordBase* DbTableBase::Find(int key) const {
    const auto row = _dic.find(key);
    return row == _dic.end() ? nullptr : row->second;
}

}  // namespace Ostrevan
