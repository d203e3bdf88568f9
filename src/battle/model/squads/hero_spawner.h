#pragma once

#include "battle/model/common/pooled.h"
#include "battle/model/units/i_hero_spawner.h"

namespace Ostrevan::Ingame::Model {

// Keeps one hero on the field: swaps it for the player's choice, and revives it at a fixed point after it has died.
class HeroSpawner final : public Pooled<HeroSpawner>, public IHeroSpawner {
public:
    void SetTeam(Team* team, float heroChangeCool, const Vec3& revivalPos, const Vec3& revivalForward);

    UnitId* GetHeroId() const override { return _heroId; }
    void SetHero(UnitId* unitId) override { _heroId = unitId; }
    void SetHeroButtons(std::vector<View::DefenseButtonInfo*> buttons) override { _heroButtons = std::move(buttons); }
    void SetInputMngr(View::IDefenseInputMngr* inputMngr) override { _inputMngr = inputMngr; }
    void Spawn(const Vec3& pos, const Vec3& forward, Setting::UnitModelId* modelId, View::DefenseButtonInfo* buttonInfo,
               bool dontStartCool) override;
    void StartRevivalCool(UnitId* unitId, float cool) override;
    void CountTimer(float elapsedTime) override;
    void Reset() override;
    void Destroy() override;

private:
    void DoSpawn(const Vec3& pos, const Vec3& forward, Setting::UnitModelId* modelId,
                 View::DefenseButtonInfo* buttonInfo);
    void HideUnitMode();
    void StartCool(float cool);
    void ClearCool();
    void UpdateCoolView();
    void ClearRevivalCool();
    bool IsRevivalCoolEnd(float elapsedTime);

    Team* _team = nullptr;
    UnitId* _heroId = nullptr;  // The last unit of the hero's squad to have entered.
    ISquad* _squad = nullptr;
    Setting::UnitModelId* _modelId = nullptr;
    View::DefenseButtonInfo* _buttonInfo = nullptr;
    std::vector<View::DefenseButtonInfo*> _heroButtons;
    View::IDefenseInputMngr* _inputMngr = nullptr;
    float _heroChangeCool = 0;

    // The wait shown on all hero buttons.
    bool _onCool = false;
    float _maxCool = 0;
    float _coolRestTime = 0;

    bool _onRevivalCool = false;
    float _revivalCoolRestTime = 0;
    Vec3 _revivalPos{};
    Vec3 _revivalForward{};
};

// The battle's pool of hero spawners.
class HeroSpawnerMngr {
public:
    void MakeCtrl(Team* team, float heroChangeCool, const Vec3& revivalPos, const Vec3& revivalForward);

private:
    LinkedListNodePool<HeroSpawner> _pool;
};

}  // namespace Ostrevan::Ingame::Model
