#pragma once

#include <string_view>
#include <vector>

#include "engine/base/field_types.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

namespace Ostrevan {

// Reads a bare JSON array, such as a table cell or a saved deck.
class JsonHelper {
public:
    // Any text but one array of T is logged and gives an empty list.
    template <class T>
    static std::vector<T> getJsonArray(std::string_view json) {
        const std::optional<Json> parsed = Json::Parse(json);
        if (parsed && parsed->IsArray()) {
            // Saved records may carry keys that this version does not know.
            FieldReader reader{.strict = std::is_arithmetic_v<T>};
            std::vector<T> elements;
            TypeOfField<std::vector<T>>().Read(&elements, *parsed, reader);
            if (reader.problems.empty()) return elements;
        }

        constexpr size_t kShownLength = 80;
        Log::Warning("Not the JSON array that was expected: {}", json.substr(0, kShownLength));
        return {};
    }

    template <class T>
    static std::vector<T> getJsonList(std::string_view json) {
        return getJsonArray<T>(json);
    }
};

}  // namespace Ostrevan
