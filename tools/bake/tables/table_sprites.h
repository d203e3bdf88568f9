#pragma once

namespace Ostrevan::Baking {

class Bake;

// Refuses a row that leads to a sprite which the baked art lacks. It follows the tables, art and portraits.
void CheckTableSprites(Bake& bake);

}  // namespace Ostrevan::Baking
