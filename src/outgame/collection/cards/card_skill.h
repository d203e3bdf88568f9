#pragma once

#include <functional>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/sprite.h"

namespace Ostrevan {
class Card;
}

namespace Ostrevan::Outgame {

class SkillTooltip;

// One skill icon of a row, with its tooltip.
class CardSkill : public Component {
public:
    void Set(int skillId);
    int GetSkillId() const { return _skillId; }
    int skillId() const { return _skillId; }
    void ShowTooltip(bool toLeft);
    void HideTooltip();

    Handle<Button> button;  // When present, its normal sprite is the icon.
    Handle<Sprite> icon;
    OSV_FIELDS(Optional(button), Optional(icon), Optional(_tooltipAnchor), Optional(_tooltip))

private:
    Handle<Node> _tooltipAnchor;
    Handle<SkillTooltip> _tooltip;
    int _skillId = 0;
};

// The row of a card's skill icons, from the left or packed at the end.
class CardSkillSet : public Component {
public:
    // Whether any icon shows a skill.
    bool SetCard(const Card* card, int cardDotCardId);
    void HideSkillIcons();
    // Listeners add up.
    void SetClickHandler(const Object* mono, std::function<void(CardSkill*)> onClick);
    void HideTooltips();

    OSV_FIELDS(_alignTheEndFirst, Optional(_grid))

private:
    void GatherSkills();

    bool _alignTheEndFirst = false;
    Handle<Grid> _grid;
    std::vector<Handle<CardSkill>> _skills;  // Hidden ones too.
    bool _gathered = false;
};

// The mark of a card's specialty, shown for any id above 0.
class CardSpecialty : public Component {
public:
    void Set(int id);

    OSV_FIELDS(Optional(_icon))

private:
    Handle<Sprite> _icon;
};

}  // namespace Ostrevan::Outgame
