/*
 * Loads, saves, copies and checks C++ values through untyped pointers, steered by field lists. A
 * record adds a field's stored offset to its own address and hands that place to the field's type,
 * so records, lists and nullable holders nest by calling one another until a plain value is
 * reached. The reader passed down carries the current key, the strictness and the problems found
 * so far. `AddFields` fills the table that the other record methods walk, so it has to run before
 * them.
 */
#include "engine/base/field_types.h"

#include <fmt/format.h>

#include "engine/base/format.h"

namespace Ostrevan::inline Engine {
namespace {

// The result is writable even for a const base, so that loading and saving share one helper;
// `Write` and `FindUnbound` must not store through it.
void* Offset(const void* base, ptrdiff_t bytes) {
    return const_cast<char*>(static_cast<const char*>(base)) + bytes;
}

// Takes the first name off "a, Optional(b), StoredAs("c", d)".
std::string_view TakeName(std::string_view& names) {
    size_t end = 0;
    for (int depth = 0; end < names.size() && (depth > 0 || names[end] != ','); ++end) {
        depth += (names[end] == '(') - (names[end] == ')');
    }
    std::string_view name = names.substr(0, end);
    names.remove_prefix(std::min(end + 1, names.size()));
    // `Optional(b)` is cut to `Optional(b` and then to `b`. `StoredAs("c", d)` leaves `"c", d`,
    // which goes unused because that field brings its own key.
    name = name.substr(0, name.find(')'));
    return Trim(name.substr(name.rfind('(') + 1));
}

}  // namespace

void FieldReader::Complain(const Json& where, std::string message) {
    problems.push_back({where.origin, key.empty() ? std::move(message) : fmt::format("{}: {}", key, message)});
}

bool FieldReader::Expected(std::string_view expected, const Json& found) {
    constexpr size_t kLongestQuote = 60;
    if (strict) Complain(found, fmt::format("expected {}, found {}", expected, found.Dump().substr(0, kLongestQuote)));
    return false;
}

void RecordType::AddFields(std::string_view names, std::initializer_list<Field> fields) {
    for (Field field : fields) {
        // Taken even when the field has its own key, to keep the text and the fields in step.
        const std::string_view name = TakeName(names);
        if (field.key.empty()) field.key = name;
        _fields.push_back(field);
    }
}

// Goes by the keys in the JSON, so a listed field without a key there is not touched. Null passes
// without a complaint, even when strict.
void RecordType::Read(void* value, const Json& json, FieldReader& reader) const {
    if (!json.IsObject() && !json.IsNull()) reader.Expected("a record", json);
    const std::string_view outerKey = reader.key;
    for (const auto& [key, member] : json.Items()) {
        const auto field = std::ranges::find(_fields, std::string_view(key), &Field::key);
        if (field != _fields.end()) {
            reader.key = field->key;
            field->type().Read(Offset(value, field->offset), member, reader);
            // Put back at once, so that an unknown key is reported under the record that holds it:
            // "banner: unknown field 'x'".
            reader.key = outerKey;
        } else if (reader.strict) {
            reader.Complain(member, fmt::format("unknown field '{}'", key));
        }
    }
}

Json RecordType::Write(const void* value, FieldWriter& writer) const {
    Json::Members members;
    members.reserve(_fields.size());
    for (const Field& field : _fields) {
        Json member = field.type().Write(Offset(value, field.offset), writer);
        if (writer.skipDefaults) {
            // A nested record may have been given other defaults by its owner, so it is written against those.
            FieldWriter whole{writer.references, false};
            const Json usual = field.type().Write(Offset(_sample.get(), field.offset), whole);
            // Only a member with contents, or an object emptied by skipping, can differ between
            // the two ways of writing; others are not written twice.
            const Json actual = member.Size() > 0 || member.IsObject()
                                    ? field.type().Write(Offset(value, field.offset), whole)
                                    : member;
            if (actual == usual) continue;
            // Say a nested record's `delay` is 1 by its own type but 2 in this owner's sample. A
            // value of 1 would be skipped as the type's default, and loading would then leave the
            // owner's 2, so the nested record is written whole.
            if (usual.IsObject() && field.type().Write(Offset(_sample.get(), field.offset), writer).Size() > 0)
                member = actual;
        }
        members.emplace_back(field.key, std::move(member));
    }
    return members;
}

void RecordType::Copy(void* to, const void* from) const {
    for (const Field& field : _fields) field.type().Copy(Offset(to, field.offset), Offset(from, field.offset));
}

void RecordType::FindUnbound(const void* value, const std::string& path, std::vector<std::string>& found) const {
    for (const Field& field : _fields) {
        // Skips everything below an optional field, not just the field itself.
        if (!field.optional)
            field.type().FindUnbound(Offset(value, field.offset), fmt::format("{}.{}", path, field.key), found);
    }
}

void* ListType::ElementAt(const void* list, size_t index) const {
    return Offset(Data(list), static_cast<ptrdiff_t>(index * _stride));
}

void ListType::Read(void* value, const Json& json, FieldReader& reader) const {
    if (!json.IsArray() && (json.IsNull() || !reader.Expected("a list", json))) return;
    // A vector drops its elements for fresh defaults. A std::array keeps its length and values:
    // with three elements, five entries lose their last two, and a single entry leaves the last
    // two elements as they were.
    Renew(value, json.Size());
    if (json.Size() > Count(value)) reader.Expected(fmt::format("at most {} entries", Count(value)), json);
    for (size_t index = 0; index < std::min(json.Size(), Count(value)); ++index) {
        _element().Read(ElementAt(value, index), json.At(index), reader);
    }
}

Json ListType::Write(const void* value, FieldWriter& writer) const {
    Json::Array elements(Count(value));
    for (size_t index = 0; index < elements.size(); ++index)
        elements[index] = _element().Write(ElementAt(value, index), writer);
    return elements;
}

void ListType::Copy(void* to, const void* from) const {
    const size_t count = Count(from);
    // `to` and `from` must be different lists, since a vector loses its old elements here before
    // any are copied.
    if (count > 0 || Count(to) > 0) Renew(to, count);
    for (size_t index = 0; index < count; ++index) _element().Copy(ElementAt(to, index), ElementAt(from, index));
}

void ListType::FindUnbound(const void* value, const std::string& path, std::vector<std::string>& found) const {
    for (size_t index = 0; index < Count(value); ++index) {
        _element().FindUnbound(ElementAt(value, index), fmt::format("{}[{}]", path, index), found);
    }
}

void NullableType::Read(void* value, const Json& json, FieldReader& reader) const {
    // Null empties the holder. Anything else starts from a new default value, so nothing of the
    // earlier one survives, even if the JSON then turns out not to fit.
    Renew(value, !json.IsNull());
    if (!json.IsNull()) _inner().Read(const_cast<void*>(Get(value)), json, reader);
}

Json NullableType::Write(const void* value, FieldWriter& writer) const {
    return Get(value) ? _inner().Write(Get(value), writer) : Json();
}

void NullableType::Copy(void* to, const void* from) const {
    Renew(to, Get(from) != nullptr);
    if (Get(from)) _inner().Copy(const_cast<void*>(Get(to)), Get(from));
}

void NullableType::FindUnbound(const void* value, const std::string& path, std::vector<std::string>& found) const {
    if (Get(value)) _inner().FindUnbound(Get(value), path, found);
}

}  // namespace Ostrevan::inline Engine
