/*
 * Backs the Asset reader template: AssetPathOf complains about values that are neither text nor
 * null, and ReportMissingAsset about paths that loaded nothing.
 */
#include "engine/base/asset.h"

#include "engine/base/field_types.h"

namespace Ostrevan::inline Engine {

std::string_view AssetPathOf(const Json& json, FieldReader& reader) {
    if (!json.IsString() && !json.IsNull()) reader.Expected("a path", json);
    return json.AsString();
}

void ReportMissingAsset(const Json& json, FieldReader& reader) {
    reader.Complain(json, "there is no '" + json.AsString() + "'");
}

}  // namespace Ostrevan::inline Engine
