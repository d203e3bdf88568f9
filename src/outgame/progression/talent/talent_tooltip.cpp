#include "outgame/progression/talent/talent_tooltip.h"

#include "core/tables/db_talent_type.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// The table's text names the stat and then its value, which the stat's own pattern writes ("+10%").
void TalentTooltip::Set(int talentType, float statValue) {
    const DbTalentType* table = DbTalentType::instance();
    SetText(_infoLabel, table->GetTalentInfoLocal(table->GetRecord(talentType), statValue));
}

}  // namespace Ostrevan::Outgame
