/*
 * Reads a JSON object from disk and answers every failure with an empty one, while keeping apart a
 * file that is absent, one that cannot be read and one whose bytes are no object.
 */
#include "engine/services/stored_json.h"

#include "engine/base/log.h"

namespace Ostrevan::inline Engine {

Json ReadStoredObject(const Path& file, bool* readable) {
    if (readable) *readable = true;
    const Files::Stored stored = Files::ReadStored(file, kStoredObjectCap);
    if (stored.status == Files::Stored::Status::Missing) return Json::Object();
    if (!stored.read()) {
        Log::Error("{}. It is left as it is and the defaults are used.", stored.Describe(file));
        // A caller may write over a missing or set-aside file, but this one still holds its data,
        // so the flag warns of it.
        if (readable) *readable = false;
        return Json::Object();
    }
    std::optional<Json> json = Json::Parse(stored.bytes);
    // Valid JSON of another kind, such as an array, counts as damaged too.
    if (json && json->IsObject()) return std::move(*json);
    Log::Warning("{} is damaged. It is kept as {} and the defaults are used.", file.string(),
                 Files::SetAside(file).filename().string());
    return Json::Object();
}

}  // namespace Ostrevan::inline Engine
