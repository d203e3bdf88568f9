#pragma once

namespace Ostrevan::Baking {

class Bake;

// Body plans and models, from content/models. See docs/content/models.md.
void BakeModels(Bake& bake);
// The sheet of content/effects/sprites.
void BakeEffectSprites(Bake& bake);

}  // namespace Ostrevan::Baking
