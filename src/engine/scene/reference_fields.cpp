/*
 * Reads handles from JSON and writes them back through the scope that the reader or writer holds,
 * and copies them from one object to another.
 */
#include "engine/scene/reference_fields.h"

namespace Ostrevan::inline Engine {

Object* HandleFieldType::Resolve(const Json& json, FieldReader& reader, bool (*accepts)(Object&)) {
    // Null, or a reader without a scope, gives null in silence; only a name that fails to resolve
    // is complained about.
    if (json.IsNull() || !reader.references) return nullptr;
    Object* object = reader.references->Resolve(json.AsString(), accepts);
    if (!object) reader.Complain(json, json.Dump() + " names nothing of the kind that this field holds");
    return object;
}

Json HandleFieldType::Write(const void* value, FieldWriter& writer) const {
    const Object* object = static_cast<const HandleBase*>(value)->GetObject();
    return object && writer.references ? writer.references->Describe(*object) : Json();
}

// FollowCopy acts on the handle just assigned, so the source stays as it was.
void HandleFieldType::Copy(void* to, const void* from) const {
    (*static_cast<HandleBase*>(to) = *static_cast<const HandleBase*>(from)).FollowCopy();
}

void HandleFieldType::FindUnbound(const void* value, const std::string& path, std::vector<std::string>& found) const {
    if (!static_cast<const HandleBase*>(value)->GetObject()) found.push_back(path);
}

}  // namespace Ostrevan::inline Engine
