/*
 * Registers the collection's components by calling the registration function of each group, one
 * after another.
 */
#include "outgame/collection/components.h"

namespace Ostrevan::Outgame {

void RegisterCollectionComponents() {
    RegisterListComponents();
    RegisterCardComponents();
    RegisterItemComponents();
    RegisterCharacterComponents();
    RegisterDeckComponents();
    RegisterLegacyComponents();
}

}  // namespace Ostrevan::Outgame
