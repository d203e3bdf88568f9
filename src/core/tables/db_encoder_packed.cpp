/*
 * Expands packed skill and unit lines into the text of an ordinary CSV table. ReadDb calls
 * DecodeDb, which looks up the table's DecodeParam, writes the header lines and then passes the
 * value lines through UnpackLine. One row vector lives through the whole loop and carries the
 * values that a next level inherits, so lines must be handled in file order.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <limits>

#include "core/parse.h"
#include "core/tables/csv_db_util.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_encoder.h"
#include "core/tables/db_trap_skill.h"
#include "core/tables/db_unit.h"
#include "engine/base/base64.h"

namespace Ostrevan {
namespace {

constexpr int kBitsPerByte = 8;
constexpr int kGroupSpacing = 100;

// A packed table's fields, and the ids within which a row inherits from the row before it.
struct DecodeParam {
    DecodeParam(const DbSchema& schema, int groupIdMin, int groupIdMax)
        : fieldNames(schema.AllColumns()), groupIdMin(groupIdMin), groupIdMax(groupIdMax) {
        // Column 0 has no name and column 1 is the id, so the schema's columns start at 2. This
        // has to come before bitPos is made, which is indexed like fieldNames.
        fieldNames.insert(fieldNames.begin(), {"", "id"});
        bitPos = DbEncoder::MakeFieldIndexToBitPos(fieldNames, schema.Columns(DbKind::Bool));
    }

    // True when the id is in range and directly follows the previous one, unless that one is a
    // multiple of 100: 10102 inherits from 10101, but 10101 starts afresh after 10100.
    bool Inherits(std::optional<int> key, std::optional<int> previous) const {
        return key && previous && *key >= groupIdMin && *key <= groupIdMax && *key - 1 == *previous &&
               *previous % kGroupSpacing != 0;
    }

    std::vector<std::string_view> fieldNames;
    std::vector<std::optional<DbEncoder::BitPos>> bitPos;
    int groupIdMin;
    int groupIdMax;
};

std::optional<DecodeParam> TryGetDecodeParam(std::string_view csvName) {
    constexpr std::string_view kExtension = ".csv";
    if (csvName.ends_with(kExtension)) csvName.remove_suffix(kExtension.size());
    if (csvName == "db - CardSkill")
        return DecodeParam(DbCardSkill_Columns::schema, 10001, std::numeric_limits<int>::max());
    if (csvName == "db - TrapSkill") return DecodeParam(DbTrapSkill_Columns::schema, 0, 990000);
    // Positive ids lie outside this range, so such unit lines inherit nothing.
    if (csvName == "db - Unit") return DecodeParam(DbUnit_Columns::schema, -1, -1);
    return std::nullopt;
}

void ApplyFlags(const DecodeParam& param, std::string_view base64, std::vector<std::string>& row) {
    // Puts back the padding that the split took away: 6 symbols get two "=", and 8 get none.
    const auto bytes = FromBase64(std::string(base64).append((4 - base64.size() % 4) % 4, '='));
    for (size_t field = 0; bytes && field < row.size(); ++field) {
        const auto& pos = param.bitPos[field];
        // Bits count from the lowest. A flag beyond the decoded bytes leaves its cell as it is.
        if (pos && pos->byteIndex < std::ssize(*bytes) && ((*bytes)[pos->byteIndex] >> pos->bitIndex & 1))
            row[field] = "1";
    }
}

void UnpackLine(const DecodeParam& param, const CsvDbUtil::Pieces& fields, bool inherits,
                std::vector<std::string>& row) {
    // A fresh row starts as "0" in every cell but the first, which stays empty; an inheriting row
    // keeps the cells of the line before.
    if (!inherits) std::fill(row.begin() + 1, row.end(), "0");
    for (size_t i = 1; i + 1 < fields.size() && i < row.size(); ++i) row[i] = fields[i];

    // "=" separates too, so the flags' padding arrives as empty tokens.
    const std::string packed = ReplaceAll(fields.back(), "=", "_");
    const std::vector<std::string_view> tokens = Split(packed, '_');
    if (!inherits) ApplyFlags(param, tokens.front(), row);

    // "AB==_5=7" arrives as "AB", "", "", "5", "7", so the first pair is at token 3. Empty tokens
    // are skipped only up to there, which keeps an empty value in a later pair.
    size_t firstPair = 1;
    while (firstPair < tokens.size() && tokens[firstPair].empty()) ++firstPair;
    for (size_t i = firstPair; i + 1 < tokens.size(); i += 2) {
        const int field = ParseInt(tokens[i]).value_or(0);
        // An index that does not parse counts as 0 and is dropped, as are indexes past the row.
        if (field > 0 && field < std::ssize(row)) row[field] = tokens[i + 1];
    }
}

}  // namespace

std::string DbEncoder::DecodeDb(std::string_view csvName, std::string_view input) {
    const std::optional<DecodeParam> param = TryGetDecodeParam(csvName);
    const CsvDbUtil::Pieces lines = CsvDbUtil::GetLines(input);
    if (!param || lines.size() <= CsvDbUtil::FieldNameLineIndex) return {};
    if (CsvDbUtil::GetLineValues(lines[CsvDbUtil::FieldNameLineIndex]).back() != EncodedFieldName) return {};

    const std::string commas(param->fieldNames.size() - 1, ',');
    // Four header lines as wide as a row: the first keeps its first cell, two hold only commas,
    // and the last names the columns.
    std::string text = fmt::format("{0}{1}\r\n{1}\r\n{1}\r\n{2}", CsvDbUtil::GetLineValues(lines[0]).front(), commas,
                                   fmt::join(param->fieldNames, ","));

    std::vector<std::string> row(param->fieldNames.size());
    std::optional<int> previousKey;
    for (std::string_view line : std::span(lines).subspan(CsvDbUtil::ValueLineIndexMin)) {
        // Comes before the check, so a line that is too short leaves an empty line, with row and
        // previousKey as they were.
        text += "\r\n";
        const CsvDbUtil::Pieces fields = CsvDbUtil::GetLineValues(line);
        if (fields.size() <= CsvDbUtil::KeyFieldIndex + 1) continue;

        const std::optional<int> key = ParseInt(fields[CsvDbUtil::KeyFieldIndex]);
        UnpackLine(*param, fields, param->Inherits(key, previousKey), row);
        text += fmt::format("{}", fmt::join(row, ","));
        previousKey = key;
    }
    return text;
}

std::optional<CsvTable> DbEncoder::ReadDb(std::string_view csvName, std::string_view input) {
    const std::string text = DecodeDb(csvName, input);
    if (text.empty()) return std::nullopt;
    return CSVReader::ReadAs(text, "DbEncoder.ReadDb");
}

std::vector<bool> DbEncoder::MakeFieldOnOff(Names fieldNames, Names onNames) {
    std::vector<bool> on;
    for (std::string_view name : fieldNames) on.push_back(std::ranges::find(onNames, name) != onNames.end());
    return on;
}

std::vector<std::optional<DbEncoder::BitPos>> DbEncoder::MakeFieldIndexToBitPos(Names fieldNames, Names flagNames) {
    std::vector<std::optional<BitPos>> positions;
    for (int bit : CsvDbUtil::GetFieldIndexs(MakeFieldIndexDic(flagNames), fieldNames)) {
        // Flag 10 lies in byte 1, bit 2. A negative index marks a field that is no flag.
        positions.push_back(bit < 0 ? std::nullopt : std::optional(BitPos{bit / kBitsPerByte, bit % kBitsPerByte}));
    }
    return positions;
}

std::map<std::string_view, int> DbEncoder::MakeFieldIndexDic(Names fieldNames) {
    std::map<std::string_view, int> indexes;
    int index = 0;
    // emplace keeps the first position of a repeated name, while index goes on counting.
    for (std::string_view name : fieldNames) indexes.emplace(name, index++);
    return indexes;
}

}  // namespace Ostrevan
