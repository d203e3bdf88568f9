#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Ostrevan {

// Untyped tables: each cell is whatever its text parses as.
using CsvValue = std::variant<int, float, std::string>;
using CsvRow = std::map<std::string, CsvValue, std::less<>>;
using CsvTable = std::map<int, CsvRow>;

// Reads a table text without a schema. The game's own tables go through DbTable instead.
class CSVReader {
public:
    struct Resource {
        std::string name;
        std::string text;
    };

    static CsvTable Read(std::string_view input);
    static CsvTable Read(const Resource& resource);
    // By name; a name met again is logged and not read.
    static std::map<std::string, CsvTable> Read(std::span<const Resource* const> resources);

    static CsvValue ParseValue(std::string_view field);

    // Reads with the caller's own ending to the message about a bad key.
    static CsvTable ReadAs(std::string_view input, std::string_view readerName);
};

}  // namespace Ostrevan
