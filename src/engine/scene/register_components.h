// Makes component classes known to templates. Each floor does this in its components.cpp, which must include every
// class that the listed fields refer to:
//
//     RegisterComponents<Door, Lever>();
#pragma once

#include "engine/scene/component_type.h"
#include "engine/scene/reference_fields.h"

namespace Ostrevan::inline Engine {

// Turns OSV_METHODS into the entries of a ComponentType.
struct MethodList {
    template <auto Member>
    void Add(std::string_view name) {
        type.methods[name] = [](Component& component, const Json& argument) { Call(Member, component, argument); };
    }

    ComponentType& type;

private:
    template <class Result, class Class>
    static void Call(Result (Class::*member)(), Component& component, const Json&) {
        (dynamic_cast<Class&>(component).*member)();
    }
    template <class Result, class Class, class Argument>
    static void Call(Result (Class::*member)(Argument), Component& component, const Json& json) {
        std::remove_cvref_t<Argument> argument{};
        FromJson(json, argument);
        (dynamic_cast<Class&>(component).*member)(argument);
    }
};

// Give a name only where two classes share theirs.
template <class T>
void RegisterComponent(std::string name = {}) {
    if (ComponentType::Find(typeid(T))) return;
    ComponentType type{std::move(name), [] { return std::unique_ptr<Component>(new T()); }, TypeOfField<T>};
    MethodList methods{type};
    static_cast<T&>(*type.create()).ListMethods(methods);
    ComponentType::Register(typeid(T), std::move(type));
}

template <class... Classes>
void RegisterComponents() {
    (RegisterComponent<Classes>(), ...);
}

}  // namespace Ostrevan::inline Engine
