#pragma once

#include <memory>
#include <string>

#include "engine/scene/handle.h"
#include "mapeditor/ui/use_map_unit_change.h"

namespace Ostrevan::Ingame::Setting {
class UseMapSettingData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class IUseMapPathChecker;
class IUseMapSaveChecker;
class MapSettingMode;
class NoMoreTrapRangeView;
class NoMoreTrapWarning;
class UseMapBlockFx;
class UseMapBlockPointer;
class UseMapBoardSound;
class UseMapCostView;
class UseMapCostWarning;
class UseMapModeNameMngr;
class UseMapMsgMngr;
class UseMapPopupMngr;
class UseMapSignMngr;
class UseMapSoundMngr;
class UseMapTrapAdded;
class UseMapTrapCtrlMngr;
class UseMapWarningTimer;

// The one way from the board model to the editor's panel.
//
// It keeps no screen state of its own. Each small manager it owns caches the last inputs it saw and marks itself
// stale when one changes; the once-a-frame update rewrites only the stale parts of the panel, so that an idle board
// costs a few flag tests a frame. Changes of selection and mode arrive through HandleUnitChange at any time; the
// board calls UpdateView once a frame and UpdateUiPos after every other update, when the camera has moved.
class UseMapUiMngr : public IUseMapUnitChangeCallback {
public:
    explicit UseMapUiMngr(const Setting::UseMapSettingData* settingData);
    ~UseMapUiMngr();
    UseMapUiMngr(const UseMapUiMngr&) = delete;
    UseMapUiMngr& operator=(const UseMapUiMngr&) = delete;

    MapSettingMode* GetMapSettingMode() const { return _mapSettingMode.get(); }
    void InitMessage();
    // An id below 1, or one whose text is empty, keeps the panel's own text.
    static void SetLocalText(int localId, std::string& text);

    void SetBlockPointer(UseMapBlockPointer* blockPointer) { _blockPointer = blockPointer; }
    void SetNoMoreTrapRangeView(NoMoreTrapRangeView* rangeView) { _noMoreRange = rangeView; }
    void SetBlockFx(UseMapBlockFx* blockFx) { _blockFx = blockFx; }
    void SetNoMoreTrapWarning(NoMoreTrapWarning* warning);
    void SetSaveChecker(IUseMapSaveChecker* saveChecker);
    void SetPathChecker(IUseMapPathChecker* pathChecker);
    void MakeSoundMngr(const Setting::UseMapSettingData* settingData, Node* objectsRoot);
    void ResetSoundMngr();
    void StopSound();
    void SetWyvelSelector(IUseMapUnitUI* wyvelSelector);
    void SetWaveBase(IUseMapUnitUI* waveBase);
    void SetBossRoomCenterUnit(IUseMapUnitUI* centerUnit);

    void SetTerrainCost(int cost);
    void SetTerrainCostMax(int costMax);
    void SetTrapCost(int cost);
    void SetTrapCostMax(int costMax);
    void ShowCostWarning(bool isOfTerrain, bool costOver, bool maxCountOver);
    void HideCostWarning();
    void HideNoMoreTrapWarning();
    void StartWarningTimer();
    void StopWarningTimer();
    void InitTrapAdded();
    void SetTrapAdded(int addCount, bool isGround, int trapId);

    void HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI* unitUi, IUseMapUnitMakerUI* unitMakerUi,
                          bool onOff) override;
    void SetUnitChanged(UseMapUnitChange changeType, IUseMapUnitUI* unitUi);
    void SetTrapModeChanged(IUseMapUnitMakerUI* unitMakerUi);
    void SetDeleteModeChanged(bool onOff);
    void SetFloorModeChange(bool onOff);
    void SetUnitAttachedInTrapMode();
    void SetUnitDestroyedInDeleteMode();
    void SetBadMsg();
    void ShowCannotDeleteGoldBoxMsg();

    void UpdateView();
    void UpdateUiPos();

private:
    Handle<MapSettingMode> _mapSettingMode;
    std::unique_ptr<UseMapBoardSound> _boardSound;
    std::unique_ptr<UseMapSoundMngr> _soundMngr;
    std::unique_ptr<UseMapCostView> _costView;
    std::unique_ptr<UseMapCostWarning> _costWarning;
    std::unique_ptr<UseMapModeNameMngr> _modeNameMngr;
    std::unique_ptr<UseMapTrapCtrlMngr> _trapCtrlMngr;
    std::unique_ptr<UseMapPopupMngr> _popupMngr;
    std::unique_ptr<UseMapSignMngr> _signMngr;
    std::unique_ptr<UseMapTrapAdded> _trapAdded;
    // The board's views; the board owns them.
    UseMapBlockPointer* _blockPointer = nullptr;
    NoMoreTrapRangeView* _noMoreRange = nullptr;
    NoMoreTrapWarning* _noMoreTrapWarning = nullptr;
    UseMapBlockFx* _blockFx = nullptr;
    std::unique_ptr<UseMapMsgMngr> _msgMngr;
    std::unique_ptr<UseMapWarningTimer> _warningTimer;
};

}  // namespace Ostrevan::Ingame::UseMap
