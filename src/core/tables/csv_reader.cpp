/*
 * Builds tables whose cells hold an int, a float or text, found by row key and then by column
 * name. The Read overloads differ in where the text comes from and how messages name it. Each ends
 * in ReadAs, which splits the text with CsvDbUtil and passes the kept cells through ParseValue.
 */
#include "core/tables/csv_reader.h"

#include "core/parse.h"
#include "core/tables/csv_db_util.h"
#include "engine/base/log.h"

namespace Ostrevan {

CsvTable CSVReader::Read(std::string_view input) {
    return ReadAs(input, "CSVReader with string in " + std::string(input.substr(0, input.find_first_of("\r\n"))));
}

CsvTable CSVReader::Read(const Resource& resource) {
    return ReadAs(resource.text, "CSVReader(" + resource.name + ")");
}

std::map<std::string, CsvTable> CSVReader::Read(std::span<const Resource* const> resources) {
    std::map<std::string, CsvTable> tables;
    for (const Resource* resource : resources) {
        if (!resource) continue;
        if (tables.contains(resource->name)) {
            Log::Info("duplicated asset name : {}", resource->name);
            continue;
        }
        tables[resource->name] = Read(*resource);
    }
    return tables;
}

CsvValue CSVReader::ParseValue(std::string_view field) {
    std::string text = CsvDbUtil::TrimFieldValue(field);
    // The whole number is tried first, so "3" is held as an int, and only text that ParseInt
    // refuses can become a float.
    if (const auto whole = ParseInt(text)) return *whole;
    if (const auto number = ParseFloat(text)) return *number;
    return text;
}

CsvTable CSVReader::ReadAs(std::string_view input, std::string_view readerName) {
    CsvTable table;
    const CsvDbUtil::Pieces lines = CsvDbUtil::GetLines(input);
    // Five lines are the least that can hold a row: three free ones, the header and one value
    // line.
    if (lines.size() <= CsvDbUtil::ValueLineIndexMin) return table;

    const CsvDbUtil::Pieces header = CsvDbUtil::GetLineValues(lines[CsvDbUtil::FieldNameLineIndex]);
    for (std::string_view line : std::span(lines).subspan(CsvDbUtil::ValueLineIndexMin)) {
        const CsvDbUtil::Pieces fields = CsvDbUtil::GetLineValues(line);
        if (fields.size() <= CsvDbUtil::KeyFieldIndex) continue;

        const std::optional<int> key = ParseInt(fields[CsvDbUtil::KeyFieldIndex]);
        if (!key) {
            Log::Info("{} key failed to add in dictionary - {}", fields[CsvDbUtil::KeyFieldIndex], readerName);
            continue;
        }
        // A repeated key empties the earlier row, so the last one wins whole and no old cells mix
        // in.
        CsvRow& row = table[*key] = {};
        // The shorter of header and row ends the loop: surplus cells are dropped and missing ones
        // leave no entry. It starts at 1, so the key's own column is stored as a cell too.
        for (size_t i = CsvDbUtil::ValueFieldIndexMin; i < std::min(header.size(), fields.size()); ++i) {
            row[std::string(header[i])] = ParseValue(fields[i]);
        }
    }
    return table;
}

}  // namespace Ostrevan
