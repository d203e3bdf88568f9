/*
 * Fills one stage button from the stage table and the player's progress. Set works out whether the
 * stage is locked or cleared, shows its stars, effects and reward mark, and clears the lines and
 * tooltips left from the chapter it showed before. The lines are drawn afterwards by
 * ChapterViewV2, and clicks go out through the two handlers.
 */
#include "outgame/progression/lobby/chapter_stage_view_v2.h"

#include "core/tables/db_stage.h"
#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/screens/screen_util.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

// The last digit of the main line's levels that are rich in one kind of reward.
constexpr int kGoldChanceDigit = 3;
constexpr int kTokenChanceDigit = 6;
constexpr int kScrollChanceDigit = 9;

// Zero without a user or without a record of the stage.
int StarsOf(int stageType, int level) {
    const Stage* stage = CurrentUser() ? DataMngr::instance()->GetUserStage(stageType, level) : nullptr;
    return stage ? stage->GetStar() : 0;
}

}  // namespace

void ChapterStageViewV2::OnCreate() {
    Outgame::SetClickHandler(_buttonHandler, Bind(this, &ChapterStageViewV2::OnClicked));
    Outgame::SetClickHandler(_chance_gold, Bind(this, &ChapterStageViewV2::OnChanceGoldClicked));
    Outgame::SetClickHandler(_chance_token, Bind(this, &ChapterStageViewV2::OnChanceTokenClicked));
    Outgame::SetClickHandler(_chance_scroll, Bind(this, &ChapterStageViewV2::OnChanceScrollClicked));
}

void ChapterStageViewV2::SetClickHandler(Handler clickHandler, Handler tooltipClickHandler) {
    _clickHandler = std::move(clickHandler);
    _tooltipClickHandler = std::move(tooltipClickHandler);
}

void ChapterStageViewV2::Set(int stageType, int id, int maxPlayableLevel, bool hasReward) {
    const int level = DbStage::instance()->GetInt(id, DbStage::Int::level);
    if (level < 1) return HideView();
    _id = id;
    _locked = maxPlayableLevel < level;
    SetText(_levelLabel, std::to_string(level));
    _locked ? HideStar() : ShowStar(StarsOf(stageType, level));

    // With 12 as the highest playable level, 11 is cleared, 12 is open and 13 is locked.
    const bool cleared = level < maxPlayableLevel;
    // The reward effect takes the place of the lock. Without a node for it the lock stays visible.
    const bool showsReward = _fx_reward && hasReward && !cleared;
    SetActive(_fx_cleared, cleared);
    SetActive(_fx_reward, showsReward);
    SetActive(_fx_locked, _locked && !showsReward);
    ShowChance(stageType, level);
    HideLines();
    HideTooltips();
    node()->SetActive(true);
}

void ChapterStageViewV2::HideView() {
    _id = -1;
    _locked = false;
    HideStar();
    HideLines();
    HideTooltips();
    node()->SetActive(false);
}

void ChapterStageViewV2::ShowStar(int count) {
    for (int index = 0; index < std::ssize(_stars); ++index) SetActive(_stars[index], index < count);
    SetActive(_starsRoot, true);
}

void ChapterStageViewV2::ShowChance(int stageType, int level) {
    // Other lines get digit 0, which matches none. On the main line level 13 gives 3 and shows the
    // gold mark.
    const int digit = stageType == 0 ? level % 10 : 0;
    SetActive(_chance_gold, digit == kGoldChanceDigit);
    SetActive(_chance_token, digit == kTokenChanceDigit);
    SetActive(_chance_scroll, digit == kScrollChanceDigit);
}

void ChapterStageViewV2::HideLines() {
    for (Node* line : {_line_up, _line_upUp, _line_right, _line_rightUp, _line_rightDown}) ShowLine(line, false);
}

void ChapterStageViewV2::HideTooltips() {
    for (Node* tooltip : {_chance_gold_tooltip, _chance_token_tooltip, _chance_scroll_tooltip}) {
        SetActive(tooltip, false);
    }
}

void ChapterStageViewV2::ShowLine(bool right, bool up, bool down, bool longLine) {
    // Right wins over up, and a plain down draws nothing. The long form exists only for up.
    if (right) return ShowLine(up ? _line_rightUp : down ? _line_rightDown : _line_right, true);
    if (up) ShowLine(longLine ? _line_upUp : _line_up, true);
}

void ChapterStageViewV2::OnClicked() {
    Call(_clickHandler, this);
}

void ChapterStageViewV2::ToggleTooltip(Node* tooltip) {
    // The handler comes first: ChapterViewV2 closes the other stages' tooltips in it and spares
    // this one, whose own state the toggle then flips.
    Call(_tooltipClickHandler, this);
    ToggleActive(tooltip);
}

}  // namespace Ostrevan::Outgame
