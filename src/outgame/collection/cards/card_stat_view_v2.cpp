/*
 * Shows one stat or level of a card, with its name in a tooltip that a click toggles. Set writes
 * through the counter if there is one and through the label otherwise. The text colour is changed
 * apart from the value, so a caller may tint the view after Set and undo it later.
 */
#include "outgame/collection/cards/card_stat_view_v2.h"

#include "core/tables/db_stat.h"
#include "core/text/level_text.h"
#include "engine/base/format.h"
#include "engine/math/math.h"
#include "engine/scene/node.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

std::string CardStatViewV2::FormatValue(int statType, float statValue, bool withLeaderAtkSpd) {
    using enum DbStatType;
    switch (static_cast<DbStatType>(statType)) {
        case Hp:
        case Atk:
        case Sp: return std::to_string(RoundToInt(statValue));
        // A speed of 1.5 reads 15.0, or 60.0 for a leader.
        case AtkSpd: return FormatNumber(statValue * (withLeaderAtkSpd ? 40.0f : 10.0f), "F1");
        case CriProb:
        case RecvDamageDown:
        case AtkAbsorbHp:
        case Immune:
        case HealUp:
        case CriResist: return FormatNumber(statValue, "P1");
        // The stored value is the part above the normal hit: 0.5 becomes 1.5 and is shown as 150
        // percent.
        case CriDamage: return FormatNumber(statValue + 1.0f, "P0");
        case AtkRange:
        case MoveSpd: return FormatNumber(statValue, "F1");
        default: return FormatNumber(statValue);
    }
}

void CardStatViewV2::Set(int statType, float statValue, bool withLeaderAtkSpd) {
    if (statType < 0) {
        node()->SetActive(false);
        return;
    }
    // The counter takes whole numbers and skips FormatValue: 12.6 counts to 13, with no scaling or
    // percent.
    if (_value) {
        _value->CountTo(RoundToInt(statValue));
    } else {
        SetText(_label, FormatValue(statType, statValue, withLeaderAtkSpd));
    }
    SetText(_tooltip, DbStat::instance()->GetLocalStr(statType, DbStat_Local::name));
    node()->SetActive(true);
}

void CardStatViewV2::SetLevel(int level) {
    if (_value) {
        _value->CountTo(level);
    } else {
        SetText(_label, std::to_string(level));
    }
    SetText(_tooltip, FormatLevel(LevelForms::Level));
    node()->SetActive(true);
}

void CardStatViewV2::SetClickHandler(int index, std::function<void(int)> clickHandler) {
    if (_buttonHandler) _buttonHandler->SetClickHandler(index, std::move(clickHandler));
}

void CardStatViewV2::SetTextColor(const Color& color) {
    if (!_label) return;
    // The label's own colour is saved only before the first tint. Saving it on a later call would
    // keep a tint as the colour to go back to.
    if (!_hasInitLabelColor) {
        _initLabalColor = _label->color();
        _hasInitLabelColor = true;
    }
    _label->SetColor(color);
}

void CardStatViewV2::ResetTextColor() {
    // Until a first tint has saved a colour there is nothing to restore.
    if (_label && _hasInitLabelColor) _label->SetColor(_initLabalColor);
}

void CardStatViewV2::HideTooltip() {
    SetActive(_tooltip, false);
}

bool CardStatViewV2::IsTooltipOn() const {
    return _tooltip && _tooltip->node()->IsActive();
}

void CardStatViewV2::ToggleTooltip() {
    SetActive(_tooltip, !IsTooltipOn());
}

void CardStatViewV2::OnCreate() {
    // The flag keeps a second call from adding the toggle twice, which would open and close the
    // tooltip in one click.
    if (_tooltipWired || !_buttonHandler) return;
    Button* button =
        _buttonHandler->button ? _buttonHandler->button.get() : _buttonHandler->node()->GetComponent<Button>();
    if (!button) return;
    button->onClick.Add(this, [this] { ToggleTooltip(); });
    _tooltipWired = true;
}

}  // namespace Ostrevan::Outgame
