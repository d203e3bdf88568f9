/*
 * Shows how far each racer has come as the value of a bar, with sprites whose depth depends on
 * rank. Entries are not moved to rank anchors here but stay in their lanes. Set copies the shared
 * depths first and then forces one full update; later calls change colour and depth only when
 * needed.
 */
#include "battle/ui/panels/sprinter_on_road.h"

#include "engine/ui/progress_bar.h"

namespace Ostrevan::Ingame::UI {

using namespace Parts;

void SprinterOnRoad::Set(int index, bool isMe, const SharedData& sharedData) {
    _sharedData = sharedData;
    SetActive(_fxMe, isMe);
    SetProgress(false, false, 0, true, true);
    SetRank(isMe, index, true, true);
}

void SprinterOnRoad::SetProgress(bool goalIn, bool onBoss, float progress, bool alive, bool forced) {
    // Once the racer is at the boss, progress counts the boss's health, so the road's bar is held
    // at full.
    SetValue(_bar, goalIn || onBoss ? 1 : progress);
    if (forced || alive != _alive) {
        _alive = alive;
        SetColor(_icon, alive ? kWhite : kGrey);
    }
    node()->SetActive(true);
}

void SprinterOnRoad::SetRank(bool isMe, int rank, bool alive, bool forced) {
    if (!forced && rank == _rank) return;
    _rank = rank;

    const std::array layers{_fxMe, _icon, _fxMe2};
    int depth = _sharedData.widgetDepthKilled;
    if (alive) depth = _sharedData.widgetDepthMin + static_cast<int>(layers.size()) * rank;
    // Comes last and so outweighs both depths above. For the others, a living racer of rank 2
    // takes 30 + 3 * 2 = 36 to 38 with the defaults.
    if (isMe) depth = _sharedData.widgetDepthMinMe;
    for (Sprite* layer : layers) {
        if (layer) layer->depth = depth;
        ++depth;
    }
}

void SprinterOnRoadSet::SetSprinter(int index, bool isMe) {
    if (SprinterOnRoad* sprinter = GetSprinter(index)) sprinter->Set(index, isMe, _sharedData);
}

void SprinterOnRoadSet::SetProgress(int index, bool isMe, int rank, bool goalIn, bool onBoss, float progress,
                                    bool alive) {
    SprinterOnRoad* sprinter = GetSprinter(index);
    if (!sprinter) return;
    sprinter->SetProgress(goalIn, onBoss, progress, alive, false);
    sprinter->SetRank(isMe, rank, alive, false);
}

}  // namespace Ostrevan::Ingame::UI
