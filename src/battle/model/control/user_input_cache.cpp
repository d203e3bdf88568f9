/*
 * Collects the player's commands as flags that stay set until they are popped, released or
 * cleared. Move and attack can both be held, and _attackOverMove decides between them. Card
 * presses use two lists: _buttonOrder takes new presses while _buttonOrderOld is the one handed to
 * readers, and StartRecvSummonInput swaps them. Presses are ignored until SetSummonInputSize has
 * sized both lists.
 */
#include "battle/model/control/user_input_cache.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace Ostrevan::Ingame::Model {

namespace {

constexpr int kNoButton = -1;
// One bit per button in _hasSummonFlag; a shift by this much or more would be undefined.
constexpr int kMaxButtons = std::numeric_limits<uint32_t>::digits;

}  // namespace

void UserInputCache::SetSummonInputSize(int size) {
    _buttonOrder.assign(size, kNoButton);
    _buttonOrderOld.assign(size, kNoButton);
    _hasSummonInputSize = true;
    StartRecvSummonInput();
}

void UserInputCache::StartRecvSummonInput() {
    _nextButtonOrder = 0;
    _hasSummonFlag = 0;
    // The old list is wiped before the swap, so it becomes the empty collecting list and the
    // finished one becomes readable.
    std::ranges::fill(_buttonOrderOld, kNoButton);
    _buttonOrder.swap(_buttonOrderOld);
}

void UserInputCache::Clear() {
    _hasInputToLeader = false;
    _hasMove = _isMoveStart = false;
    _hasAttack = _isAttackStart = _attackOverMove = false;
    _hasFollow = _followOnOff = false;
    _hasWyvelSkill = false;
    if (_hasSummonFlag != 0) StartRecvSummonInput();
}

void UserInputCache::Move(const Vec3& moveDir) {
    _moveDir = moveDir;
    _hasMove = true;
    _hasInputToLeader = true;
}

void UserInputCache::MoveStart() {
    _isMoveStart = true;
    _hasInputToLeader = true;
    _attackOverMove = false;
}

void UserInputCache::ClearUserMove() {
    _hasMove = false;
    _attackOverMove = true;
    UpdateHasInputToLeader();
}

void UserInputCache::Attack() {
    // Repeated calls while the button is held do not count as new presses, so they cannot take
    // priority back from a later MoveStart.
    if (!_hasAttack) _isAttackStart = _attackOverMove = true;
    _hasAttack = true;
    _hasInputToLeader = true;
}

void UserInputCache::ClearAttack() {
    // _isAttackStart is left alone, so a quick tap is still reported by PopHasAttack.
    _hasAttack = false;
    _attackOverMove = false;
    UpdateHasInputToLeader();
}

void UserInputCache::Summon(int index) {
    if (!_hasSummonInputSize) return;
    if (index == kWyvelSkillButton) {
        _hasWyvelSkill = true;
        return;
    }
    if (index < 0 || index >= std::ssize(_buttonOrder) || index >= kMaxButtons) return;
    const uint32_t bit = 1u << index;
    // A button counts once per window, which also keeps _nextButtonOrder inside the list. With a
    // size of 5, presses of 3, 1 and 3 give 3, 1, -1, -1, -1.
    if (_hasSummonFlag & bit) return;
    _hasSummonFlag |= bit;
    _buttonOrder[_nextButtonOrder++] = index;
    _hasInputToLeader = true;
}

void UserInputCache::Follow(bool onOff) {
    _followOnOff = onOff;
    _hasFollow = true;
    _hasInputToLeader = true;
}

void UserInputCache::UpdateHasInputToLeader() {
    // Rebuilt from the separate flags, because releasing one command must not hide another that is
    // still waiting.
    _hasInputToLeader = _hasMove || _isMoveStart || _hasAttack || _isAttackStart || _hasSummonFlag != 0 || _hasFollow;
}

bool UserInputCache::PopHasAtkCancel() {
    return std::exchange(_isMoveStart, false);
}

bool UserInputCache::PopHasAttack() {
    if (std::exchange(_isAttackStart, false)) return true;
    // With both held, the attack counts only if it was pressed after the move began.
    return _hasAttack && (!_hasMove || _attackOverMove);
}

const std::vector<int>* UserInputCache::PopSummonOrder() {
    if (_hasSummonFlag == 0) return nullptr;
    StartRecvSummonInput();
    return &_buttonOrderOld;
}

const std::vector<int>* UserInputCache::GetAutoSummonOrder() {
    if (!_hasSummonInputSize) return nullptr;
    // Lists every card in button order: a size of 5 gives 1, 2, 3, 4, -1, as button 0 is not a
    // card. It overwrites the list that PopSummonOrder hands out.
    std::iota(_buttonOrderOld.begin(), _buttonOrderOld.end(), 1);
    if (!_buttonOrderOld.empty()) _buttonOrderOld.back() = kNoButton;
    return &_buttonOrderOld;
}

bool UserInputCache::PopFollowOnOff() {
    _hasFollow = false;
    return _followOnOff;
}

bool UserInputCache::PopWyvelSkill() {
    return std::exchange(_hasWyvelSkill, false);
}

}  // namespace Ostrevan::Ingame::Model
