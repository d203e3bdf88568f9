/*
 * Declares the stage list and the conversions between its three numberings: view indices from 0,
 * stage ids from `_minId`, and levels from 1. The selection is kept both as a view and as a stage
 * id, because cells are reused and only the id outlasts a new showing.
 */
#pragma once

#include <functional>
#include <vector>

#include "outgame/progression/stages/stage_view_v2.h"
#include "outgame/shell/widgets/wrap_ctrl.h"

namespace Ostrevan::Outgame {

// A recycling list of one stage type's stages, centred on the selected one: the remembered pick, or else the stage
// last played.
class StageListV2 : public Component {
public:
    void ShowList();
    void ResetList() { ShowList(); }
    void HideList();
    void UpdateList();
    void OnInitializeItem(Node* node, int wrapIndex, int realIndex);
    void OnStageClicked(StageViewV2* view);
    void SetClickHandlers(std::function<void(StageViewV2*)> stageClickHandler, std::function<void()> bgClickHandler);
    StageViewV2* GetSelectedStageView() const { return _selectedStage.get(); }
    // Holds once UpdateList has set `_minId`: with 101, index 4 is stage 105, and back.
    int StageViewIndexToId(int viewIndex) const { return viewIndex + _minId; }
    int StageIdToViewIndex(int stageId) const { return stageId - _minId; }
    // Level 1 is index 0. This agrees with the id conversion only if a type's ids rise by one with
    // each level.
    static int StageLevelToViewIndex(int stageLevel) { return stageLevel - 1; }

    OSV_FIELDS(_stageType, Optional(_stageWrap), Optional(_jumpToMin), Optional(_jumpToMax), Optional(_background),
               _skippedStageCountAtJump, _scrollSpringDampenStrength)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void UpdateSelection();
    void Select(StageViewV2* view);

    int _stageType = 0;
    Handle<WrapCtrl> _stageWrap;
    Handle<ButtonHandler> _jumpToMin, _jumpToMax, _background;
    int _skippedStageCountAtJump = 10;
    float _scrollSpringDampenStrength = 25;

    std::vector<Handle<StageViewV2>> _stages;
    Handle<StageViewV2> _selectedStage;
    int _selectedStageId = 0;  // 0 until the player has picked one.
    // Set by a drag, a glide or a click on an unselected stage; cleared when the scroll view comes
    // to rest.
    bool _scrolling = false;
    // Stays 1 for a player without progress.
    int _maxPlayableLevel = 1;
    int _minId = 0;
    std::function<void(StageViewV2*)> _stageClickHandler;
};

}  // namespace Ostrevan::Outgame
