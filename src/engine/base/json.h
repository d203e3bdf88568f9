#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Ostrevan::inline Engine {

// A JSON document whose members keep their order. Reading never fails: a missing member or element is null, and a
// value of another kind gives the fallback.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    Json() = default;
    Json(std::same_as<bool> auto flag) : _value(flag) {}
    Json(std::signed_integral auto number) : _value(static_cast<int64_t>(number)) {}
    template <std::unsigned_integral Number>
    requires(!std::same_as<Number, bool>) Json(Number number) : _value(static_cast<uint64_t>(number)) {}
    Json(float number);  // Written with the few digits that a float needs.
    Json(double number) : _value(number) {}
    Json(std::string text) : _value(std::move(text)) {}
    Json(std::string_view text) : _value(std::string(text)) {}
    Json(const char* text) : _value(std::string(text)) {}
    Json(Array elements) : _value(std::move(elements)) {}
    Json(Members members) : _value(std::move(members)) {}
    static Json Object(Members members = {}) { return Json(std::move(members)); }
    static Json List(Array elements = {}) { return Json(std::move(elements)); }

    // None unless the whole text is one JSON value.
    static std::optional<Json> Parse(std::string_view text);
    // On one line, or indented by that many spaces.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    bool IsInteger() const { return Holds<int64_t>() || Holds<uint64_t>(); }
    bool IsNumber() const { return IsInteger() || Holds<double>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Array>(); }
    bool IsObject() const { return Holds<Members>(); }

    // Numbers are truncated and stop at the type's limits.
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    int64_t AsInt64(int64_t fallback = 0) const;
    uint64_t AsUInt64(uint64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    const std::string& AsString() const;
    const Array& Elements() const;
    const Members& Items() const;

    // The count of elements or members.
    size_t Size() const { return Elements().size() + Items().size(); }
    const Json& At(size_t index) const;
    const Json& operator[](std::string_view key) const;
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    // These first turn a value of another kind into an empty array or object.
    Array& EditElements();
    Members& EditItems();
    Json& Append(Json element);
    Json& Set(std::string_view key, Json value);
    // The member, added as null when it is missing.
    Json& Edit(std::string_view key);

    // Removes a member and answers it.
    Json Take(std::string_view key);

    bool operator==(const Json& other) const;

    // Where the value was written, for error messages; only the bake gives it a meaning.
    int origin = 0;

private:
    friend struct JsonWriter;

    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(_value);
    }

    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Array, Members> _value;
};

}  // namespace Ostrevan::inline Engine
