#pragma once

#include "engine/base/files.h"
#include "engine/base/json.h"

namespace Ostrevan::inline Engine {

// The object that a file holds; an empty one when there is no file. A damaged file is set aside with a warning.
Json ReadStoredObject(const Path& file);

}  // namespace Ostrevan::inline Engine
