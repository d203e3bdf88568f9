#include "mapeditor/components.h"
#include "mapeditor/io/use_map_cost_checker.h"
#include "mapeditor/io/use_map_cost_view.h"
#include "mapeditor/io/use_map_cost_warning.h"
#include "mapeditor/io/use_map_data_resolver.h"
#include "mapeditor/io/use_map_io.h"

namespace Ostrevan::Ingame::UseMap {

// The user-map strings, the battle on a user map, budgets and the editor's data lookups.
void RegisterEditorIoComponents() {}

}  // namespace Ostrevan::Ingame::UseMap
