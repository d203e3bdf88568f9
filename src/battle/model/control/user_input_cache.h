#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// Buffers the player's commands, which arrive at any moment of a frame, for the decisions that read them once a step.
class UserInputCache {
public:
    // The summon button that casts the mount's skill; the cards follow it.
    static constexpr int kWyvelSkillButton = 0;

    void SetSummonInputSize(int size);
    // Closes the window in which card presses are collected and opens the next.
    void StartRecvSummonInput();
    void Clear();

    // Commands.
    void Move(const Vec3& moveDir);
    void MoveStart();
    void ClearUserMove();
    void Attack();
    void ClearAttack();
    void Summon(int index);
    void Follow(bool onOff);
    void UpdateHasInputToLeader();

    // Readers.
    bool HasInputToLeader() const { return _hasInputToLeader; }
    bool HasMove() const { return _hasMove && !(_hasAttack && _attackOverMove) && !_isAttackStart; }
    const Vec3& GetMoveDir() const { return _moveDir; }
    bool PopHasAtkCancel();
    bool IsAttackStart() const { return _isAttackStart; }
    bool HasAttack() const { return _hasAttack; }
    // A press is reported once even if the button is already released.
    bool PopHasAttack();
    // The cards pressed since the last pop, in order, padded with -1; null when there were none.
    // The list stays as it is until the next window closes.
    const std::vector<int>* PopSummonOrder();
    const std::vector<int>* GetAutoSummonOrder();
    bool HasFollow() const { return _hasFollow; }
    bool GetFollowOnOff() const { return _followOnOff; }
    bool PopFollowOnOff();
    bool HasWyvelSkill() const { return _hasWyvelSkill; }
    bool PopWyvelSkill();

private:
    bool _hasInputToLeader = false;
    bool _hasMove = false;
    bool _isMoveStart = false;
    Vec3 _moveDir{};
    bool _hasAttack = false;
    bool _isAttackStart = false;
    bool _attackOverMove = false;  // Which of the two wins while both are held: the one pressed last.
    bool _hasSummonInputSize = false;
    uint32_t _hasSummonFlag = 0;
    std::vector<int> _buttonOrder;
    std::vector<int> _buttonOrderOld;
    int _nextButtonOrder = 0;
    bool _hasFollow = false;
    bool _followOnOff = false;
    bool _hasWyvelSkill = false;
};

}  // namespace Ostrevan::Ingame::Model
