#pragma once

#include "engine/base/files.h"

namespace Ostrevan::inline Engine {

// A fresh folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const Path& path() const { return _path; }

private:
    Path _path;
};

}  // namespace Ostrevan::inline Engine
