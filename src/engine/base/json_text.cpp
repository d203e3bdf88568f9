// The only file that sees the JSON library, whose header is slow to compile.
#include <nlohmann/json.hpp>

#include "engine/base/json.h"

namespace Ostrevan::inline Engine {
namespace {

using Library = nlohmann::ordered_json;

// Deeper than any document of ours; copying and freeing a document recurse, so outside text must be limited.
constexpr size_t kDeepestNesting = 200;

// Builds the document from the parser's events. `_open` is the stack of containers that have not
// ended; a finished value goes into the innermost one, or becomes `result` when none is open. An
// event that answers false stops the parse.
class JsonBuilder final : public nlohmann::json_sax<Library> {
public:
    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(number_integer_t number) override { return Add(number); }
    bool number_unsigned(number_unsigned_t number) override { return Add(number); }
    bool number_float(number_float_t number, const string_t&) override { return Add(number); }
    bool string(string_t& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        // The member starts as null and Add fills the last one when its value arrives. A repeated
        // key is appended again, not merged.
        _open.back().EditItems().emplace_back(std::move(name), Json());
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    Json result;

private:
    bool Add(Json value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().Append(std::move(value));
        } else {
            _open.back().EditItems().back().second = std::move(value);
        }
        return true;
    }
    bool Open(Json container) {
        _open.push_back(std::move(container));
        // Tested after the push, so 200 open containers pass and the 201st ends the parse.
        return _open.size() <= kDeepestNesting;
    }
    bool Close() {
        // The container leaves the stack first, so that Add sees its parent as the innermost one.
        Json container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Json> _open;
};

}  // namespace

// Copies a document into the library's own type. std::visit picks the overload by the held kind,
// and the generic one takes what the others do not.
struct JsonWriter {
    static Library Convert(const Json& json) { return std::visit(JsonWriter(), json._value); }

    Library operator()(std::monostate) const { return nullptr; }
    Library operator()(const auto& scalar) const { return scalar; }
    Library operator()(const Json::Array& elements) const {
        Library::array_t array;
        array.reserve(elements.size());
        for (const Json& element : elements) array.push_back(Convert(element));
        return array;
    }
    Library operator()(const Json::Members& members) const {
        Library object = Library::object();
        auto& items = object.get_ref<Library::object_t&>();
        items.reserve(members.size());
        // Appending straight to the underlying vector keeps the order and avoids a search through
        // the earlier keys for each member.
        for (const auto& [key, value] : members) items.emplace_back(key, Convert(value));
        return object;
    }
};

std::optional<Json> Json::Parse(std::string_view text) {
    JsonBuilder builder;
    if (!Library::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
    return std::move(builder.result);
}

std::string Json::Dump(int indent) const {
    // Text that is not valid UTF-8 gets replacement characters; the library's default handler
    // would throw. Other non-ASCII text stays unescaped.
    return JsonWriter::Convert(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

}  // namespace Ostrevan::inline Engine
