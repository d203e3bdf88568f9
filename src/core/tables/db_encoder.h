#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/csv_reader.h"

namespace Ostrevan {

// The scramble of stored tables and word lists: a keyless mask under Base64 with an alphabet of its own. It keeps the
// files from being plain text and protects nothing.
class DbEncoder {
public:
    static constexpr std::string_view EncodedFieldName = "encoded";

    // Where a flag column lies in a packed line's bits.
    struct BitPos {
        int byteIndex = 0;
        int bitIndex = 0;
    };

    // Bytes that are not a stored form, a plain CSV for one, come back as they are. The result is valid UTF-8.
    static std::string DecodeDb(std::string_view bytes);
    static std::string Encode(std::string_view text);

    // The packed form of the card skill, trap skill and unit tables. A line's last field holds its flags as Base64
    // bits and its other values as `_index=value`, and a skill's next level lists only what changed. Nothing comes
    // back for another table or a text that is not packed.
    static std::string DecodeDb(std::string_view csvName, std::string_view input);
    static std::optional<CsvTable> ReadDb(std::string_view csvName, std::string_view input);

    using Names = std::span<const std::string_view>;
    static std::vector<bool> MakeFieldOnOff(Names fieldNames, Names onNames);
    static std::vector<std::optional<BitPos>> MakeFieldIndexToBitPos(Names fieldNames, Names flagNames);
    static std::map<std::string_view, int> MakeFieldIndexDic(Names fieldNames);

private:
    static void EncodeBytes(std::string& bytes);
};

}  // namespace Ostrevan
