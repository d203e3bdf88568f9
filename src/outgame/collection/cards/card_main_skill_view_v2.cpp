/*
 * Looks up one card-skill row and spreads it over four widgets, which are switched on or off
 * together so that no part of an old skill stays visible.
 */
#include "outgame/collection/cards/card_main_skill_view_v2.h"

#include "core/tables/db_card_skill.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/card.h"

namespace Ostrevan::Outgame {

void ShowCardSkill(int skillId, Sprite* icon, Label* level, Label* name, Label* info) {
    const DbCardSkill* table = DbCardSkill::instance();
    const DbCardSkill::Row row = table->GetRecord(skillId);
    // The row itself is the on/off value here; an unknown id disables the widgets and leaves their
    // old content unread.
    for (Component* widget : std::initializer_list<Component*>{icon, level, name, info}) SetEnabled(widget, row);
    if (!row) return;
    table->SetStrSprite(icon, row, DbCardSkill_Str::icon);
    table->SetIntLabel(level, row, DbCardSkill_Int::level);
    table->SetLocalLabel(name, row, DbCardSkill_Local::name);
    table->SetLocalLabel(info, row, DbCardSkill_Local::info);
}

void CardMainSkillViewV2::Set(const Card* card) {
    // A null card goes in as id 0, which blanks the panel as long as the table has no row 0.
    ShowCardSkill(card ? card->skill() : 0, _skillIcon, _skillLevel, _skillName, _skillInfo);
}

}  // namespace Ostrevan::Outgame
