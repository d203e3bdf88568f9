// The form of the save file, the cloud slot and the game server's bodies: a keyless mask under a variant of Base64. It
// keeps them from being plain text and protects nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ostrevan::MessageCodec {

// Its own inverse.
void EncodeBytes(std::string& bytes);
std::string EncodeToBase64(std::string_view bytes);
std::optional<std::string> DecodeFromBase64(std::string_view text);

std::string EncodeMsg(std::string text);
// A payload that was never scrambled comes back as it is.
std::string DecodeMsg(std::string_view payload);

}  // namespace Ostrevan::MessageCodec
