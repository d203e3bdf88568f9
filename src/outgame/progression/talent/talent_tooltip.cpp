#include "outgame/progression/talent/talent_tooltip.h"

#include "core/tables/db_talent_type.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

void TalentTooltip::Set(int talentType, float statValue) {
    const std::string info = DbTalentType::instance()->GetLocalStr(talentType, DbTalentType_Local::info);
    SetText(_infoLabel, FormatText(info, statValue));
}

}  // namespace Ostrevan::Outgame
