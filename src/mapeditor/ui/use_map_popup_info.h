#pragma once

namespace Ostrevan::Ingame::UseMap {

class UseMapTrapLevelUpInfo;

// The state of one unit's edit pop-up: whether its OK button may fix the unit where it stands, and whether the
// buttons must be rewritten. A level-up of the unit's trap marks them too, through the level-up state.
class UseMapPopupInfo {
public:
    void Set(UseMapTrapLevelUpInfo* levelUpInfo);
    void Clear() { _levelUpInfo = nullptr; }
    bool IsAttached() const { return _isAttached; }
    bool IsAttachable() const { return _isAttachable; }
    bool IsBadButtons() const;
    void ClearBadButtons();
    bool CanLevelUp() const;
    void SetAttached(bool onOff);
    void SetAttachable(bool onOff);

private:
    bool _isAttached = false;
    bool _isAttachable = false;
    bool _badButtons = false;
    UseMapTrapLevelUpInfo* _levelUpInfo = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
