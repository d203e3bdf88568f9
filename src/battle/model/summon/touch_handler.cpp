/*
 * Passes the panel's touch events on to the two inputs, placing and moving, and keeps their
 * selections exclusive. The constructor gives each input a callback that clears the other, and
 * SetInputMngr gives the panel its handlers before passing the panel to both inputs. All of these
 * callbacks go through WeakCall, so they turn into no-ops when the handler is destroyed. Either
 * input may be null, and its events are then dropped.
 */
#include "battle/model/summon/touch_handler.h"

#include "battle/model/processors/move_to_input_mngr.h"
#include "battle/model/summon/summon_to_input.h"

namespace Ostrevan::Ingame::Model {

namespace {

// A call of `method` that does nothing once the handler is gone.
template <class... Args>
auto WeakCall(std::weak_ptr<TouchHandler*> handler, void (TouchHandler::*method)(Args...)) {
    // The weak pointer is copied into the lambda. The handler owns the only lasting strong
    // reference, so lock fails once it is destroyed; a successful lock keeps the pointer's cell
    // alive, not the handler itself.
    return [handler, method](Args... args) {
        if (const auto alive = handler.lock()) ((*alive)->*method)(args...);
    };
}

}  // namespace

TouchHandler::TouchHandler(SummonToInput* summonToInput, MoveToInputMngr* moveToInputMngr)
    : _summonToInput(summonToInput), _moveToInputMngr(moveToInputMngr) {
    // _self can be used here because its member initializer has run before the constructor body.
    if (summonToInput) summonToInput->SetTouchReader(&_touchReader, WeakCall(_self, &TouchHandler::ClearMoveSelection));
    if (moveToInputMngr) {
        moveToInputMngr->SetTouchReader(&_touchReader, WeakCall(_self, &TouchHandler::ClearSummonSelection));
    }
}

void TouchHandler::SetInputMngr(View::IDefenseInputMngr* inputMngr) {
    _inputMngr = inputMngr;
    if (inputMngr) {
        View::DefenseInputHandlers handlers;
        handlers.onPickerReleased = WeakCall(_self, &TouchHandler::OnPickerReleased);
        handlers.onPickerClicked = WeakCall(_self, &TouchHandler::OnPickerClicked);
        handlers.onSummonerReleased = WeakCall(_self, &TouchHandler::OnSummonerReleased);
        handlers.onSummonPosChanged = WeakCall(_self, &TouchHandler::OnSummonPosChanged);
        // A click on the unit mode cancels both selections, not only the one being placed.
        handlers.onUnitModeClicked = WeakCall(_self, &TouchHandler::ClearSelection);
        inputMngr->SetHandlers(std::move(handlers));
    }
    // A null panel is passed on as well, so both inputs let go of the old one.
    if (_summonToInput) _summonToInput->SetInputMngr(inputMngr);
    if (_moveToInputMngr) _moveToInputMngr->SetInputMngr(inputMngr);
}

void TouchHandler::ResetHandler() {
    ClearSelection();
    if (_inputMngr) _inputMngr->ResetUI();
}

void TouchHandler::ClearSelection() {
    ClearSummonSelection();
    ClearMoveSelection();
    // SummonToInput hides the unit mode only if it had an entry selected, so it is hidden here for
    // the remaining cases.
    if (_inputMngr) _inputMngr->HideUnitMode();
}

void TouchHandler::ClearSummonSelection() {
    if (_summonToInput) _summonToInput->ClearSelection(false);
}

void TouchHandler::ClearMoveSelection() {
    if (_moveToInputMngr) _moveToInputMngr->ClearSelection();
}

void TouchHandler::SetEnemyIgnoredMove() {
    if (_moveToInputMngr) _moveToInputMngr->SetIgnoreEnemy();
}

void TouchHandler::OnPickerReleased(Vec2 touchPixel) {
    if (_moveToInputMngr) _moveToInputMngr->OnTouchPadReleased(touchPixel.x, touchPixel.y);
}

void TouchHandler::OnPickerClicked(Vec2 touchPixel) {
    if (_moveToInputMngr) _moveToInputMngr->OnTouchPadClicked(touchPixel.x, touchPixel.y);
}

void TouchHandler::OnSummonerReleased(Vec2 touchPixel) {
    // The result, whether an entry was selected, is not needed here.
    if (_summonToInput) _summonToInput->OnTouchPadReleased(touchPixel);
}

void TouchHandler::OnSummonPosChanged(const Vec3& pos, const Setting::MapBlockSetting* block) {
    if (_summonToInput) _summonToInput->OnSummonPosChanged(pos, block);
}

}  // namespace Ostrevan::Ingame::Model
