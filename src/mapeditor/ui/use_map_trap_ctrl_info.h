#pragma once

namespace Ostrevan::Ingame::Setting {
class UseMapUnitData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class UseMapTrapLevelUpInfo;

// Which control buttons the units of one maker have: turning (by rotation or by a turned variant), changing to
// another variant, and levelling up through the palette entry's level-up state.
class UseMapTrapCtrlInfo {
public:
    UseMapTrapCtrlInfo(const Setting::UseMapUnitData* data, UseMapTrapLevelUpInfo* levelUpInfo);

    bool CanRotate() const { return _canRotate; }
    bool CanChange() const { return _canChange; }
    bool CanLevelUp() const;
    bool IsBadButtons() const;
    void ClearBadButtons();
    void SetRotatedMaker(bool hasRotatedMaker, const Setting::UseMapUnitData* data);
    void SetChangedMaker(bool hasChangedMaker);

private:
    bool _canRotate = false;
    bool _canChange = false;
    bool _badButtons = true;
    UseMapTrapLevelUpInfo* _levelUpInfo = nullptr;  // The palette counter's; it outlives the makers.
};

}  // namespace Ostrevan::Ingame::UseMap
