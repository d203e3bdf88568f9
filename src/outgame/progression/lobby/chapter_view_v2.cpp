/*
 * Shows a stage line chapter by chapter and keeps the selected stage. UpdateView reads the line's
 * id range and the player's progress, settles selection and page, and calls ShowLayout, which
 * places the stages, draws the lines and moves the marker, in that order. Placing and drawing walk
 * the grid by the same rule, so a change to the walk has to be made in both. Clicks change the
 * selection here before they are passed on.
 */
#include "outgame/progression/lobby/chapter_view_v2.h"

#include "core/tables/db_stage_type.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/screens/screen_util.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

constexpr int kTopRow = ChapterViewV2::RoomRowCount - 1;

bool StartsUpward(int layout) {
    return (layout & 1) == 0;
}

// Step 0 is row 0 going up and row 2 going down.
int RowAt(int step, bool upward) {
    return upward ? step : kTopRow - step;
}

// The road turns round after a column that it ran along, and away from the edge after one that it only crossed.
bool NextIsUpward(bool upward, int stagesInColumn, int lastRow) {
    // After two or more stages an upward column is followed by a downward one, and the reverse. A
    // lone stage in row 0 sends the road up, one in row 2 sends it down, and one in the middle
    // keeps the direction.
    if (stagesInColumn >= 2) return !upward;
    return lastRow == 0 || (upward && lastRow != kTopRow);
}

}  // namespace

void ChapterViewV2::OnCreate() {
    for (ChapterStageViewV2* stage : _stages) {
        if (!stage) continue;
        stage->SetClickHandler(Bind(this, &ChapterViewV2::OnStageClicked),
                               Bind(this, &ChapterViewV2::OnStageTooltipClicked));
    }
    SetClickHandler(_jumpToPrev, Bind(this, &ChapterViewV2::JumpToPrev));
    SetClickHandler(_jumpToNext, Bind(this, &ChapterViewV2::JumpToNext));
}

void ChapterViewV2::SetClickHandlers(ChapterStageViewV2::Handler stageClickHandler, Callback bgClickHandler,
                                     Callback etcClickHandler) {
    _stageClickHandler = std::move(stageClickHandler);
    _etcClickHandler = std::move(etcClickHandler);
    SetClickHandler(_background, std::move(bgClickHandler));
}

void ChapterViewV2::ShowView() {
    // A negative selection makes UpdateView choose afresh.
    _selectedLayoutIndex = _selectedStageId = -1;
    UpdateView();
}

void ChapterViewV2::UpdateView() {
    node()->SetActive(true);
    const DbStageType_Record* line = DbStageType::instance()->GetRecord(_stageType);
    const int firstId = line ? line->GetInt(DbStageType::Int::stage_min) : 0;
    const int lastId = line ? line->GetInt(DbStageType::Int::stage_max) : -1;
    // The first id is stored before GetLayoutIndex needs it. Ids 101 to 150 make pages 0 to 4.
    const bool isOtherLine = std::exchange(_minStageId, firstId) != firstId;
    _maxLayoutIndex = GetLayoutIndex(lastId);

    // The lobby is first shown before the profile has loaded; what it selected then was no choice of the player's.
    const bool hadProfile = _maxPlayableLevel > 0;
    int offset = 0;
    if (const Progress* progress = CurrentUser() ? CurrentUser()->GetProgress(_stageType) : nullptr) {
        _maxPlayableLevel = progress->level;
        // Levels count from 1: last level 12 in a line that starts at id 101 selects 112.
        offset = progress->lastLevel - 1;
    }
    const bool isFresh = isOtherLine || !hadProfile || _selectedStageId < 0;
    // Winning the line's last stage moves the progress on to one that does not exist.
    if (isFresh) _selectedStageId = std::max(std::min(firstId + offset, lastId), firstId);
    // Otherwise the page stays where the player leafed to, even if the selected stage is on
    // another.
    if (isFresh || _selectedLayoutIndex < 0) _selectedLayoutIndex = GetLayoutIndex(_selectedStageId);
    ShowLayout(_selectedLayoutIndex);
}

void ChapterViewV2::ShowLayout(int index) {
    // An index outside the line changes nothing, so the jump buttons stop at both ends.
    if (_stages.empty() || _layouts.empty() || index < 0 || index > _maxLayoutIndex) return;
    // StageAt does not check its index, so fifteen entries are required.
    if (_stages.size() != RoomRowCount * RoomColumnCount) return Log::Error("roomCount != _stages.Length");
    _selectedLayoutIndex = index;
    SetText(_chapterNumLabel, FormatText("{0}/{1}", index + 1, _maxLayoutIndex + 1));
    if (!_sceneries.empty()) ShowOnly(_sceneries, index % static_cast<int>(_sceneries.size()));
    const int layout = _layouts[index % static_cast<int>(_layouts.size())];
    PlaceStages(layout, _minStageId + index * StageCount);
    DrawLines(layout);
    UpdateSelect(true, true);
}

void ChapterViewV2::PlaceStages(int layout, int firstId) {
    bool upward = StartsUpward(layout);
    int id = firstId;
    for (int column = 0; column < RoomColumnCount; ++column) {
        int marks = 0;
        int lastRow = 0;
        for (int step = 0; step < RoomRowCount; ++step) {
            const int row = RowAt(step, upward);
            // Column 2, row 1 is cell 7 and reads bit 8.
            const bool marked = (layout >> (column * RoomRowCount + row + 1)) & 1;
            if (marked) {
                ++marks;
                lastRow = row;
            }
            ChapterStageViewV2* stage = StageAt(column, row);
            // Ids are handed out in the order of the road. Stages in the last column are the ones
            // given the reward.
            if (stage && marked) stage->Set(_stageType, id++, _maxPlayableLevel, column == RoomColumnCount - 1);
            if (stage && !marked) stage->HideView();
        }
        upward = NextIsUpward(upward, marks, lastRow);
    }
}

// A line inside a column belongs to the lower of its two stages, and one between columns to the left one.
void ChapterViewV2::DrawLines(int layout) {
    bool upward = StartsUpward(layout);
    ChapterStageViewV2* previous = nullptr;
    int lastRow = -1;
    for (int column = 0; column < RoomColumnCount; ++column) {
        int shown = 0;
        for (int step = 0; step < RoomRowCount; ++step) {
            const int row = RowAt(step, upward);
            ChapterStageViewV2* stage = StageAt(column, row);
            if (!stage || !stage->IsOn()) continue;
            // The line is long when rows 0 and 2 are joined over an unused middle cell.
            if (shown > 0) {
                (upward ? previous : stage)->ShowLine(false, true, false, std::abs(row - lastRow) > 1);
            } else if (previous) {
                previous->ShowLine(true, row > lastRow, row<lastRow, std::abs(row - lastRow)> 1);
            }
            ++shown;
            previous = stage;
            lastRow = row;
        }
        upward = NextIsUpward(upward, shown, lastRow);
    }
}

ChapterStageViewV2* ChapterViewV2::FindSelected() const {
    // The first test is needed because integer division rounds toward zero: an id 3 below the
    // first would give page 0.
    if (_selectedStageId < _minStageId || GetLayoutIndex(_selectedStageId) != _selectedLayoutIndex) return nullptr;
    for (ChapterStageViewV2* stage : _stages) {
        if (stage && stage->id() == _selectedStageId) return stage;
    }
    return nullptr;
}

void ChapterViewV2::UpdateSelect(bool showFxDown, bool callStageClicked) {
    if (!_select) return;
    ChapterStageViewV2* selected = FindSelected();
    _select->UpdateView(selected);
    if (showFxDown) _select->ShowFxDown();
    // Null when the selection lies on another page.
    if (callStageClicked) Call(_stageClickHandler, selected);
}

void ChapterViewV2::JumpBy(int pages) {
    ShowLayout(_selectedLayoutIndex + pages);
    Call(_etcClickHandler);
}

void ChapterViewV2::OnStageClicked(ChapterStageViewV2* view) {
    if (!view) return;
    // A locked stage is not selected, yet the handler below still hears of it. The exchange
    // returns the old id, so a second click on the same stage does not drop the marker again.
    if (!view->locked()) UpdateSelect(std::exchange(_selectedStageId, view->id()) != view->id(), false);
    HideTootips(nullptr);
    Call(_stageClickHandler, view);
}

void ChapterViewV2::OnStageTooltipClicked(ChapterStageViewV2* view) {
    if (view) HideTootips(view);
}

void ChapterViewV2::HideTootips(const ChapterStageViewV2* ignore) {
    for (ChapterStageViewV2* stage : _stages) {
        if (stage && stage != ignore) stage->HideTooltips();
    }
}

}  // namespace Ostrevan::Outgame
