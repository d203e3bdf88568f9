#pragma once

#include <string>

#include "engine/services/device.h"

namespace Ostrevan::inline Tool {

// The system's clipboard.
class EditorBoard {
public:
    void SetText(const std::string& str) const { Device::SetClipboard(str); }
    std::string GetText() const { return Device::GetClipboard(); }
};

}  // namespace Ostrevan::inline Tool
