/*
 * Logs the readable name of a type for which a manager lookup found nothing.
 */
#include "core/mngr.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/log.h"

namespace Ostrevan::inline Tool {

void LogMissingMngr(const std::type_info& type) {
    // The demangler allocates the name with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    Log::Info("Can't find <{}>", name ? name.get() : type.name());
}

}  // namespace Ostrevan::inline Tool
