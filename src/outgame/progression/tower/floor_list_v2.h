/*
 * Declares the list that ties three ways of naming a floor together: its table id, its level and
 * its row index. Ids and indexes differ by _minFloorId, which UpdateList reads from the stage
 * type, so the conversions hold after that call. Rows point back at _sharedViewData and the scroll
 * code at _scrolling, so both must live as long as those users do.
 */
#pragma once

#include "engine/scene/task.h"
#include "engine/ui/scroll_view.h"
#include "outgame/progression/tower/floor_view_v2.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "outgame/shell/widgets/wrap_ctrl.h"

namespace Ostrevan::Outgame {

// The tower's levels as a recycling list, opened on the level where the next run starts. Row index = level - 1.
class FloorListV2 : public Component {
public:
    using FloorHandler = FloorViewV2::FloorHandler;

    void SetClickHandlers(FloorHandler floorClickHandler, FloorHandler rewardClickHandler, Callback backClickHandler,
                          Callback bgClickHandler);
    void ShowList(int stageType);
    void HideList() { node()->SetActive(false); }
    void UpdateList(bool resetScroll, bool forced);
    // Every shown row again, with the claims as they stand now.
    void UpdateFloorViews();
    void ShowGetReward(int level);
    FloorViewV2* GetFloorView(int level) const;
    bool CanGetReward(int floorId) const;
    void ReadSaveData();
    int FloorViewIndexToId(int index) const { return index + _minFloorId; }
    int FloorIdToViewIndex(int floorId) const { return floorId - _minFloorId; }
    // Needs no _minFloorId, but holds just while levels run without gaps from 1 at the smallest
    // id.
    static int FloorLevelToViewIndex(int level) { return level - 1; }

    OSV_FIELDS(_floorWrap, Optional(_floorScroll), Optional(_particle), Optional(_back), Optional(_backGround),
               _scrollSpringDampenStrength, _sharedViewData)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnInitializeItem(Node* node, int wrapIndex, int realIndex);
    bool UpdateSelected();
    void OnFloorClicked(FloorViewV2* row);
    void OnRewardClicked(FloorViewV2* row);
    void ScrollTo(FloorViewV2* row);
    Task ResetScrollNextFrame();

    Handle<WrapCtrl> _floorWrap;
    Handle<ScrollView> _floorScroll;
    Handle<SpriteParticleHelper> _particle;
    Handle<ButtonHandler> _back, _backGround;
    float _scrollSpringDampenStrength = 25;
    FloorViewV2::SharedData _sharedViewData;

    std::vector<Handle<FloorViewV2>> _floorViews;
    Handle<FloorViewV2> _selectedFloorView;
    // Kept beside the row, since a recycled row can come to show another floor while the handle
    // stays the same.
    int _selectedFloorId = 0;
    bool _scrolling = false;
    int _stageType = 0;
    int _minFloorId = 0;
    // One less than the saved totalLevel, so a saved 13 means level 12 is the best; 0 without a
    // user.
    int _bestRecordLevel = 0;
    int _nextLevel = 0;
    FloorHandler _floorClickHandler, _rewardClickHandler;
};

}  // namespace Ostrevan::Outgame
