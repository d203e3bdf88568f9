#pragma once

#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Ostrevan::Outgame {

// Destroys its node when the lifetime has run out.
class DestroyByTime : public Component {
public:
    float lifetime = 0;
    OSV_FIELDS(lifetime)

private:
    void OnUpdate() override {
        lifetime -= Time::DeltaTime();
        if (lifetime <= 0) Destroy(node());
    }
};

}  // namespace Ostrevan::Outgame
