/*
 * Counts a cool-down down in one of two ways. Without a tick counter, a timer count restarts it
 * with less time left, and zero or less clears it. With one, a start or clear fixes the tick on
 * which it ends, and the time left is replayed from the start tick when asked for. A change of the
 * maximum restarts a running cool-down with the difference added, and starts and clears are
 * flagged for the view.
 */
#include "battle/model/skills/cool.h"

#include <limits>

#include "battle/model/common/ingame_updater.h"
#include "battle/model/common/timer.h"
#include "battle/view/common/view_handler.h"
#include "engine/math/math.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {

namespace {

constexpr int kGlobalCoolIndex = -1;
constexpr float kRandomStartMin = 0.25f;
constexpr float kRandomStartMax = 0.75f;
constexpr float kStepLength = IngameUpdater::PhyUpdateInterval;
constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();

// How many counts of one step take a running cool-down to its end, as CountTimer would; `kNever` where a count takes
// nothing off, as for an infinite or NaN cool-down.
uint64_t StepsToEnd(float cool) {
    // Subtracts step by step rather than dividing, so that the rounding matches GetCool. If a step
    // were 0.1, a cool-down of 0.25 would go to 0.15, 0.05 and below 0: 3 steps.
    for (uint64_t steps = 1;; ++steps) {
        const float next = cool - kStepLength;
        if (next <= 0) return steps;
        if (!(next < cool)) return kNever;
        cool = next;
    }
}

}  // namespace

void Cool::Init(float maxCool, float coolUpRatio, bool canMaxCoolMul, const uint64_t* ticks) {
    // Set first, since ClearCool below rebases on it.
    _ticks = ticks;
    _maxCool = _defaultMaxCool = maxCool;
    _defaultCoolUpRatio = coolUpRatio;
    _canMaxCoolMul = canMaxCoolMul;
    _maxCoolMul = 1;
    _maxCoolAdd = 0;
    ClearCool();
    ClearForRespawn();
}

void Cool::InitSkillCool(float maxCool, const uint64_t* ticks) {
    Init(maxCool, 0, true, ticks);
}

void Cool::InitGlobalSummonCool(float maxCool) {
    InitSummonCool(kGlobalCoolIndex, maxCool, 0);
}

void Cool::InitSummonCool(int summonIndex, float maxCool, float coolUpRatio) {
    Init(maxCool, coolUpRatio, false, nullptr);
    _summonCoolIndex = summonIndex;
}

// Even with a maximum of 0, the cool-down stays on until the next count.
void Cool::Start() {
    _onCool = true;
    _cool = _maxCool;
    _coolRatio = 1;
    _badView = true;
    Rebase();
}

void Cool::Start(float cool) {
    if (cool <= 0) return ClearCool();
    _onCool = true;
    _cool = cool;
    _coolRatio = _maxCool < FloatToler ? 0 : _cool / _maxCool;
    _badView = true;
    Rebase();
}

void Cool::Start(float maxCool, bool forRespawn) {
    _maxCool = maxCool;
    Start();
    _forRespawn = forRespawn;
    _badViewForRespawn = true;
}

void Cool::StartRandom() {
    Start();
    _cool = _maxCool * Random::Range(kRandomStartMin, kRandomStartMax);
    // Start fixed the end for the full maximum, so it is worked out again for the shorter time.
    Rebase();
}

void Cool::ClearCool() {
    _onCool = false;
    _cool = 0;
    _coolRatio = 0;
    _badView = true;
    Rebase();
}

void Cool::ClearForRespawn() {
    _forRespawn = false;
    _badViewForRespawn = true;
}

void Cool::ApplyAttackSpeed(float attackSpeed) {
    if (!_canMaxCoolMul) return;
    _maxCoolMul = attackSpeed > FloatToler ? 1 / attackSpeed : kFloatMax;
    UpdateMaxCool();
}

void Cool::SetCoolUpCount(int upCount) {
    _maxCoolAdd = _defaultMaxCool * _defaultCoolUpRatio * static_cast<float>(upCount);
    UpdateMaxCool();
}

void Cool::UpdateMaxCool() {
    // Kept finite: the difference of two infinite maximums would leave a cool-down that never ends.
    const float newMax = std::min(_defaultMaxCool * _maxCoolMul + _maxCoolAdd, kFloatMax);
    const float change = newMax - std::exchange(_maxCool, newMax);
    // With 7 left of 10, doubled attack speed makes the maximum 5 and leaves 2; with 4 left it
    // would come to -1, which clears the cool-down.
    if (IsOnCool()) Start(std::min(GetCool() + change, kFloatMax));
}

void Cool::CountTimer(float elapsedTime) {
    if (!_ticks) {
        if (_onCool) Start(_cool - elapsedTime);
    } else if (!StepCountdown::IsStep(elapsedTime) && IsOnCool()) {
        // A leap of another length than a step's, taken at once.
        Start(GetCool() - elapsedTime);
    }
}

float Cool::GetCool() const {
    if (!_ticks) return _cool;
    const uint64_t tick = *_ticks;
    if (tick >= _endTick) return 0;
    // `_cool` is the time left at the start tick: for a start at tick 100, two steps come off at
    // tick 102.
    float cool = _cool;
    for (uint64_t step = _startTick; step < tick; ++step) cool -= kStepLength;
    return cool;
}

float Cool::GetCoolRatio() const {
    if (!_ticks || *_ticks == _startTick) return _coolRatio;
    if (!IsOnCool() || _maxCool < FloatToler) return 0;
    return GetCool() / _maxCool;
}

void Cool::Rebase() {
    if (!_ticks) return;
    _startTick = *_ticks;
    // On this path nothing clears `_onCool` as the end tick passes, so IsOnCool compares ticks
    // instead.
    const uint64_t steps = _onCool ? StepsToEnd(_cool) : 0;
    _endTick = steps == kNever ? kNever : _startTick + steps;
}

void Cool::UpdateView(bool myTeamSummonCool) {
    auto* view = View::ViewHandler::instance();
    // Without a view the flags stay raised, so the change can still be shown later.
    if (!myTeamSummonCool || !view) return;

    if (std::exchange(_badViewForRespawn, false) && _summonCoolIndex >= 0) {
        view->SetSkillCoolForRespawn(_summonCoolIndex, _forRespawn);
    }
    if (!std::exchange(_badView, false)) return;
    if (_summonCoolIndex < 0) {
        view->ShowSkillGlobalCool(_onCool, _coolRatio, _cool);
    } else {
        view->ShowSkillCool(_summonCoolIndex, _onCool, _coolRatio, _cool);
    }
}

}  // namespace Ostrevan::Ingame::Model
