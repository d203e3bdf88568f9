#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Ostrevan::inline Engine {

class Component;
class FieldType;
class Json;

// What templates know of a component class. engine/scene/register_components.h makes these.
struct ComponentType {
    using Method = void (*)(Component& component, const Json& argument);

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
    // Without a name, the class's own is taken. Registering a class again does nothing.
    static void Register(const std::type_info& type, ComponentType entry);

    Method FindMethod(std::string_view method) const;

    std::string name;
    std::unique_ptr<Component> (*create)();
    const FieldType& (*fields)();
    std::map<std::string_view, Method> methods;
};

// The operation of that name that a component lists; null when it has none.
ComponentType::Method FindMethod(const Component& component, std::string_view name);

}  // namespace Ostrevan::inline Engine
