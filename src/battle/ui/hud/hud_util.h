#pragma once

#include <string>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Ingame::UI {

using Outgame::SetEnabled;
using Outgame::SetText;
using Outgame::SetValue;

using Tweens = std::vector<Handle<Tween>>;

// The HUD jitters by a stream of its own, so that a battle runs the same with and without it.
RandomStream& HudRandom();

// One of the battle's shared curves; none for an index that has none.
const Curve* GetSharedCurve(int curveIndex);

// The tweens of the node itself, or of its whole tree with the hidden parts.
Tweens OwnTweens(const Node* node);
Tweens TweensInTree(const Node* node);
void RestartAll(const Tweens& tweens);

inline void Restart(Tween* tween) {
    if (tween) tween->Restart();
}

inline void SetSprite(Sprite* sprite, const std::string& name) {
    if (sprite) sprite->SetSpriteName(name);
}

inline bool IsShown(const Component* component) {
    return component && component->node()->IsActive();
}

// How many world units one of the node's parent's units is.
inline Vec3 ParentScale(const Node& node) {
    return node.Parent() ? node.Parent()->WorldScale() : kOne3;
}

}  // namespace Ostrevan::Ingame::UI
