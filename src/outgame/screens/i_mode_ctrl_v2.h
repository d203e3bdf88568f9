#pragma once

#include <functional>

#include "engine/scene/handle.h"

namespace Ostrevan::Outgame {

// The controller of a full screen or an overlay. It is built from an `Args` record of its view and callbacks.
//
// A cloud load replaces every controller, so an answer that comes later holds a `Handle` to it, never `this`.
class IModeCtrlV2 : public Object {
public:
    virtual bool IsOn() const = 0;
    // True exactly when the screen is on afterwards. One that is on already stays as it is unless `forced`.
    virtual bool Enter(bool forced) = 0;
    // Reports through the controller's `onExit`: `forced` when it is replaced, and not when it closes itself.
    virtual void Exit(bool forced) = 0;
    // An overlay lies above it.
    virtual void Pause() = 0;
    // It takes input again, and answers whether it is on.
    virtual bool Resume() = 0;
    virtual void OnBackClicked() = 0;
};

// Runs a callback that the owner may have left empty. It is copied first, since it may replace itself.
template <class... Params, class... Values>
void Call(std::function<void(Params...)> callback, Values&&... values) {
    if (callback) callback(std::forward<Values>(values)...);
}

// An operation as a callback that does nothing once its object is gone.
template <class T, class... Params>
std::function<void(Params...)> Bind(T* object, void (T::*operation)(Params...)) {
    return [self = Handle<T>(object), operation](Params... values) {
        if (self) (self.get()->*operation)(std::forward<Params>(values)...);
    };
}

}  // namespace Ostrevan::Outgame
