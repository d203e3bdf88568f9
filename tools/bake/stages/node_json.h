#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/math/math.h"

namespace Ostrevan::Baking {

// Helpers for writing the description of a template.

inline Json VectorJson(const Vec3& vector) {
    return Json::List({vector.x, vector.y, vector.z});
}

inline Json NodeJson(std::string name, const Vec3& at = kZero3, float turn = 0) {
    Json node = Json::Object({{"name", std::move(name)}});
    if (at != kZero3) node.Set("at", VectorJson(at));
    if (turn != 0) node.Set("rotation", VectorJson(kUp * turn));
    return node;
}

// The answer is good until `parent` gets another child.
inline Json& AddChild(Json& parent, Json child) {
    return parent.Edit("children").Append(std::move(child));
}

// A value that may be written alone or as a list.
inline Json::Array OneOrMany(const Json& value) {
    if (value.IsNull()) return {};
    return value.IsArray() ? value.Elements() : Json::Array{value};
}

// A reference to another template, which is reported where its name was written.
inline Json TemplateReference(std::string_view folder, const Json& name) {
    Json reference = std::string(folder) + '/' + name.AsString();
    reference.origin = name.origin;
    return reference;
}

inline Json UnitReferences(const Json& names) {
    Json references = Json::List();
    for (const Json& name : OneOrMany(names)) references.Append(TemplateReference("units", name));
    return references;
}

}  // namespace Ostrevan::Baking
