/*
 * Keeps the registry of component classes, found by C++ type or by name. The type map owns the
 * entries and the name map only points into them, so an entry must not be erased or renamed once
 * it is added.
 */
#include "engine/scene/component_type.h"

#include <cxxabi.h>

#include <typeindex>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {
namespace {

std::unordered_map<std::type_index, ComponentType> byClass;
std::map<std::string_view, const ComponentType*> byName;

std::string ClassName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string_view qualified = text.get();
    // "Ostrevan::Engine::WeaponTrail" becomes "WeaponTrail". Without a colon, npos + 1 wraps to 0
    // and the whole text is kept.
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto entry = byName.find(name);
    return entry == byName.end() ? nullptr : entry->second;
}

const ComponentType* ComponentType::Find(const std::type_info& type) {
    const auto entry = byClass.find(type);
    return entry == byClass.end() ? nullptr : &entry->second;
}

void ComponentType::Register(const std::type_info& type, ComponentType entry) {
    if (Find(type)) return;
    if (entry.name.empty()) entry.name = ClassName(type);
    // An unordered_map keeps its elements in place when it grows, so this address stays good for
    // `byName`.
    const ComponentType& added = byClass.emplace(type, std::move(entry)).first->second;
    // On a clash the earlier class keeps the name; the later one is still found by its type.
    if (!byName.emplace(added.name, &added).second) Log::Error("Two components are named {}", added.name);
}

ComponentType::Method ComponentType::FindMethod(std::string_view method) const {
    const auto entry = methods.find(method);
    return entry == methods.end() ? nullptr : entry->second;
}

ComponentType::Method FindMethod(const Component& component, std::string_view name) {
    return component.Type() ? component.Type()->FindMethod(name) : nullptr;
}

}  // namespace Ostrevan::inline Engine
