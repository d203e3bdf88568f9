/*
 * Gives the entries behind a defence battle's summon buttons their common parts: the click that
 * reports the entry itself, the cursor, and the registered unit of a card.
 */
#include "battle/model/summon/summon_info.h"

#include "battle/model/common/model_handler.h"
#include "battle/setup/records/defense_deck.h"
#include "battle/view/common/view_handler.h"

namespace Ostrevan::Ingame::Model {

SummonInfo::SummonInfo(SummonCategory categoryType, OnClicked onButtonClicked, bool isLocked)
    : _categoryType(categoryType) {
    _buttonInfo.locked = isLocked;
    // The handler holds this object's address, so the entry must stay where it is; that is why it
    // cannot be copied.
    if (onButtonClicked) _buttonInfo.onClicked = [this, onButtonClicked] { onButtonClicked(this); };
}

Setting::DefenseCursor* SummonInfo::GetCursor() {
    return _cursor;
}

void SummonInfo::MakeCursor(Setting::DefenseCursor* cursorPrefab) {
    auto* view = View::ViewHandler::instance();
    // Without a view or a prefab, _cursor keeps the value it had.
    if (view && cursorPrefab) _cursor = view->MakeCursor(cursorPrefab);
}

Setting::UnitModelId* SummonInfo::RegisterCardUnit(int playerTeamId, const Setting::DefenseCard* card) {
    if (!card || !card->prefab) return nullptr;
    const Setting::UnitPrefab unit{{card->prefab->node()}};
    return ModelHandler::instance()->RegisterUnitPrefabs(playerTeamId, &unit, {}, {}, 1);
}

}  // namespace Ostrevan::Ingame::Model
