// Themes and stages: docs/content/stages.md describes their sources.
#pragma once

#include <string>
#include <string_view>

#include "bake/stages/stage_layout.h"
#include "engine/base/json.h"

namespace Ostrevan::inline Engine {
class Node;
}

namespace Ostrevan::Baking {

class Bake;

// Adds a template for every theme and stage.
void BakeStages(Bake& bake);

// The whole tree of the stage in `file`, before it is folded into its stored form.
Json DescribeStage(Bake& bake, const std::string& file);

// The gold boxes that the map of the stage in `file` places; none on a racing board.
std::vector<GoldBoxSpot> FindGoldBoxSpots(Bake& bake, const std::string& file);

// A shorthand: a PrefabStore lists every theme and stage.
void ListStagesInStore(Bake& bake, Json& node, const Json* parent);

// A finisher: folds a stage's blocks and layout.
void EncodeStage(Bake& bake, std::string_view path, const Json& source, Node& copy);

}  // namespace Ostrevan::Baking
