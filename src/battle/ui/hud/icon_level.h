#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace Ostrevan::Ingame::UI {

// The icon of an opponent's card or trap. Its level stays hidden.
class IconLevel : public Component {
public:
    void SetCard(int cardDotCardId, int level);
    void SetTrap(int trapId, int level);

    OSV_FIELDS(Optional(_icon), Optional(_levelLabel))

private:
    Handle<Sprite> _icon;
    Handle<Label> _levelLabel;
};

// One lit mark for each league retry that is left.
class TryCount : public Component {
public:
    void SetCount(int count);

    OSV_FIELDS(Optional(_onSprites))

private:
    std::vector<Handle<Sprite>> _onSprites;
};

}  // namespace Ostrevan::Ingame::UI
