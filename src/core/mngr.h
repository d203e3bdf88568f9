#pragma once

#include <typeinfo>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace Ostrevan::inline Tool {

void LogMissingMngr(const std::type_info& type);

// The base of the app-wide managers: one component of type T in the world. A second one destroys its own node.
template <class T>
class Mngr : public Component {
public:
    // Null when there is none. Once the manager has been destroyed, nothing is searched for until a new one is created.
    static T* instance() {
        if (!World::Exists()) return nullptr;

        Handle<T>& registered = Registered();
        if (registered.WasSet()) return registered;
        registered = World::Current().FindComponent<T>();
        if (!registered) LogMissingMngr(typeid(T));
        return registered;
    }

protected:
    // Runs once, when the manager is created and kept.
    virtual void InitMngr() {}

    void OnCreate() override {
        const T* current = instance();
        if (current && current != this) return Destroy(node());
        Registered() = static_cast<T*>(this);
        InitMngr();
    }

private:
    struct Registration {
        Handle<T> manager;
    };

    static Handle<T>& Registered() { return World::Current().Service<Registration>().manager; }
};

}  // namespace Ostrevan::inline Tool
