#include "engine/services/stored_json.h"

#include "engine/base/log.h"

namespace Ostrevan::inline Engine {

Json ReadStoredObject(const Path& file) {
    if (!Files::Exists(file)) return Json::Object();
    std::optional<Json> json = Json::Parse(Files::Read(file).value_or(""));
    if (json && json->IsObject()) return std::move(*json);
    Log::Warning("{} is damaged. It is kept as {} and the defaults are used.", file.string(),
                 Files::SetAside(file).filename().string());
    return Json::Object();
}

}  // namespace Ostrevan::inline Engine
