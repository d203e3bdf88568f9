#pragma once

#include "engine/scene/handle.h"
#include "engine/ui/scroll_view.h"

namespace Ostrevan::Outgame {

// Keeps `owner->*scrolling` true from a drag or a glide of the scroll view until it comes to rest.
template <class T>
void FollowScrolling(ScrollView& scroll, T* owner, bool T::*scrolling) {
    const auto set = [self = Handle<T>(owner), scrolling](bool on) {
        return [self, scrolling, on] {
            if (self) self.get()->*scrolling = on;
        };
    };
    scroll.onDragStarted.Add(owner, set(true));
    scroll.onMomentumMove.Add(owner, set(true));
    scroll.onStoppedMoving.Add(owner, set(false));
}

}  // namespace Ostrevan::Outgame
