#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Ostrevan::inline Engine {

class Json;
struct FieldReader;

// A shared piece of content (a mesh, an atlas, a sound) that a field names by its path. T supplies
// `static std::shared_ptr<T> Load(std::string_view path)` (or a unique_ptr), which answers null when there is none.
// A path is loaded once and kept for the life of the program, so Load must not need a renderer or a sound device.
template <class T>
class Asset {
public:
    Asset() = default;
    // Wraps a value made at run time, which has no path.
    Asset(std::shared_ptr<T> value) : _value(std::move(value)) {}

    static Asset Load(std::string_view path) {
        static std::map<std::string, std::shared_ptr<T>, std::less<>> loaded;
        auto entry = loaded.find(path);
        if (entry == loaded.end()) {
            std::shared_ptr<T> value = T::Load(path);
            if (!value) return {};
            entry = loaded.emplace(path, std::move(value)).first;
        }
        Asset asset(entry->second);
        asset._path = entry->first;
        return asset;
    }

    T* get() const { return _value.get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *_value; }
    explicit operator bool() const { return _value != nullptr; }
    bool operator==(const Asset& other) const { return _value == other._value; }
    std::string_view path() const { return _path; }

private:
    std::shared_ptr<T> _value;
    std::string_view _path;
};

std::string_view AssetPathOf(const Json& json, FieldReader& reader);
void ReportMissingAsset(const Json& json, FieldReader& reader);

template <class T>
void ReadValue(Asset<T>& value, const Json& json, FieldReader& reader) {
    const std::string_view path = AssetPathOf(json, reader);
    value = path.empty() ? Asset<T>() : Asset<T>::Load(path);
    if (!path.empty() && !value) ReportMissingAsset(json, reader);
}

template <class T>
std::string_view WriteValue(const Asset<T>& value) {
    return value.path();
}

}  // namespace Ostrevan::inline Engine
