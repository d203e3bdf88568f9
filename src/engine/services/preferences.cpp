/*
 * Keeps the keys and values as one JSON object in a service of the world, and turns the free
 * functions into reads and edits of it. An edit stamps the time of the first unsaved change, and a
 * hook at the start of a frame writes the file once that stamp is old enough. Open replaces the
 * values in memory, so it has to come before any edit that should last.
 */
#include "engine/services/preferences.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/services/stored_json.h"

namespace Ostrevan::inline Engine::Preferences {
namespace {

// A pinch changes a value in every frame, so changes are gathered for a while.
constexpr float kSaveDelay = 2;

struct Store {
    Store() {
        // The hook holds `this`, so the store must stay at one address for as long as frames run.
        World::Current().AddHook(FramePhase::Begin, [this] {
            if (changedAt && Time::RealNow() >= *changedAt + kSaveDelay) Save();
        });
    }
    ~Store() { Save(); }

    void Save() {
        // The exchange clears the stamp even when there is no file, so changes made before Open
        // are not carried into the file it names.
        if (std::exchange(changedAt, std::nullopt) && !file.empty()) Files::Replace(file, values.Dump(2));
    }
    Json& Edit() {
        // Later changes keep the first stamp, or steady edits would put off the write: changes at
        // 10.0 and 11.5 are both written in the first frame from 12.0 on.
        if (!changedAt) changedAt = Time::RealNow();
        return values;
    }
    void Set(std::string_view key, Json value) {
        // An equal value is no edit, so setting the same number in every frame writes nothing.
        if (values[key] != value) Edit().Set(key, std::move(value));
    }

    Path file;
    bool unreadable = false;
    Json values = Json::Object();
    std::optional<float> changedAt;
};

Store& TheStore() {
    return World::Current().Service<Store>();
}

}  // namespace

void Open(const Path& file) {
    // Pending changes must reach the old file before its values and path are replaced.
    Save();
    bool readable = true;
    TheStore().values = ReadStoredObject(file, &readable);
    // A file that could not be read is kept from being written over with the defaults.
    TheStore().unreadable = !readable;
    TheStore().file = readable ? file : Path();
}

bool Unreadable() {
    return TheStore().unreadable;
}

bool HasKey(std::string_view key) {
    return TheStore().values.Has(key);
}
int GetInt(std::string_view key, int fallback) {
    return TheStore().values[key].AsInt(fallback);
}
float GetFloat(std::string_view key, float fallback) {
    return TheStore().values[key].AsFloat(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json& value = TheStore().values[key];
    return value.IsString() ? value.AsString() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    TheStore().Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    TheStore().Set(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    TheStore().Set(key, value);
}
void DeleteKey(std::string_view key) {
    // This counts as a change even when the key is absent.
    TheStore().Edit().Take(key);
}
void DeleteAll() {
    TheStore().Edit() = Json::Object();
}
void Save() {
    TheStore().Save();
}

}  // namespace Ostrevan::inline Engine::Preferences
