// The JSON forms of the values that hold no references.
#include <charconv>

#include <fmt/format.h>

#include "engine/base/base64.h"
#include "engine/base/field_types.h"

namespace Ostrevan::inline Engine {
namespace {

// Clamps first, then compares the result with the source to learn whether anything was lost. For
// uint8_t, 300 becomes 255, which differs and is reported; 2.5 becomes 2 and is reported too,
// while 2.0 equals 2 and passes. A text gives back the old value, which is unequal to it, so it is
// reported as well.
template <class Integer>
void ReadInteger(Integer& value, const Json& json, FieldReader& reader) {
    using Limits = std::numeric_limits<Integer>;
    const int64_t number = Clamp<int64_t>(json.AsInt64(value), Limits::min(), Limits::max());
    if (json != Json(number)) reader.Expected("a whole number that fits", json);
    value = static_cast<Integer>(number);
}

bool IsNumbers(const Json& json, size_t least, size_t most) {
    return json.IsArray() && json.Size() >= least && json.Size() <= most &&
           std::ranges::all_of(json.Elements(), &Json::IsNumber);
}

// Components that the list leaves out keep their values.
template <int N>
void ReadVector(glm::vec<N, float>& value, const Json& json, FieldReader& reader) {
    if (!json.IsNumber() && !IsNumbers(json, 2, N)) reader.Expected(fmt::format("{} numbers", N), json);
    // A single number fills every axis: 2 gives (2, 2, 2). An element that is no number leaves its
    // axis as it was.
    for (int axis = 0; axis < N; ++axis) value[axis] = (json.IsNumber() ? json : json.At(axis)).AsFloat(value[axis]);
}

std::optional<Color> ParseHexColor(std::string_view text) {
    // The length test leaves six or eight digits, so the number always fits 32 bits.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    // Parsing must reach the end of the text, which refuses "#12G456".
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
        return std::nullopt;
    // With eight digits the lowest byte is alpha: "#FF000080" gives the colour FF0000 and an alpha
    // of 128 / 255, about 0.5.
    return text.size() == 7 ? Color::FromRgb(bits) : Color::FromRgb(bits >> 8, (bits & 0xFF) / 255.0f);
}

std::optional<Curve> NamedCurve(std::string_view name) {
    if (name == "linear") return Curve::Linear();
    if (name == "ease_in_out") return Curve::EaseInOut();
    // Key fields are time, value, inSlope and outSlope. With these slopes Evaluate yields exactly
    // t * t, and "ease_out" yields its mirror, 1 - (1 - t) * (1 - t).
    if (name == "ease_in") return Curve{{{0, 0, 0, 0}, {1, 1, 2, 2}}};
    if (name == "ease_out") return Curve{{{0, 0, 2, 2}, {1, 1, 0, 0}}};
    // The steep start carries the curve to about 1.1 near t = 0.58 before it settles at 1.
    if (name == "overshoot") return Curve{{{0, 0, 4.7f, 4.7f}, {1, 1, 0, 0}}};
    return std::nullopt;
}

}  // namespace

void ReadValue(bool& value, const Json& json, FieldReader& reader) {
    // The readers below share this pattern: on a wrong kind, Expected decides. If it answers true,
    // the value becomes the kind's fallback, here false; if it answers false, the value stays as
    // it was.
    if (json.IsBool() || reader.Expected("true or false", json)) value = json.AsBool();
}
void ReadValue(uint8_t& value, const Json& json, FieldReader& reader) {
    ReadInteger(value, json, reader);
}
void ReadValue(int16_t& value, const Json& json, FieldReader& reader) {
    ReadInteger(value, json, reader);
}
void ReadValue(uint16_t& value, const Json& json, FieldReader& reader) {
    ReadInteger(value, json, reader);
}
void ReadValue(int& value, const Json& json, FieldReader& reader) {
    ReadInteger(value, json, reader);
}
void ReadValue(uint32_t& value, const Json& json, FieldReader& reader) {
    ReadInteger(value, json, reader);
}
void ReadValue(int64_t& value, const Json& json, FieldReader& reader) {
    ReadInteger(value, json, reader);
}
void ReadValue(uint64_t& value, const Json& json, FieldReader& reader) {
    // Does not use ReadInteger, whose int64_t would cut off numbers above INT64_MAX. The
    // comparison with the source again finds what was clamped or truncated.
    value = json.AsUInt64(value);
    if (json != Json(value)) reader.Expected("a whole number that fits", json);
}
void ReadValue(float& value, const Json& json, FieldReader& reader) {
    if (json.IsNumber() || reader.Expected("a number", json)) value = json.AsFloat();
}
void ReadValue(double& value, const Json& json, FieldReader& reader) {
    if (json.IsNumber() || reader.Expected("a number", json)) value = json.AsDouble();
}
void ReadValue(std::string& value, const Json& json, FieldReader& reader) {
    if (json.IsString() || reader.Expected("a text", json)) value = json.AsString();
}
void ReadValue(Vec2& value, const Json& json, FieldReader& reader) {
    ReadVector(value, json, reader);
}
void ReadValue(Vec3& value, const Json& json, FieldReader& reader) {
    ReadVector(value, json, reader);
}
void ReadValue(Vec4& value, const Json& json, FieldReader& reader) {
    ReadVector(value, json, reader);
}
void ReadValue(Json& value, const Json& json, FieldReader&) {
    value = json;
}

// Four numbers are the quaternion itself, which is how the bake writes one without loss.
void ReadValue(Quat& value, const Json& json, FieldReader& reader) {
    if (!IsNumbers(json, 3, 4) && !reader.Expected("three angles", json)) return;
    Vec4 numbers;
    ReadVector(numbers, json, reader);
    // The list holds w last, but this constructor takes it first. WriteValue for Quat writes the
    // same x, y, z, w order, and the two must stay in step.
    value = json.Size() == 3 ? Euler(Vec3(numbers)) : Quat(numbers.w, numbers.x, numbers.y, numbers.z);
}

void ReadValue(Color& value, const Json& json, FieldReader& reader) {
    // A value that is not a text reads as an empty string here, which is no hex colour, so lists
    // go on to the next branch.
    if (const std::optional<Color> color = ParseHexColor(json.AsString())) {
        value = *color;
    } else if (IsNumbers(json, 3, 4) || reader.Expected("a colour such as \"#FFCC00\"", json)) {
        // Three numbers leave alpha at 1.
        value = {json.At(0).AsFloat(), json.At(1).AsFloat(), json.At(2).AsFloat(), json.At(3).AsFloat(1)};
    }
}

void ReadValue(Curve& value, const Json& json, FieldReader& reader) {
    if (std::optional<Curve> named = NamedCurve(json.AsString())) {
        value = std::move(*named);
        return;
    }
    if (!json.IsArray() && !reader.Expected("a curve's name or keys", json)) return;
    // Built aside, so that a return halfway through leaves `value` untouched.
    Curve curve;
    for (const Json& key : json.Elements()) {
        // Equal times are allowed, which lets a curve jump from one value to another.
        const bool inOrder = curve.keys.empty() || curve.keys.back().time <= key.At(0).AsFloat();
        if ((!IsNumbers(key, 2, 4) || !inOrder) && !reader.Expected("keys [time, value] in order of time", key)) return;
        // A key of three numbers uses its slope on both sides: [1, 5, 2] arrives and leaves with
        // slope 2.
        const float inSlope = key.At(2).AsFloat();
        curve.keys.push_back({key.At(0).AsFloat(), key.At(1).AsFloat(), inSlope, key.At(3).AsFloat(inSlope)});
    }
    // Slopes need a second pass because SmoothKey looks at the next key as well. Each element has
    // added exactly one key by now, so an index means the same in both lists. Only keys without
    // slopes of their own are smoothed.
    for (size_t index = 0; index < json.Size(); ++index) {
        if (json.At(index).Size() == 2) curve.SmoothKey(static_cast<int>(index));
    }
    value = std::move(curve);
}

Json WriteValue(const bool& value) {
    return value;
}
Json WriteValue(const uint8_t& value) {
    return value;
}
Json WriteValue(const int16_t& value) {
    return value;
}
Json WriteValue(const uint16_t& value) {
    return value;
}
Json WriteValue(const int& value) {
    return value;
}
Json WriteValue(const uint32_t& value) {
    return value;
}
Json WriteValue(const int64_t& value) {
    return value;
}
Json WriteValue(const uint64_t& value) {
    return value;
}
Json WriteValue(const float& value) {
    return value;
}
Json WriteValue(const double& value) {
    return value;
}
Json WriteValue(const std::string& value) {
    return value;
}
Json WriteValue(const Vec2& value) {
    return Json::Array{value.x, value.y};
}
Json WriteValue(const Vec3& value) {
    return Json::Array{value.x, value.y, value.z};
}
Json WriteValue(const Vec4& value) {
    return Json::Array{value.x, value.y, value.z, value.w};
}
Json WriteValue(const Quat& value) {
    return Json::Array{value.x, value.y, value.z, value.w};
}
Json WriteValue(const Color& value) {
    return Json::Array{value.r, value.g, value.b, value.a};
}
Json WriteValue(const Json& value) {
    return value;
}

Json WriteValue(const Curve& value) {
    Json::Array keys;
    // Writes all four numbers, so that reading the list back keeps these slopes and does not
    // smooth the key.
    for (const Curve::Key& key : value.keys)
        keys.push_back(Json::Array{key.time, key.value, key.inSlope, key.outSlope});
    return keys;
}

// An integer is taken as the enum's value without a look at the entries; anything else is looked
// up by name. When no name matches, the old value is returned.
long long ReadEnum(long long value, std::span<const EnumEntry> (*entries)(), const Json& json, FieldReader& reader) {
    if (json.IsInteger()) return json.AsInt();
    if (const EnumEntry* entry = FindEnumEntry(entries(), json.AsString())) return entry->value;

    std::string names;
    // Each name brings its own leading space, so the message reads "one of a b c".
    for (const EnumEntry& entry : entries()) names.append(" ").append(entry.name);
    reader.Expected("one of" + names, json);
    return value;
}

void ReadPacked(std::vector<bool>& flags, const Json& json, FieldReader& reader) {
    if (!json.IsArray() && !reader.Expected("a list", json)) return;
    flags.clear();
    for (const Json& element : json.Elements()) {
        // A local is needed because std::vector<bool> packs its bits and has no bool& to hand to
        // ReadValue. An element that is not a bool still adds a flag, so later flags keep their
        // positions.
        bool flag = false;
        ReadValue(flag, element, reader);
        flags.push_back(flag);
    }
}

void ReadPacked(std::vector<uint8_t>& bytes, const Json& json, FieldReader& reader) {
    std::optional<std::vector<uint8_t>> decoded = FromBase64(json.AsString());
    if ((json.IsString() && decoded) || reader.Expected("a Base64 text", json)) bytes = std::move(*decoded);
}

Json WritePacked(const std::vector<bool>& flags) {
    return Json::Array(flags.begin(), flags.end());
}
Json WritePacked(const std::vector<uint8_t>& bytes) {
    return ToBase64(bytes);
}

}  // namespace Ostrevan::inline Engine
