#pragma once

#include <vector>

#include "outgame/collection/cards/card_stat_view_v2.h"

namespace Ostrevan {
class Card;
class CardStatCalc;
}  // namespace Ostrevan

namespace Ostrevan::Outgame {

// The full stat list of a card. When an item goes on or comes off it colours what rose and what fell, for a while.
class CardStatListV2 : public Component {
public:
    static constexpr float FloatToler = 1e-4f;

    void Set(const CardStatCalc& calc, const Card* card, bool itemChanged);
    void Show();
    void Hide();

    OSV_FIELDS(_stats, Optional(_statOrder), _colorUp, _colorDown, _colorChangeTime)

private:
    void OnEnable() override { ResetColors(); }
    void OnDisable() override { _colorReset.Stop(); }
    void ResetColors();
    Task ResetColorsLater();

    std::vector<Handle<CardStatViewV2>> _stats;
    std::vector<DbStatType> _statOrder{DbStatType::Hp,          DbStatType::Atk,
                                       DbStatType::AtkSpd,      DbStatType::CriProb,
                                       DbStatType::CriDamage,   DbStatType::CriResist,
                                       DbStatType::AtkRange,    DbStatType::MoveSpd,
                                       DbStatType::Immune,      DbStatType::RecvDamageDown,
                                       DbStatType::AtkAbsorbHp, DbStatType::HealUp,
                                       DbStatType::Sp};
    Color _colorUp{0.45f, 1, 0.45f, 1};
    Color _colorDown{1, 0.4f, 0.35f, 1};
    float _colorChangeTime = 3;
    int _cardId = 0;
    std::vector<float> _statValues;
    StepHandle _colorReset;
};

}  // namespace Ostrevan::Outgame
