/*
 * Fills the rows of the result table and stacks them by panel depth. A row is looked up by lane
 * and moved to the anchor of its current rank, so its name goes with it when the order changes.
 * ResetSprinters has to come before SetSprinter, because the lane count it sets is copied into
 * each row.
 */
#include "battle/ui/panels/sprinter_on_result.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "engine/ui/panel.h"

namespace Ostrevan::Ingame::UI {

using namespace Parts;

std::string SprinterOnResult::GetTimeText(int time) {
    const int hours = time / 3600;
    // Minutes within the hour: 3725 seconds are 62 full minutes, which leaves 2 beside the 1 hour
    // and 5 seconds.
    const int minutes = time / 60 % 60;
    const int seconds = time % 60;
    if (hours > 0) return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
    return fmt::format("{}:{:02}", minutes, seconds);
}

void SprinterOnResult::Set(int index, bool isMe, SprinterRankAnchor* rankAnchor, const SharedData& sharedData) {
    _sharedData = sharedData;
    for (Label* label : {_nameLabel, _timeLabel}) SetColor(label, isMe ? sharedData.textColorMe : sharedData.textColor);
    SetActive(_fxMe, isMe);
    SetProgress(false, 0, true);
    SetRank(isMe, index, rankAnchor, true);
}

void SprinterOnResult::SetProgress(bool goalIn, float playTime, bool alive) {
    // Only a racer who died short of the goal gets the dash; one who arrived keeps a time even
    // when no longer alive.
    SetText(_timeLabel, alive || goalIn ? GetTimeText(ToInt(playTime)) : "-");
    SetActive(_fxGoalIn, goalIn);
    node()->SetActive(true);
}

void SprinterOnResult::SetRank(bool isMe, int rank, SprinterRankAnchor* rankAnchor, bool /*withoutTween*/) {
    SetText(_rankLabel, std::to_string(rank + 1));
    const int racersBehind = _sharedData._sprinterCount - 1 - rank;
    // A row has a single panel, so ranks lie one step apart. With 4 racers and the default minimum
    // of 53, rank 0 gets 56 and rank 3 gets 53.
    if (_panel) _panel->depth = isMe ? _sharedData.panelDepthMe : _sharedData.panelDepthMin + racersBehind;
    if (rankAnchor) rankAnchor->Hold(node());
}

void SprinterOnResult::SetName(const std::string& name) {
    SetText(_nameLabel, name);
}

void SprinterOnResultSet::ResetSprinters() {
    ResetLanes();
    // Marks the anchors as being for the result, which lets a living racer's rank show before the
    // goal.
    ResetAnchors(true);
}

void SprinterOnResultSet::SetSprinter(int index, bool isMe) {
    // The anchor's marks stay off here; the first SetProgress turns them on.
    if (SprinterOnResult* sprinter = GetSprinter(index)) sprinter->Set(index, isMe, GetRankAnchor(index), _sharedData);
}

void SprinterOnResultSet::SetProgress(int index, bool isMe, int rank, bool goalIn, bool /*onBoss*/, float playTime,
                                      bool alive) {
    SprinterRankAnchor* anchor = GetRankAnchor(rank);
    if (anchor) anchor->UpdateAnchor(goalIn, alive, false);

    SprinterOnResult* sprinter = GetSprinter(index);
    if (!sprinter) return;
    sprinter->SetProgress(goalIn, playTime, alive);
    sprinter->SetRank(isMe, rank, anchor, false);
}

void SprinterOnResultSet::SetName(int index, const std::string& name) {
    if (SprinterOnResult* sprinter = GetSprinter(index)) sprinter->SetName(name);
}

}  // namespace Ostrevan::Ingame::UI
