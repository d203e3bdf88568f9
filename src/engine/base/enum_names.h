// The names of an enumeration's values, taken from the compiler, so that content can write `shape: Circle`.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Ostrevan::inline Engine {

struct EnumEntry {
    std::string_view name;
    long long value;
};

// Values from -1 to 70 are found by themselves. Name any others with
// `template <> struct ExtraEnumValues<Kind> : EnumValues<Kind::Other> {};` in this namespace.
template <auto... Values>
struct EnumValues {
    static const char* Signature() { return __PRETTY_FUNCTION__; }
    static void Add(std::vector<EnumEntry>& entries);
};
template <class Enum>
struct ExtraEnumValues : EnumValues<> {};

// Picks the names out of a signature that lists `values` between braces.
void AddEnumEntries(std::string_view signature, std::initializer_list<long long> values,
                    std::vector<EnumEntry>& entries);

template <auto... Values>
void EnumValues<Values...>::Add(std::vector<EnumEntry>& entries) {
    AddEnumEntries(Signature(), {static_cast<long long>(Values)...}, entries);
}

template <class Enum>
std::span<const EnumEntry> EnumEntries() {
    static const std::vector<EnumEntry> entries = []<int... Index>(std::integer_sequence<int, Index...>) {
        std::vector<EnumEntry> found;
        EnumValues<static_cast<Enum>(Index - 1)...>::Add(found);
        ExtraEnumValues<Enum>::Add(found);
        return found;
    }
    (std::make_integer_sequence<int, 72>());
    return entries;
}

// Empty for a value without a name.
template <class Enum>
std::string_view EnumName(Enum value) {
    for (const EnumEntry& entry : EnumEntries<Enum>()) {
        if (entry.value == static_cast<long long>(value)) return entry.name;
    }
    return {};
}

// Ignores case, hyphens and underscores: "bottom-right" names BottomRight.
const EnumEntry* FindEnumEntry(std::span<const EnumEntry> entries, std::string_view name);

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const EnumEntry* entry = FindEnumEntry(EnumEntries<Enum>(), name);
    return entry ? std::optional(static_cast<Enum>(entry->value)) : std::nullopt;
}

}  // namespace Ostrevan::inline Engine
