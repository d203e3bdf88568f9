#pragma once

#include "engine/base/files.h"
#include "engine/base/json.h"

namespace Ostrevan::inline Engine {

// The largest stored object that is read. Larger ones are no file that the game wrote.
constexpr size_t kStoredObjectCap = size_t{4} << 20;

// The object that a file holds; an empty one when there is no file. A damaged file is set aside with a warning. One
// that cannot be read, is not a regular file or is over the cap is left as it is, with an error, and `readable` (when
// given) is cleared.
Json ReadStoredObject(const Path& file, bool* readable = nullptr);

}  // namespace Ostrevan::inline Engine
