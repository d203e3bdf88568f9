// The stage picker. A chapter's ten stages stand on a grid of fifteen buttons: cell k is column k / 3 and row k % 3,
// with row 0 at the bottom. One word a chapter marks its cells, bit k + 1 for cell k. The stages snake through the
// marked cells column by column, starting upward, or downward when bit 0 is set.
#pragma once

#include "outgame/progression/lobby/chapter_stage_select_v2.h"
#include "outgame/progression/lobby/chapter_stage_view_v2.h"

namespace Ostrevan::Outgame {

// Shows one chapter of a stage line at a time, and knows which stage is selected.
class ChapterViewV2 : public Component {
public:
    static constexpr int RoomRowCount = 3;
    static constexpr int RoomColumnCount = 5;
    static constexpr int StageCount = 10;

    void SetClickHandlers(ChapterStageViewV2::Handler stageClickHandler, Callback bgClickHandler,
                          Callback etcClickHandler);
    // These two open on the last started stage; UpdateView keeps the page and the selection.
    void ShowView();
    void ResetView() { ShowView(); }
    void UpdateView();
    void HideView() { node()->SetActive(false); }

    int GetSelectedStageId() const { return _selectedStageId; }
    int GetStageType() const { return _stageType; }
    int GetLayoutIndex(int stageId) const { return (stageId - _minStageId) / StageCount; }
    void ShowLayout(int index);
    void UpdateSelect(bool showFxDown, bool callStageClicked);
    void JumpToPrev() { JumpBy(-1); }
    void JumpToNext() { JumpBy(1); }
    void OnStageClicked(ChapterStageViewV2* view);
    void OnStageTooltipClicked(ChapterStageViewV2* view);
    void HideTootips(const ChapterStageViewV2* ignore);

    OSV_FIELDS(_stageType, _stages, Optional(_select), Optional(_chapterNumLabel), Optional(_jumpToPrev),
               Optional(_jumpToNext), Optional(_background), _layouts, _sceneries)

private:
    void OnCreate() override;
    void JumpBy(int pages);
    void PlaceStages(int layout, int firstId);
    void DrawLines(int layout);
    ChapterStageViewV2* StageAt(int column, int row) const { return _stages[column * RoomRowCount + row]; }
    ChapterStageViewV2* FindSelected() const;

    int _stageType = 0;
    std::vector<Handle<ChapterStageViewV2>> _stages;
    Handle<ChapterStageSelectV2> _select;
    Handle<Label> _chapterNumLabel;
    Handle<ButtonHandler> _jumpToPrev, _jumpToNext, _background;
    std::vector<int> _layouts;             // They repeat when there are fewer than chapters, as the sceneries do.
    std::vector<Handle<Node>> _sceneries;  // What stands behind each chapter; they repeat when there are fewer.

    int _selectedLayoutIndex = -1;
    int _selectedStageId = -1;
    int _minStageId = 0;
    int _maxLayoutIndex = 0;
    int _maxPlayableLevel = 0;
    ChapterStageViewV2::Handler _stageClickHandler;
    Callback _etcClickHandler;
};

}  // namespace Ostrevan::Outgame
