#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/grid.h"
#include "engine/ui/tween.h"
#include "outgame/progression/stages/stage_button.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/grid_ctrl.h"

namespace Ostrevan::Outgame {

class OpenBox;

// The older picker of the main line's stages: a horizontal list whose centred stage is selected, with its reward
// icons beside it and a start button that loads the battle itself once the start has been paid for.
class AdventureMode : public Component {
public:
    void Init();
    void OnClickStageButton(int index);
    // The start button's; OnStart is the component's own first start.
    void OnStartClicked();
    StageButton* GetSelectedButton() const;
    int GetSelectedIndex() const { return _selectedIndex; }

    OSV_FIELDS(Optional(scrollBg), Optional(tweensRoot), Optional(stageGrid), Optional(stagePrefab), labelOnColor,
               labelOffColor, Optional(selectedSound), Optional(startSound), Optional(startButton),
               Optional(stageRewardCtrl), Optional(openBox), Optional(noTierLock))
    OSV_METHODS(OnStartClicked)

    Handle<Widget> scrollBg;
    Handle<Node> tweensRoot;
    Handle<Grid> stageGrid;
    Handle<StageButton> stagePrefab;
    Color labelOnColor{255 / 255.f, 247 / 255.f, 230 / 255.f, 1};
    Color labelOffColor{100 / 255.f, 100 / 255.f, 100 / 255.f, 1};
    Handle<AudioSource> selectedSound, startSound;
    Handle<ButtonHandler> startButton;
    Handle<StageRewardCtrl> stageRewardCtrl;
    Handle<OpenBox> openBox;
    Handle<Node> noTierLock;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void CheckCenter();
    void Select(int index);
    void OnStageStarted(bool success, int stageId);
    void OnBattleClosed(int index);

    std::unique_ptr<GridCtrl<StageButton>> _gridCtrl;
    std::vector<Handle<Tween>> _tweens;
    bool _initDone = false;
    bool _scrolling = false;
    int _selectedIndex = -1;
    int _adventureType = 0;
};

}  // namespace Ostrevan::Outgame
