#pragma once

namespace Ostrevan::Ingame::UseMap {

class IUseMapPathChecker;
class IUseMapSaveChecker;
class MapSettingMode;

// The save button and the warning line under it: not saved, no path, or both.
class UseMapMsgMngr {
public:
    void SetSaveChecker(IUseMapSaveChecker* saveChecker) { _saveChecker = saveChecker; }
    void SetPathChecker(IUseMapPathChecker* pathChecker) { _pathChecker = pathChecker; }
    void SetBadMsg() { _badMsg = true; }
    void UpdateMsg(MapSettingMode* panel);

private:
    bool _badMsg = true;
    IUseMapSaveChecker* _saveChecker = nullptr;
    IUseMapPathChecker* _pathChecker = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
