#include "battle/model/skills/cool.h"

#include "battle/view/common/view_handler.h"
#include "engine/math/math.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {

namespace {

constexpr int kGlobalCoolIndex = -1;
constexpr float kRandomStartMin = 0.25f;
constexpr float kRandomStartMax = 0.75f;

}  // namespace

void Cool::Init(float maxCool, float coolUpRatio, bool canMaxCoolMul) {
    _maxCool = _defaultMaxCool = maxCool;
    _defaultCoolUpRatio = coolUpRatio;
    _canMaxCoolMul = canMaxCoolMul;
    _maxCoolMul = 1;
    _maxCoolAdd = 0;
    ClearCool();
    ClearForRespawn();
}

void Cool::InitSkillCool(float maxCool) {
    Init(maxCool, 0, true);
}

void Cool::InitGlobalSummonCool(float maxCool) {
    InitSummonCool(kGlobalCoolIndex, maxCool, 0);
}

void Cool::InitSummonCool(int summonIndex, float maxCool, float coolUpRatio) {
    Init(maxCool, coolUpRatio, false);
    _summonCoolIndex = summonIndex;
}

void Cool::Start() {
    _onCool = true;
    _cool = _maxCool;
    _coolRatio = 1;
    _badView = true;
}

void Cool::Start(float cool) {
    if (cool <= 0) return ClearCool();
    _onCool = true;
    _cool = cool;
    _coolRatio = _maxCool < FloatToler ? 0 : _cool / _maxCool;
    _badView = true;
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
}

void Cool::ClearCool() {
    _onCool = false;
    _cool = 0;
    _coolRatio = 0;
    _badView = true;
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
    if (_onCool) Start(std::min(_cool + change, kFloatMax));
}

void Cool::CountTimer(float elapsedTime) {
    if (_onCool) Start(_cool - elapsedTime);
}

void Cool::UpdateView(bool myTeamSummonCool) {
    auto* view = View::ViewHandler::instance();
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
