/*
 * Answers typed questions about cells in a process-wide store of untyped tables. A lookup narrows
 * from table to row to cell, logs the step that fails and gives back a null pointer. The As
 * helpers then turn the cell, or the null, into the asked type by way of its text, so both forms
 * of each getter share the same conversions and defaults.
 */
#include "core/tables/data_handler.h"

#include <fmt/format.h>

#include "core/parse.h"
#include "engine/base/log.h"

namespace Ostrevan {
namespace {

// A null row passes without a message, because GetDataDic has already logged why it is null.
// Callers that start from a row have no table name to give, so their message ends with an empty
// one.
const CsvValue* FindValue(const CsvRow* row, std::string_view variableName, std::string_view csvName = {}) {
    if (!row) return nullptr;
    if (const auto cell = row->find(variableName); cell != row->end()) return &cell->second;
    Log::Info("Missing CSV variable : {} in {}", variableName, csvName);
    return nullptr;
}

// Whatever type the cell holds is formatted back to text; a null cell gives an empty string.
std::string AsString(const CsvValue* value) {
    return value ? std::visit([](const auto& held) { return fmt::format("{}", held); }, *value) : "";
}

// The cell goes through text again, so a cell held as 3.5 becomes "3.5", which ParseInt has
// already refused when the cell was read, and the answer is 0.
int AsInt(const CsvValue* value) {
    return ParseInt(AsString(value)).value_or(0);
}

// A cell of "1/2/3" gives 1, 2 and 3. A lone number, held as an int, still works because it is
// turned back into text first.
std::optional<std::vector<int>> AsIntList(const CsvValue* value) {
    if (!value) return std::nullopt;
    return ParseIntList(AsString(value), '/');
}

// Unlike a typed table's flag, an empty cell is true.
bool AsBool(const CsvValue* value) {
    // A missing cell is false, and a present one is false only when its text is exactly "0".
    return value && AsString(value) != "0";
}

float AsFloat(const CsvValue* value) {
    return ParseFloat(AsString(value)).value_or(0.0f);
}

}  // namespace

// The store is made on the first call, so it can be used while other static objects are still
// being built. The transparent comparer lets a string_view be looked up without making a string.
std::map<std::string, CsvTable, std::less<>>& DataHandler::data() {
    static std::map<std::string, CsvTable, std::less<>> tables;
    return tables;
}

const CsvTable* DataHandler::FindTable(std::string_view csvName) {
    if (const auto table = data().find(csvName); table != data().end()) return &table->second;
    Log::Info("Missing CSV File : {}", csvName);
    return nullptr;
}

void DataHandler::AddData(std::string_view csvName, std::string_view input) {
    AddData(csvName, CSVReader::Read(input));
}

void DataHandler::AddData(std::string_view csvName, CsvTable dataDic) {
    // A table added under a known name replaces the old one whole, which ends the life of rows and
    // cells that callers still point to.
    data()[std::string(csvName)] = std::move(dataDic);
}

const CsvRow* DataHandler::GetDataDic(std::string_view csvName, int key) const {
    const CsvTable* table = FindTable(csvName);
    if (!table) return nullptr;
    if (const auto row = table->find(key); row != table->end()) return &row->second;
    Log::Info("Missing CSV Key : {} in {}", key, csvName);
    return nullptr;
}

const CsvValue* DataHandler::GetData(std::string_view csvName, int key, std::string_view variableName) const {
    return FindValue(GetDataDic(csvName, key), variableName, csvName);
}

bool DataHandler::HasData(std::string_view csvName, int key) const {
    // This searches the store directly instead of through FindTable, so that asking about an
    // absent table logs nothing.
    const auto table = data().find(csvName);
    return table != data().end() && table->second.contains(key);
}

std::optional<std::vector<int>> DataHandler::GetKeys(std::string_view csvName) const {
    const CsvTable* table = FindTable(csvName);
    if (!table) return std::nullopt;
    std::vector<int> keys;
    // The table is an ordered map, so the keys come out ascending and not in file order.
    for (const auto& [key, row] : *table) keys.push_back(key);
    return keys;
}

std::string DataHandler::GetString(std::string_view csvName, int key, std::string_view variableName) const {
    return AsString(GetData(csvName, key, variableName));
}

std::string DataHandler::GetString(const CsvRow* dataDic, std::string_view variableName) const {
    return AsString(FindValue(dataDic, variableName));
}

int DataHandler::GetInt(std::string_view csvName, int key, std::string_view variableName) const {
    return AsInt(GetData(csvName, key, variableName));
}

int DataHandler::GetInt(const CsvRow* dataDic, std::string_view variableName) const {
    return AsInt(FindValue(dataDic, variableName));
}

std::optional<std::vector<int>> DataHandler::GetIntList(std::string_view csvName, int key,
                                                        std::string_view variableName) const {
    return AsIntList(GetData(csvName, key, variableName));
}

std::optional<std::vector<int>> DataHandler::GetIntList(const CsvRow* dataDic, std::string_view variableName) const {
    return AsIntList(FindValue(dataDic, variableName));
}

bool DataHandler::GetBool(std::string_view csvName, int key, std::string_view variableName) const {
    return AsBool(GetData(csvName, key, variableName));
}

bool DataHandler::GetBool(const CsvRow* dataDic, std::string_view variableName) const {
    return AsBool(FindValue(dataDic, variableName));
}

float DataHandler::GetFloat(std::string_view csvName, int key, std::string_view variableName) const {
    return AsFloat(GetData(csvName, key, variableName));
}

float DataHandler::GetFloat(const CsvRow* dataDic, std::string_view variableName) const {
    return AsFloat(FindValue(dataDic, variableName));
}

std::string DataHandler::GetLocal(std::string_view csvName, int key, std::string_view variableName,
                                  std::string_view local) const {
    // Two lookups are chained: the cell holds the id of a row in the text table, and `local` names
    // the column to read there. A missing cell reads as 0, so row 0 is then looked up.
    return GetString("db - Local", GetInt(csvName, key, variableName), local);
}

}  // namespace Ostrevan
