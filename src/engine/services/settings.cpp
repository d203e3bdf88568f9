/*
 * Holds one JSON object for each world, parsed from the shipped file, and lets Override lay
 * another file over it key by key. Get and Set work on that same object, so the last write to a
 * key wins, whether it came from a file or from code.
 */
#include "engine/services/settings.h"

#include "engine/base/content.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/services/stored_json.h"

namespace Ostrevan::inline Engine::Settings {
namespace {

struct Values {
    // A file that does not parse leaves an empty object, and Override then knows no key and
    // applies nothing.
    Json json = Json::Parse(Content::Read("settings.json").value_or("")).value_or(Json::Object());
    bool unreadable = false;
};

Values& TheValues() {
    return World::Current().Service<Values>();
}

Json& Current() {
    return TheValues().json;
}

// Compares kinds and not values: 3 and 7.5 match, 3 and "3" do not.
bool IsSameKind(const Json& a, const Json& b) {
    return a.IsBool() == b.IsBool() && a.IsNumber() == b.IsNumber() && a.IsString() == b.IsString() &&
           a.IsArray() == b.IsArray() && a.IsObject() == b.IsObject();
}

}  // namespace

void Override(const Path& file) {
    bool readable = true;
    const Json own = ReadStoredObject(file, &readable);
    // It is set and not cleared by a later file, so one unreadable file among several still shows.
    if (!readable) TheValues().unreadable = true;
    for (const auto& [key, value] : own.Items()) {
        if (!Current().Has(key)) {
            Log::Warning("{}: there is no setting '{}'", file.string(), key);
        } else if (!IsSameKind(value, Get(key))) {
            Log::Warning("{}: '{}' must be a value like {}", file.string(), key, Get(key).Dump());
        } else {
            Set(key, value);
        }
    }
}

bool Unreadable() {
    return TheValues().unreadable;
}

const Json& Get(std::string_view key) {
    return Current()[key];
}

void Set(std::string_view key, Json value) {
    Current().Set(key, std::move(value));
}

}  // namespace Ostrevan::inline Engine::Settings
