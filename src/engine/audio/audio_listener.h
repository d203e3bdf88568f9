#pragma once

#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {

// The place that spatial sounds are heard from. Without one, every sound is heard as if it were near.
class AudioListener : public Component {
public:
    // The one enabled last.
    static AudioListener* Current();

    // While paused, every source that does not ignore it is silent and stands still.
    static bool paused();
    static void SetPaused(bool paused);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ostrevan::inline Engine
