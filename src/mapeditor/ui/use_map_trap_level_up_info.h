#pragma once

namespace Ostrevan::Ingame::UseMap {

// Whether one palette entry's trap has a next level. A change marks both the control buttons and the unit pop-up for
// rewriting, each with a flag of its own, since they are rewritten at different moments.
class UseMapTrapLevelUpInfo {
public:
    void SetHasNextLevel(bool onOff);
    bool CanLevelUp() const { return _canLevelUp; }
    bool IsBadCtrlButton() const { return _badCtrlButton; }
    bool IsBadPopupButton() const { return _badPopupButton; }
    void ClearBadCtrlButton() { _badCtrlButton = false; }
    void ClearBadPopupButton() { _badPopupButton = false; }

private:
    bool _canLevelUp = false;
    bool _badCtrlButton = true;
    bool _badPopupButton = true;
};

}  // namespace Ostrevan::Ingame::UseMap
