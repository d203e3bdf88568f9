#pragma once

#include <functional>

namespace Ostrevan {

// Calls a callback that may be null.
template <class... Parameters, class... Arguments>
void Answer(const std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

}  // namespace Ostrevan
