#include "outgame/collection/legacy/talent_button.h"

#include <fmt/format.h>

#include "core/tables/db_talent_type.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame::Legacy {

void TalentButton::Set(int talent, int level) {
    if (!_icon && button) _icon = dynamic_cast<Sprite*>(button->target());
    DbTalentType::instance()->SetStrSprite(_icon, talent, DbTalentType::Str::icon);
    SetText(_level, level < 1 ? std::string() : fmt::format("Lv. {}", level));
}

}  // namespace Ostrevan::Outgame::Legacy
