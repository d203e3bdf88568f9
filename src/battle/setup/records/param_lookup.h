#pragma once

#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace Ostrevan::Ingame::Setting {

// The element that an event names. A number outside the list is a fault of the content: it is logged, and the caller
// skips the action.
template <class T>
T* LookUpParam(std::vector<T>& params, int paramElem, std::string_view kind) {
    if (paramElem >= 0 && paramElem < std::ssize(params)) return &params[paramElem];
    Log::Warning("Invalid {} Param: {}", kind, paramElem);
    return nullptr;
}

}  // namespace Ostrevan::Ingame::Setting
