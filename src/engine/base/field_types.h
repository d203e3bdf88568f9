// Reads, writes and copies whatever a field list names. See engine/base/fields.h.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/fields.h"
#include "engine/base/json.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"

namespace Ostrevan::inline Engine {

// Joins references to nodes with their text; templates supply it.
class ReferenceScope;

// The surroundings of one read. Stored data is read softly: what does not fit is skipped and the field keeps its
// value. Content is read strictly: an unknown key or a value of the wrong kind is a problem.
struct FieldReader {
    struct Problem {
        int origin;
        std::string message;
    };

    void Complain(const Json& where, std::string message);
    // Complains, when strict, that `found` is not `expected`; always false.
    bool Expected(std::string_view expected, const Json& found);

    bool strict = false;
    ReferenceScope* references = nullptr;
    std::string_view key;  // The field being read.
    std::vector<Problem> problems;
};

struct FieldWriter {
    ReferenceScope* references = nullptr;
    bool skipDefaults = false;
};

// What can be done with a field of one C++ type.
class FieldType {
public:
    virtual void Read(void* value, const Json& json, FieldReader& reader) const = 0;
    virtual Json Write(const void* value, FieldWriter& writer) const = 0;
    virtual void Copy(void* to, const void* from) const = 0;
    // Adds the path of every required reference in `value` that is empty.
    virtual void FindUnbound(const void*, const std::string& /*path*/, std::vector<std::string>& /*found*/) const {}

protected:
    ~FieldType() = default;
};

// Specialised for each kind of field, as a FieldType.
template <class T>
struct FieldTypeFor;

template <class T>
const FieldType& TypeOfField() {
    static const FieldTypeFor<T> type;
    return type;
}

// A value without references or listed fields. To add one, declare ReadValue and WriteValue beside its type.
#define OSV_PLAIN_VALUE(T)                                           \
    void ReadValue(T& value, const Json& json, FieldReader& reader); \
    Json WriteValue(const T& value);
OSV_PLAIN_VALUE(bool)
OSV_PLAIN_VALUE(uint8_t)
OSV_PLAIN_VALUE(int16_t)
OSV_PLAIN_VALUE(uint16_t)
OSV_PLAIN_VALUE(int)
OSV_PLAIN_VALUE(uint32_t)
OSV_PLAIN_VALUE(int64_t)
OSV_PLAIN_VALUE(uint64_t)
OSV_PLAIN_VALUE(float)
OSV_PLAIN_VALUE(double)
OSV_PLAIN_VALUE(std::string)
OSV_PLAIN_VALUE(Vec2)  // [x, y], or one number for both.
OSV_PLAIN_VALUE(Vec3)  // [x, y, z], [x, y] or one number for all.
OSV_PLAIN_VALUE(Vec4)
OSV_PLAIN_VALUE(Quat)   // Euler angles.
OSV_PLAIN_VALUE(Color)  // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
OSV_PLAIN_VALUE(Curve)
OSV_PLAIN_VALUE(Json)
#undef OSV_PLAIN_VALUE

template <class T>
concept PlainValue = requires(T& value, const Json& json, FieldReader& reader) {
    ReadValue(value, json, reader);
};

template <PlainValue T>
struct FieldTypeFor<T> final : FieldType {
    void Read(void* value, const Json& json, FieldReader& reader) const override {
        ReadValue(*static_cast<T*>(value), json, reader);
    }
    Json Write(const void* value, FieldWriter&) const override { return WriteValue(*static_cast<const T*>(value)); }
    void Copy(void* to, const void* from) const override { *static_cast<T*>(to) = *static_cast<const T*>(from); }
};

// Enumerations are read by name or number and written as numbers.
long long ReadEnum(long long value, std::span<const EnumEntry> (*entries)(), const Json& json, FieldReader& reader);

template <class T>
requires(std::is_enum_v<T> && !PlainValue<T>) struct FieldTypeFor<T> final : FieldType {
    void Read(void* value, const Json& json, FieldReader& reader) const override {
        T& field = *static_cast<T*>(value);
        field = static_cast<T>(ReadEnum(static_cast<long long>(field), EnumEntries<T>, json, reader));
    }
    Json Write(const void* value, FieldWriter&) const override {
        return static_cast<int64_t>(*static_cast<const T*>(value));
    }
    void Copy(void* to, const void* from) const override { *static_cast<T*>(to) = *static_cast<const T*>(from); }
};

// The listed fields of a record, located once on a default-made sample.
class RecordType : public FieldType {
public:
    struct Field {
        std::string_view key;
        ptrdiff_t offset;
        const FieldType& (*type)();  // Asked for late, since a record may hold a list of its own kind.
        bool optional;
    };

    void Read(void* value, const Json& json, FieldReader& reader) const override;
    Json Write(const void* value, FieldWriter& writer) const override;
    void Copy(void* to, const void* from) const override;
    void FindUnbound(const void* value, const std::string& path, std::vector<std::string>& found) const override;

    std::span<const Field> Fields() const { return _fields; }

    // Called by OSV_FIELDS with the text of its arguments.
    template <class... Values>
    void Add(std::string_view names, Values&&... values) {
        AddFields(names, {Locate(values)...});
    }

protected:
    ~RecordType() = default;

    std::shared_ptr<const void> _sample;

private:
    template <class T>
    Field Locate(T& value, std::string_view key = {}, bool optional = false) const {
        return {key, reinterpret_cast<const char*>(&value) - static_cast<const char*>(_sample.get()), TypeOfField<T>,
                optional};
    }
    template <class T>
    Field Locate(MarkedField<T>& field) const {
        return Locate(field.value, field.key, field.optional);
    }
    void AddFields(std::string_view names, std::initializer_list<Field> fields);

    std::vector<Field> _fields;
};

template <class T>
concept Record = !PlainValue<T> && requires(T & value, RecordType& list) {
    value.ListFields(list);
};

template <Record T>
struct FieldTypeFor<T> final : RecordType {
    FieldTypeFor() {
        T* sample = new T();
        _sample = std::shared_ptr<const void>(
            static_cast<const void*>(sample), +[](const void* p) { delete static_cast<const T*>(p); });
        sample->ListFields(static_cast<RecordType&>(*this));
    }
};

// A list whose elements lie side by side.
class ListType : public FieldType {
public:
    void Read(void* value, const Json& json, FieldReader& reader) const override;
    Json Write(const void* value, FieldWriter& writer) const override;
    void Copy(void* to, const void* from) const override;
    void FindUnbound(const void* value, const std::string& path, std::vector<std::string>& found) const override;

protected:
    ListType(const FieldType& (*element)(), size_t stride) : _element(element), _stride(stride) {}
    ~ListType() = default;

    virtual size_t Count(const void* list) const = 0;
    virtual const void* Data(const void* list) const = 0;
    // Makes the list `count` default elements long, where its length can change.
    virtual void Renew(void* list, size_t count) const = 0;

private:
    void* ElementAt(const void* list, size_t index) const;

    const FieldType& (*_element)();
    size_t _stride;
};

template <class List, class T>
struct ListTypeFor : ListType {
    ListTypeFor() : ListType(TypeOfField<T>, sizeof(T)) {}
    size_t Count(const void* list) const override { return static_cast<const List*>(list)->size(); }
    const void* Data(const void* list) const override { return static_cast<const List*>(list)->data(); }
    void Renew(void* list, size_t count) const override {
        if constexpr (requires(List resizable) { resizable.clear(); }) *static_cast<List*>(list) = List(count);
    }
};
template <class T>
struct FieldTypeFor<std::vector<T>> final : ListTypeFor<std::vector<T>, T> {};
template <class T, size_t N>
struct FieldTypeFor<std::array<T, N>> final : ListTypeFor<std::array<T, N>, T> {};

// These two lists are packed: flags into bits, and bytes into a Base64 text.
void ReadPacked(std::vector<bool>& flags, const Json& json, FieldReader& reader);
void ReadPacked(std::vector<uint8_t>& bytes, const Json& json, FieldReader& reader);
Json WritePacked(const std::vector<bool>& flags);
Json WritePacked(const std::vector<uint8_t>& bytes);

template <class List>
struct PackedListType : FieldType {
    void Read(void* value, const Json& json, FieldReader& reader) const override {
        ReadPacked(*static_cast<List*>(value), json, reader);
    }
    Json Write(const void* value, FieldWriter&) const override { return WritePacked(*static_cast<const List*>(value)); }
    void Copy(void* to, const void* from) const override { *static_cast<List*>(to) = *static_cast<const List*>(from); }
};
template <>
struct FieldTypeFor<std::vector<bool>> final : PackedListType<std::vector<bool>> {};
template <>
struct FieldTypeFor<std::vector<uint8_t>> final : PackedListType<std::vector<uint8_t>> {};

// A value that may be absent, which is written as null.
class NullableType : public FieldType {
public:
    void Read(void* value, const Json& json, FieldReader& reader) const override;
    Json Write(const void* value, FieldWriter& writer) const override;
    void Copy(void* to, const void* from) const override;
    void FindUnbound(const void* value, const std::string& path, std::vector<std::string>& found) const override;

protected:
    explicit NullableType(const FieldType& (*inner)()) : _inner(inner) {}
    ~NullableType() = default;

    virtual const void* Get(const void* holder) const = 0;
    // Empties the holder or gives it a new default value.
    virtual void Renew(void* holder, bool present) const = 0;

private:
    const FieldType& (*_inner)();
};

template <class Holder, class T>
struct NullableTypeFor : NullableType {
    NullableTypeFor() : NullableType(TypeOfField<T>) {}
    const void* Get(const void* holder) const override {
        const Holder& held = *static_cast<const Holder*>(holder);
        return held ? &*held : nullptr;
    }
    void Renew(void* holder, bool present) const override {
        Holder& held = *static_cast<Holder*>(holder);
        if (!present) return held.reset();
        if constexpr (std::same_as<Holder, std::optional<T>>) {
            held.emplace();
        } else {
            held.reset(new T());
        }
    }
};
template <class T>
struct FieldTypeFor<std::optional<T>> final : NullableTypeFor<std::optional<T>, T> {};
template <class T>
struct FieldTypeFor<std::unique_ptr<T>> final : NullableTypeFor<std::unique_ptr<T>, T> {};
template <class T>
struct FieldTypeFor<std::shared_ptr<T>> final : NullableTypeFor<std::shared_ptr<T>, T> {};
template <class T>
struct FieldTypeFor<std::shared_ptr<const T>> final : NullableTypeFor<std::shared_ptr<const T>, T> {
    void Copy(void* to, const void* from) const override {
        *static_cast<std::shared_ptr<const T>*>(to) = *static_cast<const std::shared_ptr<const T>*>(from);
    }
};

// Fields in declared order, those of a base first.
template <class T>
Json ToJson(const T& value) {
    FieldWriter writer;
    return TypeOfField<T>().Write(&value, writer);
}

// Unknown keys are skipped, and a field keeps its value when its key is absent or holds the wrong kind.
template <class T>
void FromJson(const Json& json, T& value) {
    FieldReader reader;
    TypeOfField<T>().Read(&value, json, reader);
}

// None unless the text is one JSON object.
template <Record T>
std::optional<T> ParseRecord(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    if (!json || !json->IsObject()) return std::nullopt;
    std::optional<T> value(std::in_place);
    FromJson(*json, *value);
    return value;
}

// Copies the listed fields, deeply.
template <class T>
void CopyFields(T& to, const T& from) {
    TypeOfField<T>().Copy(&to, &from);
}

}  // namespace Ostrevan::inline Engine
