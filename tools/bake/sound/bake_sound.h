#pragma once

namespace Ostrevan::Baking {

class Bake;

// Effects and music, from the recipes in content/sound. See docs/content/sound.md.
void BakeSound(Bake& bake);

}  // namespace Ostrevan::Baking
