/*
 * Fills the rows of a level-up display. The card table writes an icon and three labels per row,
 * then the icon is copied and the row shown. A companion component collects those rows from a grid
 * on first request and keeps them.
 */
#include "outgame/collection/legacy/level_up_stat.h"

#include "core/tables/db_card.h"

namespace Ostrevan::Outgame::Legacy {

void LevelUpStat::Set(int cardDotCardId, UnitStatType statType, float beforeStat, float afterStat) {
    const DbCard& cards = *DbCard::instance();
    Sprite* icon = TargetSprite();
    if (statType == UnitStatType::Atk) {
        // The attack row shows how the card attacks.
        cards.SetIntSprite(icon, cardDotCardId, DbCard::Int::atkType);
    } else {
        cards.SetSprite(icon, CardSpriteType::StatType, static_cast<int>(statType));
    }
    cards.SetLevelUpStatLabels(_fromStat, _toStat, _addedStat, cardDotCardId, statType, beforeStat, afterStat);
    CopyIcon();
    Show();
}

void LevelUpStat::SetLevel(int beforeLevel, int afterLevel) {
    const DbCard& cards = *DbCard::instance();
    cards.SetSprite(TargetSprite(), CardSpriteType::StatType_Level, 0);
    cards.SetLevelLabels(_fromStat, _toStat, _addedStat, beforeLevel, afterLevel);
    CopyIcon();
    Show();
}

void LevelUpStat::CopyIcon() {
    // Without a first icon the table has already drawn into the second one, and copying from
    // nothing would switch it off.
    if (_fromIcon) CopySprite(_toIcon, _fromIcon);
}

void LevelUpStat::Show() {
    node()->SetActive(true);
}

void LevelUpStat::Hide() {
    node()->SetActive(false);
}

void LevelUpStat::CopySprite(Sprite* dst, const Sprite* src) {
    if (!dst) return;
    if (!src) return dst->SetEnabled(false);
    dst->SetAtlas(src->atlas());
    dst->SetSpriteName(src->spriteName());
    dst->SetEnabled(src->IsEnabled());
}

const std::vector<Handle<LevelUpStat>>& LevelUpStatSet::GetLevelUpStats() {
    if (_hasStats) return _stats;
    // Set before the grid is checked, so a missing grid also counts as searched and gives the same
    // empty list on later calls.
    _hasStats = true;
    if (!_grid) return _stats;
    for (LevelUpStat* stat : _grid->node()->GetComponentsInChildren<LevelUpStat>(true)) _stats.emplace_back(stat);
    return _stats;
}

void LevelUpStatSet::SetCard(const std::shared_ptr<Card>& /*card*/, bool /*hasFromLevel*/, int /*fromLevel*/) {}

}  // namespace Ostrevan::Outgame::Legacy
