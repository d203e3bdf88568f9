#pragma once

namespace Ostrevan::Outgame {

// The collection screens: cards, items, the deck and the character screen.
void RegisterCollectionComponents();

void RegisterListComponents();
void RegisterCardComponents();
void RegisterItemComponents();
void RegisterCharacterComponents();
void RegisterDeckComponents();
void RegisterLegacyComponents();

}  // namespace Ostrevan::Outgame
