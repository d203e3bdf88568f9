/*
 * Controls which hero a team has on the field and when the next one may come. Spawn handles the
 * player's choice and its waits, while CountTimer runs the waits down and brings a dead hero back;
 * both end in DoSpawn, which removes the old hero and reserves the new units. Two timers run side
 * by side: one for the hero buttons and one for the revival. SetTeam has to come before any spawn,
 * as it supplies the team and the squad.
 */
#include "battle/model/squads/hero_spawner.h"

#include <ranges>
#include <utility>

#include "battle/model/common/model_handler.h"
#include "battle/model/common/summon_args.h"
#include "battle/model/units/i_squad.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_model_id.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/hud/defense_hud.h"

namespace Ostrevan::Ingame::Model {

void HeroSpawner::SetTeam(Team* team, float heroChangeCool, const Vec3& revivalPos, const Vec3& revivalForward) {
    _team = team;
    _squad = ModelHandler::instance()->MakeSquad(nullptr);
    _heroChangeCool = heroChangeCool;
    _revivalPos = revivalPos;
    _revivalForward = revivalForward;
    Reset();
    team->SetHeroSpawner(this);
}

// Forgets the hero without killing it, and keeps the team, squad, buttons and revival point.
void HeroSpawner::Reset() {
    _heroId = nullptr;
    _modelId = nullptr;
    _buttonInfo = nullptr;
    ClearCool();
    ClearRevivalCool();
}

void HeroSpawner::Destroy() {
    // Has to come first, as it needs the button and input manager that are cleared below.
    HideUnitMode();
    if (_team) std::exchange(_team, nullptr)->SetHeroSpawner(nullptr);
    // The squad may still have units, so it is told to go once it is empty instead of being
    // destroyed here.
    if (_squad) std::exchange(_squad, nullptr)->SetDestroyWhenNoUnit();
    _heroId = nullptr;
    _modelId = nullptr;
    _buttonInfo = nullptr;
    _heroButtons.clear();
    _inputMngr = nullptr;
    ReturnToPool();
}

void HeroSpawner::Spawn(const Vec3& pos, const Vec3& forward, Setting::UnitModelId* modelId,
                        View::DefenseButtonInfo* buttonInfo, bool dontStartCool) {
    auto* view = View::ViewHandler::instance();
    // A revival starts the button wait as well, so it is tested first to give the more specific
    // message.
    if (_onRevivalCool) {
        view->ShowMessage_HeroOnRevival();
    } else if (_onCool) {
        view->ShowMessage_HeroChangeCool();
    } else if (modelId == _modelId) {
        view->ShowMessage_SameHeroType();
    } else {
        DoSpawn(pos, forward, modelId, buttonInfo);
        if (!dontStartCool) StartCool(_heroChangeCool);
    }
}

void HeroSpawner::DoSpawn(const Vec3& pos, const Vec3& forward, Setting::UnitModelId* modelId,
                          View::DefenseButtonInfo* buttonInfo) {
    if (!modelId || !_team) return;
    IModelHandler* model = ModelHandler::instance();
    ClearRevivalCool();
    // Forgotten first, so that its death does not start a revival.
    if (Unit* oldHero = model->GetUnit(std::exchange(_heroId, nullptr))) {
        model->StartDie(oldHero, _team->GetTeamId(), /*deathFall=*/false, /*instant=*/true,
                        /*canActivateBerserker=*/false, /*toHideGoldBox=*/false);
    }
    // Runs before _buttonInfo changes, so that it is the old hero's mode that gets hidden.
    HideUnitMode();
    // Kept for the revival, which spawns the same model with the same button again.
    _modelId = modelId;
    _buttonInfo = buttonInfo;
    _squad->SetButtonInfo(buttonInfo);

    for (size_t i = 0; i < modelId->GetIds().size(); ++i) {
        // The two lists run in parallel: a set ignore entry leaves out the unit at the same index.
        if (modelId->GetIgnore()[i]) continue;
        model->ResvSummon({.pos = pos,
                           .forward = forward,
                           .modelId = modelId->GetIds()[i],
                           .teamId = _team->GetTeamId(),
                           .squad = _squad,
                           .buttonInfo = buttonInfo,
                           .heroSpawner = this});
    }
}

void HeroSpawner::StartRevivalCool(UnitId* unitId, float cool) {
    // DoSpawn clears _heroId before it kills the old hero, so a swapped-out hero stops here.
    if (!unitId || unitId != _heroId) return;
    HideUnitMode();
    _onRevivalCool = true;
    _revivalCoolRestTime = cool;
    StartCool(cool);
}

void HeroSpawner::CountTimer(float elapsedTime) {
    if (_onCool) {
        _coolRestTime -= elapsedTime;
        if (_coolRestTime > 0) {
            UpdateCoolView();
        } else {
            ClearCool();
        }
    }
    // Calls DoSpawn directly, because Spawn would refuse a model equal to the current one or a
    // button wait that is still running.
    if (IsRevivalCoolEnd(elapsedTime)) DoSpawn(_revivalPos, _revivalForward, _modelId, _buttonInfo);
}

void HeroSpawner::HideUnitMode() {
    if (_inputMngr && _buttonInfo) _inputMngr->HideUnitMode(_buttonInfo);
}

void HeroSpawner::StartCool(float cool) {
    // A shorter wait does not cut a longer one: with 20 left, a revival wait of 8 leaves the
    // buttons at 20, though the hero returns after 8.
    if (_onCool && cool <= _coolRestTime) return;
    _onCool = true;
    _maxCool = _coolRestTime = cool;
    UpdateCoolView();
}

void HeroSpawner::ClearCool() {
    _onCool = false;
    _maxCool = _coolRestTime = 0;
    UpdateCoolView();
}

void HeroSpawner::UpdateCoolView() {
    for (View::DefenseButtonInfo* button : _heroButtons | std::views::reverse) {
        if (button) button->SetCool(_onCool, _coolRestTime, _maxCool);
    }
}

void HeroSpawner::ClearRevivalCool() {
    _onRevivalCool = false;
    _revivalCoolRestTime = 0;
}

// Counts down as well as asking, so call it once per step; it gives true a single time for each
// revival.
bool HeroSpawner::IsRevivalCoolEnd(float elapsedTime) {
    if (!_onRevivalCool) return false;
    _revivalCoolRestTime -= elapsedTime;
    if (_revivalCoolRestTime > 0) return false;
    ClearRevivalCool();
    return true;
}

void HeroSpawnerMngr::MakeCtrl(Team* team, float heroChangeCool, const Vec3& revivalPos, const Vec3& revivalForward) {
    if (team) HeroSpawner::Make(_pool)->SetTeam(team, heroChangeCool, revivalPos, revivalForward);
}

}  // namespace Ostrevan::Ingame::Model
