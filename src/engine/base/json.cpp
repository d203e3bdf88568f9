/*
 * Reads and edits a JSON value held in one variant. The readers test the held kind and answer the
 * fallback, or a shared empty object that lasts as long as the program, so lookups can be chained
 * without null tests. The editors go through EditElements and EditItems, which replace a value of
 * another kind. Members sit in a vector, so a lookup is a linear scan, and an edit that grows the
 * vector invalidates references taken from it before.
 */
#include "engine/base/json.h"

#include <charconv>

#include "engine/math/math.h"

namespace Ostrevan::inline Engine {
namespace {

const Json kNull;

}  // namespace

// Takes the shortest text that reads back as the same float and stores the double nearest to that
// text. 0.1f is kept as 0.1, where a plain cast would keep 0.10000000149011612.
Json::Json(float number) {
    char text[32];
    double shortest = number;
    std::from_chars(text, std::to_chars(text, std::end(text), number).ptr, shortest);
    _value = shortest;
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(_value) : fallback;
}

int Json::AsInt(int fallback) const {
    return static_cast<int>(Clamp<int64_t>(AsInt64(fallback), kIntMin, kIntMax));
}

int64_t Json::AsInt64(int64_t fallback) const {
    if (Holds<int64_t>()) return std::get<int64_t>(_value);
    // The limit is applied while still unsigned, since a cast of a larger number would turn
    // negative.
    if (Holds<uint64_t>()) return static_cast<int64_t>(std::min<uint64_t>(std::get<uint64_t>(_value), INT64_MAX));
    return Holds<double>() ? ToInt64(std::get<double>(_value)) : fallback;
}

uint64_t Json::AsUInt64(uint64_t fallback) const {
    if (Holds<uint64_t>()) return std::get<uint64_t>(_value);
    if (Holds<int64_t>()) return static_cast<uint64_t>(std::max<int64_t>(std::get<int64_t>(_value), 0));
    return Holds<double>() ? Saturate<uint64_t>(std::get<double>(_value)) : fallback;
}

float Json::AsFloat(float fallback) const {
    return IsNumber() ? static_cast<float>(Clamp<double>(AsDouble(), -kFloatMax, kFloatMax)) : fallback;
}

double Json::AsDouble(double fallback) const {
    if (Holds<int64_t>()) return static_cast<double>(std::get<int64_t>(_value));
    if (Holds<uint64_t>()) return static_cast<double>(std::get<uint64_t>(_value));
    return Holds<double>() ? std::get<double>(_value) : fallback;
}

const std::string& Json::AsString() const {
    static const std::string none;
    return IsString() ? std::get<std::string>(_value) : none;
}

const Json::Array& Json::Elements() const {
    static const Array none;
    return IsArray() ? std::get<Array>(_value) : none;
}

const Json::Members& Json::Items() const {
    static const Members none;
    return IsObject() ? std::get<Members>(_value) : none;
}

const Json& Json::At(size_t index) const {
    return index < Elements().size() ? Elements()[index] : kNull;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    return member ? *member : kNull;
}

const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, value] : Items()) {
        // When a name occurs twice, the first one wins.
        if (name == key) return &value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

Json::Array& Json::EditElements() {
    return IsArray() ? std::get<Array>(_value) : _value.emplace<Array>();
}

Json::Members& Json::EditItems() {
    return IsObject() ? std::get<Members>(_value) : _value.emplace<Members>();
}

Json& Json::Append(Json element) {
    return EditElements().emplace_back(std::move(element));
}

Json& Json::Set(std::string_view key, Json value) {
    return Edit(key) = std::move(value);
}

Json& Json::Edit(std::string_view key) {
    Json* member = Find(key);
    return member ? *member : EditItems().emplace_back(key, Json()).second;
}

Json Json::Take(std::string_view key) {
    Json* member = Find(key);
    if (!member) return {};
    Json taken = std::move(*member);
    // Drops every member of that name, also later duplicates that Find did not reach.
    std::erase_if(EditItems(), [key](const Member& item) { return item.first == key; });
    return taken;
}

bool Json::operator==(const Json& other) const {
    // Both views must agree because each one clamps: -1 and 0 are the same as uint64_t, and
    // UINT64_MAX and INT64_MAX are the same as int64_t.
    if (IsInteger() && other.IsInteger()) return AsInt64() == other.AsInt64() && AsUInt64() == other.AsUInt64();
    if (IsNumber() && other.IsNumber()) return AsDouble() == other.AsDouble();
    // Members compare in order, so the same members in another order are unequal. `origin` takes
    // no part.
    return _value == other._value;
}

}  // namespace Ostrevan::inline Engine
