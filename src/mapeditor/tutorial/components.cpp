#include "mapeditor/components.h"

namespace Ostrevan::Ingame::UseMap {

// The map tutorials.
void RegisterMapTutorialComponents() {}

}  // namespace Ostrevan::Ingame::UseMap
