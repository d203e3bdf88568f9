#pragma once

namespace Ostrevan::Ingame::UseMap {

class MapSettingMode;

// The two board sounds, of putting a unit down in trap mode and of deleting one in delete mode, played by the panel.
class UseMapBoardSound {
public:
    // The panel may be absent; then nothing plays.
    explicit UseMapBoardSound(MapSettingMode* mapSettingMode) : _mapSettingMode(mapSettingMode) {}

    void PlayTrapModeTrapSound();
    void PlayDeleteModeTrapSound();

private:
    MapSettingMode* _mapSettingMode = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
