#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace Ostrevan {
class Card;
}

namespace Ostrevan::Outgame {

// A card's own skill: icon, level, name and description.
class CardMainSkillViewV2 : public Component {
public:
    void Set(const Card* card);

    OSV_FIELDS(Optional(_skillIcon), Optional(_skillLevel), Optional(_skillName), Optional(_skillInfo))

private:
    Handle<Sprite> _skillIcon;
    Handle<Label> _skillLevel, _skillName, _skillInfo;
};

// Fills a skill panel from a card-skill row, or disables its four widgets without one. The compose view shares it.
void ShowCardSkill(int skillId, Sprite* icon, Label* level, Label* name, Label* info);

}  // namespace Ostrevan::Outgame
