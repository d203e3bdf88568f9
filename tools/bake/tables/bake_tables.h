#pragma once

namespace Ostrevan::Baking {

class Bake;

// Bakes the tables, the text table and the name filter's word lists. It then loads the tables as the game does, so
// that later steps can ask DbUnit, DbLocal and the others.
void BakeTables(Bake& bake);

}  // namespace Ostrevan::Baking
