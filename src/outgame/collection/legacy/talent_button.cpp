/*
 * Fills one talent cell from the talent type table and a level.
 */
#include "outgame/collection/legacy/talent_button.h"

#include "core/tables/db_talent_type.h"
#include "core/text/level_text.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame::Legacy {

void TalentButton::Set(int talent, int level) {
    // Looked up until a sprite is found; a target that is no Sprite leaves the icon null.
    if (!_icon && button) _icon = dynamic_cast<Sprite*>(button->target());
    DbTalentType::instance()->SetStrSprite(_icon, talent, DbTalentType::Str::icon);
    SetText(_level, level < 1 ? std::string() : FormatLevel(LevelForms::Dotted, level));
}

}  // namespace Ostrevan::Outgame::Legacy
