/*
 * Fills tables of enum names from a signature text that the compiler wrote, and looks names up in
 * them, first exactly and then loosely.
 */
#include "engine/base/enum_names.h"

#include <cctype>

#include "engine/base/format.h"

namespace Ostrevan::inline Engine {
namespace {

std::string Plain(std::string_view name) {
    std::string plain;
    for (const unsigned char letter : name) {
        if (letter != '-' && letter != '_') plain += static_cast<char>(std::tolower(letter));
    }
    return plain;
}

}  // namespace

void AddEnumEntries(std::string_view signature, std::initializer_list<long long> values,
                    std::vector<EnumEntry>& entries) {
    // The compiler writes "... Values = {Kind::First, (Kind)1, ...}]": a cast stands where a value has no name.
    const std::vector<std::string_view> items = Split(signature.substr(signature.rfind(" = ")), ',');
    size_t index = 0;
    for (const long long value : values) {
        // Items and values pair up by position, so the index moves on even when a value is
        // skipped. "Kind::First}]" is cut to "First", and "(Kind)1" to "1", which the number test
        // drops.
        std::string_view item = items[index++];
        item = item.substr(0, item.find_last_not_of("}>]") + 1);
        item = item.substr(item.find_last_of(":) ") + 1);
        // The letter test keeps names such as Inf, even if they parse as numbers.
        if (!ParseNumber<double>(item) || std::isalpha(static_cast<unsigned char>(item[0])))
            entries.push_back({item, value});
    }
}

const EnumEntry* FindEnumEntry(std::span<const EnumEntry> entries, std::string_view name) {
    for (const EnumEntry& entry : entries) {
        if (entry.name == name) return &entry;
    }
    // Exact matches come first, so names that differ just in case stay apart; "top-left" then
    // finds TopLeft.
    const std::string plain = Plain(name);
    for (const EnumEntry& entry : entries) {
        if (Plain(entry.name) == plain) return &entry;
    }
    return nullptr;
}

}  // namespace Ostrevan::inline Engine
