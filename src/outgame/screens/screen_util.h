#pragma once

#include <vector>

#include "engine/ui/grid.h"

namespace Ostrevan::Outgame {

// A screen may leave out any of its parts, so these bear a missing one.

inline void ToggleActive(Node* node) {
    if (node) node->SetActive(!node->IsActive());
}

// Shows the node at `index` and hides the others.
inline void ShowOnly(const std::vector<Handle<Node>>& nodes, int index) {
    for (int other = 0; other < std::ssize(nodes); ++other) SetActive(nodes[other], other == index);
}

inline void Reposition(Arranger* grid) {
    if (grid) grid->Reposition();
}

}  // namespace Ostrevan::Outgame
