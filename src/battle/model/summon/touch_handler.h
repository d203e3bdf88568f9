#pragma once

#include <memory>

#include "battle/model/processors/touch_reader.h"
#include "battle/view/hud/defense_hud.h"
#include "engine/scene/handle.h"

namespace Ostrevan::Ingame::Model {

class MoveToInputMngr;
class SummonToInput;

// Wires the defence panel to placing and to moving squads, and lets only one of the two have a selection.
class TouchHandler {
public:
    TouchHandler(SummonToInput* summonToInput, MoveToInputMngr* moveToInputMngr);
    TouchHandler(const TouchHandler&) = delete;
    TouchHandler& operator=(const TouchHandler&) = delete;

    void SetInputMngr(View::IDefenseInputMngr* inputMngr);
    void ResetHandler();

    void ClearSelection();
    void ClearSummonSelection();
    void ClearMoveSelection();
    void SetEnemyIgnoredMove();

    void OnPickerReleased(Vec2 touchPixel);
    void OnPickerClicked(Vec2 touchPixel);
    void OnSummonerReleased(Vec2 touchPixel);
    void OnSummonPosChanged(const Vec3& pos, const Setting::MapBlockSetting* block);

private:
    TouchReader _touchReader;
    Handle<SummonToInput> _summonToInput;
    MoveToInputMngr* _moveToInputMngr;
    View::IDefenseInputMngr* _inputMngr = nullptr;
    // The panel outlives the battle, so the callbacks it holds watch this.
    std::shared_ptr<TouchHandler*> _self = std::make_shared<TouchHandler*>(this);
};

}  // namespace Ostrevan::Ingame::Model
