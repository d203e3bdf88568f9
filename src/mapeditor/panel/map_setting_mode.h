#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/ui/panels/map_setting_panel.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "mapeditor/panel/floor_mode.h"

namespace Ostrevan::inline Engine {
class Button;
class Camera;
class Grid;
class Label;
class ParticleSystem;
class ProgressBar;
class ScrollView;
class Widget;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::inline Tool {
class SoundControl;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan::Outgame {
class ButtonPresser;
class OutgameTutorial;
class Popup;
class TrapPopup;
}  // namespace Ostrevan::Outgame

namespace Ostrevan::Ingame::Setting {
struct UnitData;
class UseMapUnitData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Outgame::Legacy {
class BuyCard;
}  // namespace Ostrevan::Outgame::Legacy

namespace Ostrevan::Ingame::UseMap {

class FloorButtonSet;
class IUseMapSettingHandler;
class MapTutorial;
class MapTutorialStart;
class ThemeSelect;
class TrapArea;
class TrapButton;
class TrapTooltip;
class UseMapJoystick;
class WaveBaseCardSelect;

// The editor's two-dimensional panel over the board: the palette, the mode indicators, the pop-up over the chosen
// unit and its control buttons, the budgets, the messages, the floating buttons over the boss room and the start
// point, the full-screen pop-ups and the bar with save, play and back.
//
// It keeps none of the map's editing state. Its buttons go to the editor controller published as
// `UseMapSettingHandler::instance` and do nothing while none is; the controller and its display managers call the
// display operations back. The battle interface owns the panel and switches it on once the editor is set up.
// The sources are map_setting_mode*.cpp, one for each group of operations below.
class MapSettingMode : public Component, public UI::IMapSettingPanel {
public:
    using UseMapUnitData = Setting::UseMapUnitData;
    using UnitData = Setting::UnitData;
    using QuitCallback = std::function<void()>;

    static constexpr int DefaultNotSavedLocalId = 67;
    static constexpr int DefaultNoPathLocalId = 69;
    static constexpr int DefaultDeleteModeLocalId = 65;
    static constexpr int DefaultTrapCountOverLocalId = 157;
    static constexpr int DefaultTerrainCostOverLocalId = 158;
    static constexpr int DefaultTrapCostOverLocalId = 159;
    static constexpr int DefaultWeatherCostOverLocalId = 160;
    static constexpr int DefaultGroundNameLocalId = 2002;
    // The unit pop-up with OK and delete.
    static constexpr int TrapPopupButtonCount = 2;

    // The battle interface's hold on the panel.
    Widget* GetBtnDragRegion() const override;
    void SetMapTutorial(Outgame::OutgameTutorial* step) override;
    void ClearMapTutorial(Outgame::OutgameTutorial* step) override;

    // Buttons to the controller.
    void ClickDeleteButton();
    void TrapOk();
    void Delete();
    void Rotate();
    void Change();
    void LevelUp();
    void ClickWaveBaseSelector();
    void ChangeWaveBaseUnits();
    void WaveBaseSelectorOk();
    void ClickWyvelSelector();
    void ChangeBossUnit();
    void WyvelSelectorOk();
    void ClickThemeSelector();
    void ChangeTheme(int themeId);
    void OnBuyThemeComplete(bool success);
    void CloseThemeSelector();
    void ClickBuyTrap();
    void BuyTrapCallback(bool success);
    void BuyTrap_No();
    void NoPath_Ok();
    void Unsaved_Leave();
    void Unsaved_LeaveCancel();
    void Save();
    void Load();
    void Play();
    void Back();
    void Cancel();
    void ResetBoard();
    void RotateCam();
    void ChangeTier(int mapTier);
    Node* GetBossRoomTr();
    bool IsDraggingBossRoom();
    void ClearPopupUnit();

    // The palette.
    TrapButton* MakeTrapButton(int btnId, int trapId, const UseMapUnitData* useMapUnitData, const UnitData* unitData);
    void ResetTrapGrid();
    TrapButton* GetTrapButton(int trapId) const;
    TrapButton* GetGroundButton() const { return _groundButton.get(); }
    const std::vector<Handle<TrapButton>>& GetTrapButtons() const { return _trapButtons; }

    // The mode indicators.
    void SetTrapMode(TrapButton* button);
    void SetDeleteMode();
    void SetFloorMode(FloorModeType modeType, FloorSlopeDirType dirType, FloorUpDownType upDownType);
    void ClearTrapMode();

    // The unit pop-up and the unit's control buttons.
    void ShowButtons(bool canLevelUp, bool canRotate, bool canChange, bool canWaveBaseDeck, bool canBossDeck);
    void ShowTrapPopup(int targetButtonCount, Outgame::TrapPopup* popup, int popupButtonCount, bool canTrapOk,
                       bool canDelete, bool canLevelUp);
    void ShowTrapPopup(int buttonCount, bool canTrapOk, bool canDelete, bool canLevelUp);
    void ShowWaveBasePopup(bool canTrapOk, bool canDelete, bool canLevelUp);
    void HideWaveBasePopup();
    void HideTrapPopup();
    void UpdatePopupPos(const Camera* camWorld, const Vec3& posWorld);
    static void MoveToWorldPos(Node* tr, const Camera* camWorld, const Vec3& posWorld);

    // The floating buttons over the wave base, the Wyvel selector and the start point.
    void SetWaveBaseButtonOnOff(bool onOff);
    void SetWyvelButtonOnOff(bool onOff);
    void SetThemeButtonOnOff(bool onOff);
    void UpdateWaveBaseButtonPos(const Camera* camWorld, const Vec3& posWorld);
    void UpdateWyvelButtonPos(const Camera* camWorld, const Vec3& posWorld);
    void UpdateThemeButtonPos(const Camera* camWorld, const Vec3& posWorld);
    void OnPressWaveBase(bool isPressed);
    void OnPressWyvel(bool isPressed);

    // Messages, budgets and sounds.
    void ShowDeleteModeText(const std::string& text);
    void ShowWarningText(const std::string& text);
    void ShowCostWarningText(bool trapCount, bool terrainCost, bool trapCost, bool weatherCost);
    void ShowCannotDeleteGoldBoxText();
    void ShowCostWarning(bool terrainOn, bool trapOn, bool restart);
    void ShowTerrainCost(int curCost, int maxCost);
    void ShowTrapCost(int curCost, int maxCost);
    void PlayTrapModeTrapSound();
    void PlayDeleteModeTrapSound();

    // The full-screen pop-ups; at most one is recorded, the last announced.
    void PopupChanged(Node* popup);
    void PopupChanged();
    Node* GetOnPopup() const { return _onPopup.get(); }

    // The card selectors, and the ids that the map's loader and writer exchange with them.
    void SetWaveBaseCardIds(const std::vector<int>* cardIds, int waveInterval, int maxSp);
    void SetWyvelCardId(const std::vector<int>* cardIds);
    // Empty without the selector.
    std::vector<int> GetWaveBaseCardIds();
    std::vector<int> GetWyvelIds();
    void ShowWaveBaseSelector();
    void ShowWyvelSelector();

    void ShowThemeSelector(int curThemeId);
    void ShowBuyTrap();

    // The trap tooltip with its buy and level-up part.
    void ShowTrapTooltip(int trapId, const UseMapUnitData* useMapUnitData, const UnitData* unitData);
    void ShowLevelUpPopup(int trapId, const UseMapUnitData* useMapUnitData, const UnitData* unitData);
    void OnBuyTrapOnTooltipComplete(bool success);
    void OnTrapLevelUpComplete(bool success);
    void LevelUp_No();

    void ShowNoPathPopup();
    void ShowUnsavedPopup();

    // The bar.
    void ShowSaveCancel(bool onOff);
    void EnableSaveButton(bool onOff);
    // The panel's share of leaving the editor; `onQuit` is the controller's last step.
    void Quit(QuitCallback onQuit);

    // The tutorial's hooks and switches.
    bool CanStartTutorial();
    void StartTutorial();
    MapTutorial* GetMapTutorial() const;
    bool IsOnMapTutorial() const { return _mapTutorial != nullptr; }
    void TrapAdded(int trapId, int add);
    void GroundAdded(int add);
    void SetNextAllocableBlock(Node* blockTr);
    bool IsBossRoomOffInTutorial() const { return _bossRoomOffInTutorial; }
    void SetBossRoomOnOffInTutorial(bool onOff) { _bossRoomOffInTutorial = !onOff; }
    void TutorialButtonOnOff(Button* button, bool onOff);
    void TutorialButtonsOnOff(bool onOff);
    void TutorialTrapButtonsOnOff(bool onOff, const TrapButton* ignoreWhenOff);
    void TutorialAllButtonsOnOff(bool onOff);

    Handle<UseMapJoystick> useMapJoystick;
    Handle<TrapButton> trapMode;
    Handle<TrapArea> trapArea;
    Handle<Button> deleteMode;
    Handle<Button> deleteButton;
    Handle<FloorButtonSet> floorButtonSet;
    Handle<Label> warningLabel;
    Handle<Label> deleteModeLabel;
    Handle<Label> costWarningLabel;
    std::string notSavedText;
    int notSavedLocalId = DefaultNotSavedLocalId;
    std::string noPathText;
    int noPathLocalId = DefaultNoPathLocalId;
    std::string deleteModeText;
    int deleteModeLocalId = DefaultDeleteModeLocalId;
    std::string trapCountOverText;
    int trapCountOverLocalId = DefaultTrapCountOverLocalId;
    std::string terrainCostOverText;
    int terrainCostOverLocalId = DefaultTerrainCostOverLocalId;
    std::string trapCostOverText;
    int trapCostOverLocalId = DefaultTrapCostOverLocalId;
    std::string weatherCostOverText;
    int weatherCostOverLocalId = DefaultWeatherCostOverLocalId;
    std::string cannotDeleteGoldBoxText;
    int cannotDeleteGoldBoxLocalId = 0;
    int groundNameLocalId = DefaultGroundNameLocalId;
    Handle<Grid> buttonGrid;
    Handle<Button> lvUpButton, rotateButton, changeButton, waveBaseDeckButton, bossDeckButton;
    Handle<Label> terrainCost;
    Handle<ProgressBar> terrainCostBar;
    Handle<Node> terrainCostWarning;
    Handle<Label> trapCost;
    Handle<ProgressBar> trapCostBar;
    Handle<Node> trapCostWarning;
    Handle<ScrollView> scroll;
    Handle<Grid> trapGrid;
    Handle<TrapButton> trapPrefab;
    Handle<Widget> buttonDragRegion;
    Handle<Button> buyTrapBtn;
    Handle<Node> buyTrapBtnFx;
    Handle<Outgame::Legacy::BuyCard> buyTrap;
    Handle<Outgame::TrapPopup> trapPopup2;
    Handle<Button> waveBaseButton;
    Handle<Outgame::TrapPopup> waveBasePopup;
    Handle<WaveBaseCardSelect> waveBaseSelector;
    Handle<Button> wyvelButton;
    Handle<WaveBaseCardSelect> wyvelSelector;
    Handle<Button> themeButton;
    Handle<ThemeSelect> themeSelector;
    Handle<Outgame::Popup> noPathPopup;
    Handle<Button> noPath_ok;
    Handle<Outgame::Popup> unsavedPopup;
    Handle<Button> unsaved_leave, unsaved_leaveCancel;
    Handle<Node> saveCancel;
    Handle<Button> save, load, play, cancel, reset, rotateCam;
    Handle<SoundControl> trapModeTrapSound, deleteModeTrapSound;
    Handle<TrapTooltip> trapTooltip;
    Handle<Node> tooltipBackground;
    Handle<Button> toChangeTier;
    std::vector<Handle<Button>> changeTierButtons;

    OSV_FIELDS(Optional(useMapJoystick), Optional(trapMode), Optional(trapArea), Optional(deleteMode),
               Optional(deleteButton), Optional(floorButtonSet), Optional(warningLabel), Optional(deleteModeLabel),
               Optional(costWarningLabel), notSavedText, notSavedLocalId, noPathText, noPathLocalId, deleteModeText,
               deleteModeLocalId, trapCountOverText, trapCountOverLocalId, terrainCostOverText, terrainCostOverLocalId,
               trapCostOverText, trapCostOverLocalId, weatherCostOverText, weatherCostOverLocalId,
               cannotDeleteGoldBoxText, cannotDeleteGoldBoxLocalId, groundNameLocalId, Optional(buttonGrid),
               Optional(lvUpButton), Optional(rotateButton), Optional(changeButton), Optional(waveBaseDeckButton),
               Optional(bossDeckButton), Optional(terrainCost), Optional(terrainCostBar), Optional(terrainCostWarning),
               Optional(trapCost), Optional(trapCostBar), Optional(trapCostWarning), Optional(scroll),
               Optional(trapGrid), Optional(trapPrefab), Optional(buttonDragRegion), Optional(buyTrapBtn),
               Optional(buyTrapBtnFx), Optional(buyTrap), Optional(trapPopup2), Optional(waveBaseButton),
               Optional(waveBasePopup), Optional(waveBaseSelector), Optional(wyvelButton), Optional(wyvelSelector),
               Optional(themeButton), Optional(themeSelector), Optional(noPathPopup), Optional(noPath_ok),
               Optional(unsavedPopup), Optional(unsaved_leave), Optional(unsaved_leaveCancel), Optional(saveCancel),
               Optional(save), Optional(load), Optional(play), Optional(cancel), Optional(reset), Optional(rotateCam),
               Optional(trapModeTrapSound), Optional(deleteModeTrapSound), Optional(trapTooltip),
               Optional(tooltipBackground), Optional(toChangeTier), Optional(changeTierButtons), Optional(_tutorial))
    OSV_METHODS(ClickDeleteButton, TrapOk, Delete, Rotate, Change, LevelUp, ClickWaveBaseSelector, ChangeWaveBaseUnits,
                WaveBaseSelectorOk, ClickWyvelSelector, ChangeBossUnit, WyvelSelectorOk, ClickThemeSelector,
                CloseThemeSelector, ClickBuyTrap, BuyTrap_No, NoPath_Ok, Unsaved_Leave, Unsaved_LeaveCancel, Save, Load,
                Play, Back, Cancel, ResetBoard, RotateCam, LevelUp_No)

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    // The controller, or none outside the editor.
    static IUseMapSettingHandler* Handler();

    void InitMode();
    void InitTrapPopup();
    void InitWaveBasePopup();
    void InitWyvelSelector();
    void InitThemeSelector();
    void InitBuyTrap();
    void InitLevelUpPopup();
    void InitNoPathPopup();
    void InitUnsavedPopup();
    void InitSaveCancel();
    void InitChangeTierButtons();
    void InitTrapButtons();

    void TrapModeChanged();
    void ButtonPosChanged(Button* button);
    void TrapLevelChanged();
    void ShowTooltip(int trapId, const UseMapUnitData* useMapUnitData, const UnitData* unitData, bool canLevelUp);
    void ShowSelector(Button* button, Outgame::Popup* popup);
    void HideSelector(Outgame::Popup* popup);
    void ShowMessage(const std::string& text);
    static void ShowCost(Label* label, ProgressBar* slider, int curCost, int maxCost);
    static void ShowWarningObject(Node* warning, const std::vector<Handle<ParticleSystem>>& particles, bool onOff,
                                  bool restart);
    static void RestartParticles(const std::vector<Handle<ParticleSystem>>& particles);

    std::vector<Handle<ParticleSystem>> _terrainCostWarningParticles;
    std::vector<Handle<ParticleSystem>> _trapCostWarningParticles;
    Handle<Outgame::Popup> _waveBaseSelectorPopup;
    Handle<Outgame::Popup> _wyvelSelectorPopup;
    Handle<Outgame::Popup> _themeSelectorPopup;
    std::vector<Handle<TrapButton>> _trapButtons;  // An entry's palette id is its index.
    Handle<TrapButton> _groundButton;
    Handle<Outgame::ButtonPresser> _waveBasePresser, _wyvelPresser;
    Handle<Outgame::TrapPopup> _curTrapPopup;
    Handle<MapTutorialStart> _tutorial;
    // The tutorial step that waits for the editor's events. A step of the battle's result screen may be it too.
    Handle<Outgame::OutgameTutorial> _mapTutorial;
    bool _saveOffInTutorial = false;
    bool _bossRoomOffInTutorial = false;
    Handle<Node> _onPopup;
    bool _constructed = false;
};

}  // namespace Ostrevan::Ingame::UseMap
