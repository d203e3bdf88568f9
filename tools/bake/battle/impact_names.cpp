/*
 * Rewrites the plain names in `impacts` lists to the fields that store them. The search goes down
 * through a node's lists and objects, and each impact it finds is matched against one table of
 * names, fields and converters. Values are changed in place and keep the origin of what was
 * written, so later messages still point to the source.
 */
#include "bake/battle/impact_names.h"

#include <string>

namespace Ostrevan::Baking {
namespace {

using Convert = Json (*)(Bake&, const Json&);

Json AsWritten(Bake&, const Json& value) {
    return value;
}

Json FlagAsNumber(Bake& bake, const Json& value) {
    if (!value.IsBool()) bake.Fail(value, "multiply must be true or false");
    return value.AsBool() ? 1 : 0;
}

Json AnsweredHits(Bake& bake, const Json& value) {
    if (value.AsString() == "Direct") return 1;
    if (value.AsString() == "Missile") return 2;
    if (value.AsString() != "Any") bake.Fail(value, "answers must be Any, Direct or Missile");
    return 0;
}

struct PlainName {
    std::string_view name;
    std::string_view field;
    Convert convert;
};

// maxStack and answers share curveId, so an impact that gives both fails at answers, the later in
// the table.
constexpr PlainName kPlainNames[] = {
    {"tick", "speed", AsWritten}, {"maxStack", "curveId", AsWritten},   {"multiply", "height", FlagAsNumber},
    {"deal", "value", AsWritten}, {"answers", "curveId", AnsweredHits},
};

void ExpandImpact(Bake& bake, Json& impact) {
    for (const auto& [name, field, convert] : kPlainNames) {
        if (!impact.Has(name)) continue;
        const Json written = impact.Take(name);
        if (impact.Has(field))
            bake.Fail(written, std::string(name) + " and " + std::string(field) + " set the same field");
        impact.Set(field, convert(bake, written));
        // A converted value is a new one, such as 1 for true, and has no origin of its own.
        impact.Edit(field).origin = written.origin;
    }
}

void ExpandWithin(Bake& bake, Json& value) {
    if (value.IsArray()) {
        for (Json& element : value.EditElements()) ExpandWithin(bake, element);
    }
    if (!value.IsObject()) return;
    for (auto& [key, member] : value.EditItems()) {
        if (key == "impacts" && member.IsArray()) {
            for (Json& impact : member.EditElements()) ExpandImpact(bake, impact);
        } else if (key != "children") {
            // Nodes under `children` are left alone, so one call covers the node's own settings.
            // An `impacts` that is not a list is searched like any other member.
            ExpandWithin(bake, member);
        }
    }
}

}  // namespace

void ExpandImpactNames(Bake& bake, Json& node, const Json*) {
    ExpandWithin(bake, node);
}

}  // namespace Ostrevan::Baking
