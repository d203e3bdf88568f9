#pragma once

#include "core/from_to_byte.h"
#include "engine/base/log.h"

namespace Ostrevan::Ingame::Setting {

// Readies a record's blob for reading from its start. False, with an error, when there is none.
inline bool BeginDecode(FromToByte* encoded) {
    if (!encoded) {
        Log::Error("encoded == null");
        return false;
    }
    encoded->Rewind();
    return true;
}

// Reads one byte that WriteBits wrote.
template <class... Flags>
void ReadFlags(FromToByte& encoded, Flags&... flags) {
    ((flags = encoded.ReadBit()), ...);
    encoded.ReadByteBitEnd();
}

}  // namespace Ostrevan::Ingame::Setting
