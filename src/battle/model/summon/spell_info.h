#pragma once

#include "battle/model/summon/summon_info.h"

namespace Ostrevan::Ingame::Model {

// Has the castle cast a missile or a zone on a block. A cast cools this spell down, and all the others a little.
class SpellInfo final : public SummonInfo {
public:
    static constexpr float FloatToler = 1e-4f;

    static std::unique_ptr<SpellInfo> Make(SummonCategory categoryType, Setting::DefenseSpell* spellData,
                                           OnClicked onButtonClicked, const SummonInfos& spells);
    SpellInfo(SummonCategory categoryType, Setting::DefenseSpell& spellData, OnClicked onButtonClicked,
              const SummonInfos& spells);

    bool IsOnCool() const override { return _onCool; }
    // Never shortens a running cool-down.
    void StartCool(float cool) override;
    void StartGlobalCool(float cool) override { StartCool(cool); }
    void ClearCool() override;
    void CountTimer(float elapsedTime) override;
    void Summon(int playerTeamId, const Vec3& pos, int blockIdX, int blockIdZ, Setting::DefenseSetting* defenseSetting,
                Setting::MapSetting* mapSetting) override;
    void Summon(int playerTeamId, Node* posTr, Setting::DefenseSetting* defenseSetting,
                Setting::MapSetting* mapSetting) override;

private:
    void StartCool();
    void UpdateCoolView() { _buttonInfo.SetCool(_onCool, _coolRestTime, _maxCool); }
    void Summon(int playerTeamId, int blockIdX, int blockIdZ, const Setting::DefenseSetting* defenseSetting);

    Handle<Setting::DefenseSpell> _spellData;
    bool _onCool = false;
    float _maxCool = 0;
    float _coolRestTime = 0;
    const SummonInfos& _spells;
};

}  // namespace Ostrevan::Ingame::Model
