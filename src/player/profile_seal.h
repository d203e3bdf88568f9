// The profile's text as it is stored: the JSON object, closed by a member that holds a checksum of the rest. A reader
// that does not know the member skips it as an unknown key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ostrevan::ProfileSeal {

constexpr std::string_view kKey = "checksum";

// `json` is the text of a JSON object with at least one member.
std::string Seal(std::string_view json);

struct Opened {
    std::string json;     // Without the checksum.
    bool sealed = false;  // False for a text written before profiles carried one.
};
// None when the text carries a checksum that does not match it.
std::optional<Opened> Open(std::string_view text);

}  // namespace Ostrevan::ProfileSeal
