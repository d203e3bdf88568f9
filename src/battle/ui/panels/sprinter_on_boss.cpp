/*
 * Shows each racer as a stack of sprites on the place of their rank, next to the health left to
 * their boss. The set looks up the racer by lane and the anchor by rank, updates the anchor's
 * marks and then passes the values on. ResetSprinters has to run before SetSprinter, because it
 * sets the lane count that each racer copies and works out its depths from.
 */
#include "battle/ui/panels/sprinter_on_boss.h"

#include "engine/ui/progress_bar.h"

namespace Ostrevan::Ingame::UI {

using namespace Parts;

std::array<Sprite*, SprinterOnBoss::kLayerCount> SprinterOnBoss::Layers() const {
    // A missing part keeps its slot as null, so the depths of the other layers do not shift.
    return {_bg, _bossFrame, _bossIcon, _bossHpBar ? _bossHpBar->foreground.get() : nullptr, _icon};
}

void SprinterOnBoss::Set(int index, bool isMe, SprinterRankAnchor* rankAnchor, const SharedData& sharedData) {
    _sharedData = sharedData;
    SetActive(_fxMe, isMe);
    SetProgress(false, false, 0, true, true);
    SetRank(isMe, index, rankAnchor, true, true);
}

void SprinterOnBoss::SetProgress(bool goalIn, bool onBoss, float progress, bool alive, bool forced) {
    // Progress is the health taken, so 0.3 leaves the bar at 0.7. On the road and after the goal
    // the bar is empty.
    SetValue(_bossHpBar, onBoss && !goalIn ? 1 - progress : 0);

    const bool grey = goalIn || !onBoss || !alive;
    if (forced || grey != _onRoadOrGoalInOrKilled) {
        _onRoadOrGoalInOrKilled = grey;
        for (Sprite* layer : Layers()) SetColor(layer, grey ? kGrey : kWhite);
    }
    SetActive(_fxGoalIn, goalIn);
    node()->SetActive(true);
}

void SprinterOnBoss::SetRank(bool isMe, int rank, SprinterRankAnchor* rankAnchor, bool /*withoutTween*/, bool forced) {
    if (forced || rank != _rank) {
        _rank = rank;
        // Better ranks lie further in front. With 4 racers and the default minimum of 24, rank 0
        // has 3 behind it and takes depths 39 to 43, while rank 3 takes 24 to 28.
        const int racersBehind = _sharedData._sprinterCount - 1 - rank;
        int depth = isMe ? _sharedData.widgetDepthMinMe : _sharedData.widgetDepthMin + racersBehind * kLayerCount;
        for (Sprite* layer : Layers()) {
            if (layer) layer->depth = depth;
            ++depth;
        }
    }
    // Outside the check above, so the entry goes to its anchor even if the rank has not changed.
    if (rankAnchor) rankAnchor->Hold(node());
}

void SprinterOnBossSet::ResetSprinters() {
    ResetLanes();
    ResetAnchors(false);
}

void SprinterOnBossSet::SetSprinter(int index, bool isMe) {
    SprinterRankAnchor* anchor = GetRankAnchor(index);
    if (anchor) anchor->UpdateAnchor(false, true, true);
    if (SprinterOnBoss* sprinter = GetSprinter(index)) sprinter->Set(index, isMe, anchor, _sharedData);
}

void SprinterOnBossSet::SetProgress(int index, bool isMe, int rank, bool goalIn, bool onBoss, float progress,
                                    bool alive) {
    SprinterRankAnchor* anchor = GetRankAnchor(rank);
    if (anchor) anchor->UpdateAnchor(goalIn, alive, false);

    SprinterOnBoss* sprinter = GetSprinter(index);
    if (!sprinter) return;
    sprinter->SetProgress(goalIn, onBoss, progress, alive, false);
    sprinter->SetRank(isMe, rank, anchor, false, false);
}

}  // namespace Ostrevan::Ingame::UI
