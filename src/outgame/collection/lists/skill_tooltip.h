#pragma once

#include <functional>

#include "core/text/qel_localization.h"
#include "core/tooltip.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Outgame {

// A tooltip of one card skill (icon, level, name, description), or of one card ability: its name with the level, its
// description, and a level-up button that tells when the ability is still closed or already at its top.
class SkillTooltip : public Tooltip {
public:
    static constexpr int _local_levelUp = 1006;
    static constexpr int _local_info = 2008;

    void Set(int skillId, bool hideLevel);
    void Set(int abilNumber, int abilId, int abilLevel, bool showLevelUpButton, bool showLevelUpText);
    void SetLevelDetailClickHandler(int index, std::function<void(int)> levelDetailClickHandler);

    Handle<Sprite> icon;
    Handle<Label> lvLabel;
    Handle<Label> nameLabel;
    Handle<Label> infoLabel;
    Handle<ButtonHandler> levelUpButton;
    Handle<QelLocalization> levelUpButtonText;
    Handle<Label> maxLevelButtonText;

    OSV_DERIVED_FIELDS(Tooltip, Optional(icon), Optional(lvLabel), Optional(nameLabel), Optional(infoLabel),
                       Optional(levelUpButton), Optional(levelUpButtonText), Optional(maxLevelButtonText))
};

}  // namespace Ostrevan::Outgame
