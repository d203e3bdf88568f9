// The field types that refer to nodes and components: handles and events.
#pragma once

#include "engine/base/field_types.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {

// Turns objects into text and text into objects for the field types here. Readers and writers hold
// it by a pointer that may be null, in which case a handle reads as null.
class ReferenceScope {
public:
    using Filter = std::function<bool(Object&)>;

    // The node or component that `text` names and `accepts` takes; null when there is none.
    virtual Object* Resolve(std::string_view text, const Filter& accepts) = 0;
    virtual std::string Describe(const Object& object) = 0;

protected:
    // Protected and not virtual, so a scope can't be deleted through this base; its owner must
    // hold the concrete type.
    ~ReferenceScope() = default;
};

class HandleFieldType : public FieldType {
public:
    Json Write(const void* value, FieldWriter& writer) const override;
    void Copy(void* to, const void* from) const override;
    void FindUnbound(const void* value, const std::string& path, std::vector<std::string>& found) const override;

protected:
    ~HandleFieldType() = default;

    static Object* Resolve(const Json& json, FieldReader& reader, bool (*accepts)(Object&));
};

// Only reading depends on T, so the rest is shared by all handle types through the base.
template <class T>
struct FieldTypeFor<Handle<T>> final : HandleFieldType {
    void Read(void* value, const Json& json, FieldReader& reader) const override {
        // The filter has already proved the cast. It is made again because T may be an interface
        // whose address differs from the Object's; a null object casts to null and empties the
        // handle.
        Object* object =
            Resolve(json, reader, [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; });
        *static_cast<Handle<T>*>(value) = Handle<T>(object, dynamic_cast<T*>(object));
    }
};

class EventFieldType : public FieldType {
public:
    void Read(void* value, const Json& json, FieldReader& reader) const override;
    Json Write(const void* value, FieldWriter& writer) const override;
    void Copy(void* to, const void* from) const override;

protected:
    ~EventFieldType() = default;

private:
    static void Bind(Event& event, const Json& call, FieldReader& reader);
};

template <>
struct FieldTypeFor<Event> final : EventFieldType {};

}  // namespace Ostrevan::inline Engine
