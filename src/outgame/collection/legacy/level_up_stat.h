#pragma once

#include <memory>
#include <vector>

#include "core/tables/card_types.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "player/card.h"

namespace Ostrevan::Outgame::Legacy {

// One row of a level-up: a stat (or the level) before, after, and what was gained.
class LevelUpStat : public Component {
public:
    void Set(int cardDotCardId, UnitStatType statType, float beforeStat, float afterStat);
    void SetLevel(int beforeLevel, int afterLevel);
    void Show();
    void Hide();
    // Takes the atlas, name and enabled flag of `src`; without `src` the copy is switched off.
    static void CopySprite(Sprite* dst, const Sprite* src);

    OSV_FIELDS(Optional(_fromIcon), Optional(_toIcon), Optional(_fromStat), Optional(_toStat), Optional(_addedStat))

private:
    Sprite* TargetSprite() const { return _fromIcon ? _fromIcon.get() : _toIcon.get(); }
    void CopyIcon();

    Handle<Sprite> _fromIcon, _toIcon;
    Handle<Label> _fromStat, _toStat, _addedStat;
};

// The rows of a level-up pop-up, found once among the children of their grid, hidden ones included.
class LevelUpStatSet : public Component {
public:
    const std::vector<Handle<LevelUpStat>>& GetLevelUpStats();
    // The card's rows are not filled: the rows stay as the template has them.
    void SetCard(const std::shared_ptr<Card>& card, bool hasFromLevel, int fromLevel);

    OSV_FIELDS(Optional(_grid))

private:
    Handle<Grid> _grid;
    std::vector<Handle<LevelUpStat>> _stats;
    bool _hasStats = false;
};

}  // namespace Ostrevan::Outgame::Legacy
