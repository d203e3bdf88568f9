#pragma once

#include <functional>
#include <string>

#include "core/tables/db_stat.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/change_digit.h"

namespace Ostrevan::Outgame {

// One stat of a card: its value in the notation of its kind, its name as a tooltip, and a colour when it rose or fell.
class CardStatViewV2 : public Component {
public:
    // `statType` is a DbStatType number; a negative one hides the view.
    void Set(int statType, float statValue, bool withLeaderAtkSpd);
    void Set(DbStatType statType, float statValue, bool withLeaderAtkSpd) {
        Set(static_cast<int>(statType), statValue, withLeaderAtkSpd);
    }
    void SetLevel(int level);
    void SetClickHandler(int index, std::function<void(int)> clickHandler);
    void SetTextColor(const Color& color);
    void ResetTextColor();
    void HideTooltip();

    // The value as the label shows it.
    static std::string FormatValue(int statType, float statValue, bool withLeaderAtkSpd);

    OSV_FIELDS(Optional(_buttonHandler), Optional(_icon), Optional(_value), Optional(_label), Optional(_tooltip))

private:
    void OnCreate() override;
    void OnEnable() override { HideTooltip(); }
    bool IsTooltipOn() const;
    void ToggleTooltip();

    Handle<ButtonHandler> _buttonHandler;
    Handle<Sprite> _icon;
    Handle<ChangeDigit> _value;  // Counts to the value; the label is left alone then.
    Handle<Label> _label;
    Handle<Label> _tooltip;
    Color _initLabalColor;
    bool _hasInitLabelColor = false;
    bool _tooltipWired = false;
};

}  // namespace Ostrevan::Outgame
