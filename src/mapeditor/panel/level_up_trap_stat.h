#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace Ostrevan {
enum class TrapStatType;
}  // namespace Ostrevan

namespace Ostrevan::inline Engine {
class Label;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::UseMap {

// One row of the trap level-up view: a stat's name, its value now, after the level-up and the gain.
class LevelUpTrapStat : public Component {
public:
    void Show() { node()->SetActive(true); }
    void Hide() { node()->SetActive(false); }
    // Without a next level only the value now is shown.
    void Set(TrapStatType statType, float beforeStat, float afterStat, bool hasNextLevel);

    OSV_FIELDS(Optional(_nameLabel), Optional(_fromStat), Optional(_toStat), Optional(_addedStat), Optional(_arrow))

private:
    Handle<Label> _nameLabel;
    Handle<Label> _fromStat;
    Handle<Label> _toStat;
    Handle<Label> _addedStat;
    Handle<Node> _arrow;
};

// The rows of the trap level-up view: one for each stat that the trap's level-up changes.
class LevelUpTrapStatSet : public Component {
public:
    void SetTrap(int trapId, int levelFrom, int levelTo, bool hasNextLevel);

    OSV_FIELDS(Optional(_grid))

private:
    void CollectStats();

    Handle<Node> _grid;
    std::vector<Handle<LevelUpTrapStat>> _stats;  // Every row under the grid, hidden ones too.
    bool _statsCollected = false;
};

}  // namespace Ostrevan::Ingame::UseMap
