#pragma once

#include "engine/scene/handle.h"

namespace Ostrevan::inline Engine {
class Node;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::Setting {
class UseMapSettingData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::View {
class IngameSoundMngr;
}  // namespace Ostrevan::Ingame::View

namespace Ostrevan::Ingame::UseMap {

// The editor's music and listener, on a scene object of their own under the editor's objects.
class UseMapSoundMngr {
public:
    UseMapSoundMngr(const Setting::UseMapSettingData* settingData, Node* objectsRoot);

    void ResetMngr();
    void Stop();

private:
    Handle<View::IngameSoundMngr> _mngr;
};

}  // namespace Ostrevan::Ingame::UseMap
